// The blog tab in a real scene against the real service: the five posts through Next and Prev
// with the buttons' looks, pictures above the text from the service's picture address, a
// picture that never comes, a post changed before its picture came, scrolling, and the
// notices for a blog without posts and one that could not be loaded.
#include "PagesScene.h"

#include "BlogModule.h"
#include "ContentCopy.h"
#include "DebugLog.h"
#include "LoadedImage.h"
#include "SystemBrowser.h"
#include "Tween.h"

class TestBlog : public QObject
{
    Q_OBJECT

    PagesScene scene;
    QPointer<BlogModule> blog;

    BlogModule *openBlog(int w = 1080, int h = 1920)
    {
        scene.open(w, h);
        blog = new BlogModule(GlobalVarContainer::INTERFACE_HEIGHT);
        blog->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(blog);
        blog->init();
        if (!SceneInput::waitFor([&] { return blog->replyRead(); }, 15000))
            return nullptr;
        return blog;
    }
    Stage *stage() const { return scene.stage.get(); }
    QString shownTitle() const { return blog->titleField()->text(); }
    bool startService(ServiceProcess &service, const QString &content = QString())
    {
        if (!service.start(0, content))
            return false;
        service.useForClient();
        return true;
    }

private slots:
    void init() { SystemBrowser::resetRequests(); }
    void cleanup()
    {
        delete blog;
        scene.close();
        PhpUtility::setPolicy(ServiceChannel::Policy());
    }

    void fivePostsThroughNextAndPrev()
    {
        ServiceProcess service;
        QVERIFY(startService(service));
        QVERIFY(openBlog());
        QCOMPARE(blog->TotPosts, 5);
        QCOMPARE(shownTitle(), QStringLiteral("Welcome to Your Numbers"));
        QCOMPARE(ScenePath::textOf(blog->findPart("header/date_txt")), QStringLiteral("2026-12-01"));
        QCOMPARE(blog->part("btn_prev")->alpha(), 0.4);
        QVERIFY(!blog->part("btn_prev")->buttonMode());
        QCOMPARE(blog->part("btn_next")->alpha(), 1.0);
        const QStringList titles = {"Welcome to Your Numbers", "Your Personal Year in Twelve Months",
                                    "Master Numbers Explained", "Names That Fit", "Reading Together"};
        for (int i = 1; i < 5; ++i) {
            QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
            QCOMPARE(shownTitle(), titles.at(i));
            QCOMPARE(blog->part("btn_prev")->alpha(), 1.0);
            QVERIFY(blog->part("btn_prev")->buttonMode());
        }
        // On the last post Next is dimmed and no longer reacts.
        QCOMPARE(blog->part("btn_next")->alpha(), 0.5);
        QVERIFY(!blog->part("btn_next")->buttonMode());
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QCOMPARE(shownTitle(), titles.at(4));
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_prev"));
        QCOMPARE(shownTitle(), titles.at(3));
        QCOMPARE(blog->part("btn_next")->alpha(), 1.0);
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QCOMPARE(shownTitle(), titles.at(4));
        for (int i = 0; i < 4; ++i)
            QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_prev"));
        QCOMPARE(shownTitle(), titles.at(0));
        QCOMPARE(blog->part("btn_prev")->alpha(), 0.5);
        QVERIFY(!blog->part("btn_prev")->buttonMode());
        // Prev on the first post changes nothing else.
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_prev"));
        QCOMPARE(shownTitle(), titles.at(0));
        // The large screen sets the post in 64- and 56-pixel type.
        QCOMPARE(*blog->titleField()->defaultTextFormat().size, 64.0);
        QCOMPARE(*blog->descField()->defaultTextFormat().size, 56.0);
    }

