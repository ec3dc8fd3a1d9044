// The news and advert banners placed by the test on a real stage against the real service: the
// news item chosen for affiliates 9, 12 and 5, taps only on a loaded picture (news) or anywhere
// once loaded (advert), their pages reaching only the system browser, and an advert without a
// usable picture name loading nothing.
#include "PagesScene.h"

#include "AdModule.h"
#include "ContentCopy.h"
#include "LoadedImage.h"
#include "NewsModule.h"
#include "Settings.h"
#include "SystemBrowser.h"

// Places a news or advert banner on a real stage, feeds it from a locally started service process
// and checks which taps lead to a browser request. Each service-backed test points the client at
// its own process before the banner's init() sends anything, then waits for an event or for the
// armed state before it checks results. SystemBrowser's request count and last request are static
// state shared by the tests, so they are reset before each one. The scene is likewise opened and
// closed around every test.
class TestBanners : public QObject
{
    Q_OBJECT

    PagesScene scene;

    Stage *stage() const { return scene.stage.get(); }

    template <class T>
    T *place(qreal y)
    {
        // The scale is 1080 / 600 = 1.8, while y is given in the parent's units and is not scaled.
        // init() is left to the caller, so that listeners can be attached or an early tap tried
        // first.
        auto *banner = new T;
        banner->setScale(1080 / 600.0);
        banner->setY(y);
        scene.root->addChild(banner);
        return banner;
    }

private slots:
    void init()
    {
        SystemBrowser::resetRequests();
        // The stub opener reports success without launching anything, so a test run opens no real
        // browser while requests are still counted.
        SystemBrowser::setOpener([](const QUrl &) { return true; });
        scene.open(1080, 1920);
    }
    void cleanup()
    {
        scene.close();
        SystemBrowser::setOpener({});
        // Restored here and not at the end of the test, because a failing QVERIFY or QCOMPARE
        // returns from the test function at once, and Qt Test still runs cleanup().
        GlobalVarContainer::AFFILIATE_ID = 9;
    }

    void newsForAnAffiliate_data()
    {
        QTest::addColumn<double>("affiliate");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("link");
        QTest::newRow("9") << 9.0 << "news_winter.jpg" << "https://corvane.example/news/winter-readings.html";
        QTest::newRow("12") << 12.0 << "news_partner.jpg" << "https://corvane.example/news/partner.html";
        // An empty picture name selects the branch that expects no news at all.
        QTest::newRow("5") << 5.0 << "" << "";
    }
    void newsForAnAffiliate()
    {
        QFETCH(double, affiliate);
        QFETCH(QString, picture);
        QFETCH(QString, link);
        ServiceProcess service;
        QVERIFY(service.start());
        service.useForClient();
        GlobalVarContainer::AFFILIATE_ID = affiliate;
        auto *news = place<NewsModule>(300);
        QObject owner;
        bool replied = false;
        // Registered before init() so the reply cannot be missed. The reply is the event to wait
        // for because with affiliate 5 no picture follows it.
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) { replied = true; });
        news->init();
        QVERIFY(SceneInput::waitFor([&] { return replied; }, 10000));
        if (picture.isEmpty()) {
            // Nothing for this affiliate: nothing shown, nothing to tap.
            SceneInput::tapAt(stage(), QPointF(540, 300 + 135));
            QCOMPARE(SystemBrowser::requestCount(), 0);
            // The reply was handled; nothing more was asked for.
            QCOMPARE(PhpUtility::pendingRequests(), 0);
            QVERIFY(!news->img());
            QVERIFY(news->NEWS_OBJECT.isEmpty());
            return;
        }
        QCOMPARE(news->NEWS_OBJECT.value("path").toString(), picture);
        // The reply only names the picture; the banner is armed later, so tapping straight after
        // the reply would be too early.
        QVERIFY(SceneInput::waitFor([&] { return news->armed(); }, 10000));
        QVERIFY(news->img()->picture()->source().endsWith("/news_images/" + picture));
        QVERIFY(news->img()->buttonMode());
        // The banner answers on its picture only: beside it nothing opens.
        const QRectF pic = news->img()->boundsIn(nullptr);
        const QRectF whole = news->boundsIn(nullptr);
        // The tap lands 10 units inside the banner's left edge, so a margin above 20 keeps it more
        // than 10 units clear of the picture. With a narrower margin this check is skipped.
        if (pic.left() - whole.left() > 20) {
            SceneInput::tapAt(stage(), QPointF(whole.left() + 10, pic.center().y()));
            QCOMPARE(SystemBrowser::requestCount(), 0);
        }
        QVERIFY(SceneInput::tap(stage(), "News_Module/img"));
        QCOMPARE(SystemBrowser::requestCount(), 1);
        QCOMPARE(SystemBrowser::lastRequest(), QUrl(link));
    }

    void advertOpensThePromotionalPage()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        service.useForClient();
        auto *ad = place<AdModule>(600);
        bool loaded = false;
        ad->addEventListener(CV_Event::MODULE_LOADED, &service, [&](Event &) { loaded = true; });
        // Tapped before init(), when no picture has been asked for, so the count must stay at 0.
        SceneInput::tap(stage(), "Ad_Module/back");
        QCOMPARE(SystemBrowser::requestCount(), 0);
        ad->init();
        QVERIFY(SceneInput::waitFor([&] { return loaded; }, 10000));
        QVERIFY(ad->img()->picture()->source().endsWith("/ads/ad_readings.jpg"));
        const QRectF back = ad->part("back")->boundsIn(nullptr);
        QVERIFY(qAbs(ad->img()->boundsIn(nullptr).width() - back.width()) < 1);
        QVERIFY(qAbs(ad->img()->boundsIn(nullptr).height() - back.height()) < 1);
        // Anywhere on the banner.
        SceneInput::tapAt(stage(), back.topLeft() + QPointF(10, 10));
        QCOMPARE(SystemBrowser::requestCount(), 1);
        QCOMPARE(SystemBrowser::lastRequest(), QUrl(Settings::value(Settings::PAGE_ADVERT)));
    }

    void advertWithoutAUsableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("path") << "../corvane.ini";
    }
    void advertWithoutAUsableName()
    {
        QFETCH(QString, name);
        ContentCopy content;
        QVERIFY(content.make());
        // The first argument is a pattern, hence the escaped brackets; the replacement is plain
        // text. The edit comes before the service starts on this copy.
        QVERIFY(content.editSite("<image><!\\[CDATA\\[ad_readings.jpg\\]\\]></image>", "<image><![CDATA[" + name + "]]></image>"));
        ServiceProcess service;
        QVERIFY(service.start(0, content.path()));
        service.useForClient();
        auto *ad = place<AdModule>(600);
        QObject owner;
        bool replied = false;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) { replied = true; });
        ad->init();
        // Without this wait the two negative checks below would pass trivially, before the name
        // had even arrived.
        QVERIFY(SceneInput::waitFor([&] { return replied; }, 10000));
        // No loader, so no attempts to wait out.
        QVERIFY(!ad->img());
        QVERIFY(!ad->armed());
    }

    void linksOtherThanWebAreRefused()
    {
        // The stub opener would return true, so a false result here comes from open() itself.
        QVERIFY(!SystemBrowser::open(QStringLiteral("file:///etc/passwd")));
        QVERIFY(!SystemBrowser::open(QStringLiteral("javascript:alert(1)")));
        QCOMPARE(SystemBrowser::requestCount(), 0);
    }
};

QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