    void picturesComeAboveTheText()
    {
        ServiceProcess service;
        QVERIFY(startService(service));
        QVERIFY(openBlog(1280, 800));
        QCOMPARE(blog->wantedPicture(), GlobalVarContainer::PATH + QStringLiteral("/blog_images/welcome.jpg"));
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        LoadedImage *img = blog->img();
        QVERIFY(img->picture()->source().endsWith(QStringLiteral("/blog_images/welcome.jpg")));
        // The 480 x 240 picture on a low window: a third of the visible space tall, in its own
        // proportions, centred over the text; the title starts in the upper half of the space.
        const QSize own = img->picture()->image().size();
        QCOMPARE(own, QSize(480, 240));
        QVERIFY(qAbs(img->height() - blog->SPACE / 3) < 0.5);
        QVERIFY(qAbs(img->width() / img->height() - 2.0) < 0.01);
        QVERIFY(img->width() < blog->descField()->width());
        QVERIFY(qAbs(img->x() + img->width() / 2 - (blog->descField()->x() + blog->descField()->width() / 2)) < 0.5);
        QVERIFY(blog->titleField()->y() < blog->SPACE / 2);
        QCOMPARE(blog->titleField()->y(), img->y() + img->height() + 10);
        QCOMPARE(blog->descField()->y(), blog->titleField()->y() + blog->titleField()->height() + 10);
        // The desktop sizes are the asset's own.
        QCOMPARE(*blog->titleField()->defaultTextFormat().size, 32.0);
        // The next post's picture replaces the first one in the same loader.
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        // The first post's picture is gone with its post; on loopback the next one may already
        // have come in while the tap was handled.
        QVERIFY(!blog->pictureShown() || img->picture()->source().endsWith(QStringLiteral("/blog_images/personal_year.jpg")));
        QCOMPARE(blog->img(), img);
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        QVERIFY(img->picture()->source().endsWith(QStringLiteral("/blog_images/personal_year.jpg")));
    }

    void longPostScrollsAndTheNextOpensAtItsTop()
    {
        ContentCopy content;
        QVERIFY(content.make());
        const QString paragraph = QStringLiteral("A long paragraph about the numbers of a name and a birth date, read slowly. ");
        const QString post = QStringLiteral("<item><id>%1</id><title><![CDATA[%2]]></title><date>2026-01-0%1</date>"
                                            "<desc><![CDATA[%3]]></desc><image>welcome.jpg</image></item>");
        QVERIFY(content.editSite("<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\">.*?</table>",
                                 "<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\"><row>"
                                     + post.arg(1).arg("Long").arg((paragraph.repeated(4) + "<br/><br/>").repeated(12))
                                     + post.arg(2).arg("Short").arg(paragraph) + "</row></table>"));
        ServiceProcess service;
        QVERIFY(startService(service, content.path()));
        QVERIFY(openBlog(1280, 800));
        QCOMPARE(blog->TotPosts, 2);
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        // Taller than the space: the bar shows and scrolls it.
        QVERIFY(blog->binding()->scrolls());
        QVERIFY(blog->scroller()->isVisible());
        const qreal top = blog->content()->y();
        QCOMPARE(top, blog->HH);
        SceneInput::swipeAt(stage(), QPointF(400, 500), QPointF(0, -300));
        QVERIFY(SceneInput::waitFor([&] { return blog->content()->y() < top - 20; }));
        // The next post opens at its top.
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QCOMPARE(shownTitle(), QStringLiteral("Short"));
        QCOMPARE(blog->content()->y(), blog->HH);
        QVERIFY(!Tween::isTweening(blog->content(), "y"));
    }

    void pictureNeverAboveItsOwnSize()
    {
        // On a phone the text is wider than the picture and a third of the space is taller:
        // the picture keeps its own size.
        ServiceProcess service;
        QVERIFY(startService(service));
        QVERIFY(openBlog(1080, 1920));
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        LoadedImage *img = blog->img();
        QCOMPARE(img->width(), 480.0);
        QCOMPARE(img->height(), 240.0);
        QVERIFY(qAbs(img->x() + img->width() / 2 - (blog->descField()->x() + blog->descField()->width() / 2)) < 0.5);
    }

    void nextBeforeThePictureCame()
    {
        ServiceProcess service;
        QVERIFY(startService(service));
        scene.open(1080, 1920);
        blog = new BlogModule(GlobalVarContainer::INTERFACE_HEIGHT);
        scene.root->addChild(blog);
        // Next is tapped in the turn right after the reply is read, while post 0's picture is
        // still on its way.
        QObject owner;
        bool tapped = false;
        bool pictureAtTap = true;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) {
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &owner);
            QTimer::singleShot(0, &owner, [&] {
                pictureAtTap = blog->pictureShown();
                SceneInput::tap(stage(), "Blog_Post_Module/btn_next");
                tapped = true;
            });
        });
        blog->init();
        QVERIFY(SceneInput::waitFor([&] { return tapped; }, 10000));
        QVERIFY(!pictureAtTap);
        QCOMPARE(shownTitle(), QStringLiteral("Your Personal Year in Twelve Months"));
        // Next abandoned post 0's picture (its request is aborted): what shows is post 1's.
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        QVERIFY(blog->img()->picture()->source().endsWith(QStringLiteral("personal_year.jpg")));
    }

    // Post 1's picture is missing on the service, post 2's name is unsafe and post 3 has none.
    void picturesThatNeverCome()
    {
        ContentCopy content;
        QVERIFY(content.make());
        QVERIFY(content.editSite("<image><!\\[CDATA\\[personal_year.jpg\\]\\]></image>", "<image><![CDATA[gone.jpg]]></image>"));
        QVERIFY(content.editSite("<image><!\\[CDATA\\[master_numbers.jpg\\]\\]></image>", "<image><![CDATA[../corvane.ini]]></image>"));
        QVERIFY(content.editSite("<image><!\\[CDATA\\[names.jpg\\]\\]></image>", "<image></image>"));
        ServiceProcess service;
        QVERIFY(startService(service, content.path()));
        QVERIFY(openBlog(1280, 800));
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        // Missing on the service: once its answer has come, the text stands where it stands
        // without a picture.
        DebugLog::clear();
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QVERIFY(SceneInput::waitFor([] {
            return !DebugLog::recent().filter(QRegularExpression(QStringLiteral("^Picture .*gone\\.jpg not loaded"))).isEmpty();
        }, 20000));
        QVERIFY(!blog->pictureShown());
        QCOMPARE(blog->titleField()->y(), 0.0);
        QVERIFY(ScenePath::isVisible(blog->descField(), stage()));
        // An unsafe name loads nothing and says so.
        DebugLog::clear();
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QVERIFY(blog->wantedPicture().isEmpty());
        QVERIFY(DebugLog::recent().join('\n').contains(QStringLiteral("../corvane.ini")));
        // No picture name: the title at the top of the content.
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QCOMPARE(shownTitle(), QStringLiteral("Names That Fit"));
        QCOMPARE(blog->titleField()->y(), 0.0);
        QVERIFY(blog->wantedPicture().isEmpty()); // nothing asked for, so nothing can come
        QVERIFY(!blog->pictureShown());
    }

    void shortPostNeverMoves()
    {
        ContentCopy content;
        QVERIFY(content.make());
        QVERIFY(content.editSite("<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\">.*?</table>",
                                 "<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\"><row><item><id>1</id>"
                                 "<title><![CDATA[Short <b>and</b> sweet]]></title><date>2026-01-02</date>"
                                 "<desc><![CDATA[One line with <a href=\"https://corvane.example/a\">a link</a> and "
                                 "<a href=\"file:///etc/passwd\">another</a>.]]></desc><image></image></item></row></table>"));
        ServiceProcess service;
        QVERIFY(startService(service, content.path()));
        QVERIFY(openBlog());
        QCOMPARE(blog->TotPosts, 1);
        // The title's markup shows as typed.
        QCOMPARE(shownTitle(), QStringLiteral("Short <b>and</b> sweet"));
        QVERIFY(!blog->binding()->scrolls());
        QVERIFY(!blog->scroller()->isVisible());
        // The swipe is handled within the call: a text that could scroll would be sliding now.
        SceneInput::swipeAt(stage(), ScenePath::centre(blog->titleField()), QPointF(0, -200));
        QVERIFY(!Tween::isTweening(blog->content()));
        QCOMPARE(blog->content()->y(), blog->HH);
        // With one post Next only dims.
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QCOMPARE(blog->part("btn_next")->alpha(), 0.5);
        QCOMPARE(shownTitle(), QStringLiteral("Short <b>and</b> sweet"));
    }

    void noPostsAndAFailedReply_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("no posts") << true;
        QTest::newRow("service down") << false;
    }
    void noPostsAndAFailedReply()
    {
        QFETCH(bool, reachable);
        ContentCopy content;
        QVERIFY(content.make());
        QVERIFY(content.editSite("<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\">.*?</table>",
                                 "<table script=\"app_admin.php\" ui=\"get_blogs\" match=\"\"></table>"));
        ServiceProcess service;
        QVERIFY(startService(service, content.path()));
        if (!reachable) {
            service.stop();
            PhpUtility::setPolicy({{20, 40}, 2000});
        }
        QVERIFY(openBlog());
        QCOMPARE(blog->TotPosts, 0);
        QCOMPARE(blog->descField()->text(), reachable ? BlogModule::kNoPosts : BlogModule::kFailed);
        QCOMPARE(blog->part("btn_prev")->alpha(), 0.5);
        QCOMPARE(blog->part("btn_next")->alpha(), 0.5);
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_next"));
        QVERIFY(SceneInput::tap(stage(), "Blog_Post_Module/btn_prev"));
        QCOMPARE(blog->descField()->text(), reachable ? BlogModule::kNoPosts : BlogModule::kFailed);
        QCOMPARE(blog->part("btn_next")->alpha(), 0.5);
    }
};

QTEST_MAIN(TestBlog)
#include "tst_blog.moc"
