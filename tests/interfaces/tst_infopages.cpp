// The information pages, the about tab and the resources page in a real scene with the pages of
// the real service: the privacy policy from the footer, type sizes, scrolling of long texts and
// none for short ones, the about buttons and their pages, the resources page's text area, links
// that reach only the system browser, and pages the service did not send.
#include "PagesScene.h"

#include "AboutInterface.h"
#include "Footer.h"
#include "InfoPages.h"
#include "PageModule.h"
#include "ResourceModule.h"
#include "SystemBrowser.h"
#include "TextField.h"

#include <QTextDocumentFragment>

// Runs the page screens against records fetched once from a live service process and judges them
// by what a tap or a swipe does on the stage. The fetched records are kept aside and the shared
// global array is reset from them before each test, so a test may edit or shorten the array.
// Screens are put on the scene's root by hand, and a plain QObject takes the main interface's
// place as receiver of their signals and events. Input is expected to take effect before the call
// returns; only sliding text is waited for.
class TestInfoPages : public QObject
{
    Q_OBJECT

    PagesScene scene;
    ServiceProcess service;
    // Unchanged copy of the service's records. Tests write to GlobalVarContainer::PAGES_ARRAY, and
    // init() copies this back over it.
    QList<PageRecord> pages;
    // A QPointer turns null when the page is deleted, so cleanup() can delete it whether or not
    // the test did so already.
    QPointer<PageModule> page;
    QObject host;

    Stage *stage() const { return scene.stage.get(); }

    // What the main interface does for ShowPage(n): a new page on the root, shown at once.
    void showPage(int n)
    {
        // The pointer is simply overwritten, so a test that shows two pages has to delete the
        // first before calling this again.
        page = new PageModule(n);
        scene.root->addChild(page);
    }

    // A tap on the first characters of a text field's first line.
    void tapTextStart(TextField *field)
    {
        // The box is taken in stage coordinates, as tapAt expects. With its corner at (280, 80)
        // the tap lands at (310, 105).
        const QRectF r = field->boundsIn(nullptr);
        SceneInput::tapAt(stage(), r.topLeft() + QPointF(30, 25));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service.start());
        service.useForClient();
        QVERIFY(PagesScene::loadPages());
        QVERIFY(PagesScene::loadMenu());
        pages = GlobalVarContainer::PAGES_ARRAY;
        // The highest index used below is 8, the page of the last about button, so nine records
        // are the least that will do.
        QVERIFY(pages.size() >= 9);
        GlobalVarContainer::MAIN_INTERFACE = &host;
    }
    void init()
    {
        // This also undoes what a screen itself writes into the array, such as replaced line
        // breaks.
        GlobalVarContainer::PAGES_ARRAY = pages;
        SystemBrowser::resetRequests();
        // Returning true reports the link as opened, so no real browser starts while the request
        // is still counted.
        SystemBrowser::setOpener([](const QUrl &) { return true; });
    }
    void cleanup()
    {
        // The page goes before the scene that holds it. Qt Test calls this after a failed check
        // too, when the test has returned early.
        delete page;
        scene.close();
        SystemBrowser::setOpener({});
    }

    void privacyPolicyFromTheFooter()
    {
        scene.open(1080, 1920);
        auto *footer = new Footer;
        scene.root->addChild(footer);
        footer->init();
        footer->setScale(1080 / footer->width());
        footer->setY(1920 - footer->height());
        // The page is made while the tap is being handled, so the checks after the tap need no
        // wait.
        QObject::connect(footer, &Footer::showPageRequested, &host, [this](int n) { showPage(n); });
        QVERIFY(SceneInput::tapText(stage(), "Privacy Policy"));
        QVERIFY(page);
        QCOMPARE(page->pageNum, 3);
        QCOMPARE(ScenePath::textOf(page->findPart("header/title_txt")), QStringLiteral("PRIVACY POLICY"));
        QCOMPARE(*page->textField()->defaultTextFormat().size, 65.0);
        // Covers the whole stage, footer included.
        QCOMPARE(page->part("back")->boundsIn(nullptr).toRect(), QRect(0, 0, 1080, 1920));
        // The flag is read straight after the tap, so the close event has to arrive before tap()
        // returns.
        bool closed = false;
        page->addEventListener(CV_Event::CLOSE_PAGE, &host, [&](Event &) { closed = true; });
        QVERIFY(SceneInput::tap(stage(), "Page_Module/btn_close"));
        QVERIFY(closed);
    }

    void longTextScrollsShortTextDoesNot()
    {
        GlobalVarContainer::PAGES_ARRAY[4].desc = QStringLiteral("A single short line.");
        QString longText;
        // Sixty lines overflow the text area of a stage 800 high, which the scroller check below
        // depends on.
        for (int i = 0; i < 60; ++i)
            longText += QStringLiteral("Line %1 of a long page.\r").arg(i);
        GlobalVarContainer::PAGES_ARRAY[5].desc = longText;
        scene.open(1280, 800);
        showPage(4);
        QVERIFY(!page->scroller()->isVisible());
        const qreal shortTop = page->textField()->y();
        // The swipe is handled within the call: a text that could scroll would be sliding now.
        SceneInput::swipeAt(stage(), QPointF(300, 300), QPointF(0, -200));
        QVERIFY(SceneInput::isStill(page));
        QCOMPARE(page->textField()->y(), shortTop);
        delete page;
        showPage(5);
        // Line breaks sent as "\r" show as line breaks, and the record keeps the replacement.
        QVERIFY(page->textField()->htmlText().contains(QStringLiteral("<br/>")));
        QVERIFY(!GlobalVarContainer::PAGES_ARRAY[5].desc.contains(QLatin1Char('\r')));
        QVERIFY(page->scroller()->isVisible());
        // The text slides on after the swipe, so its position is polled. Moving up by more than 20
        // is enough proof; the full 250 of the drag is not required.
        const qreal top = page->textField()->y();
        SceneInput::swipeAt(stage(), QPointF(300, 500), QPointF(0, -250));
        QVERIFY(SceneInput::waitFor([&] { return page->textField()->y() < top - 20; }));
    }

    void missingPageShowsTheNotice()
    {
        // mid(0, 3) leaves indexes 0 to 2. Page 3 is the first one past the end, and page 8 of the
        // about tab has no record either.
        GlobalVarContainer::PAGES_ARRAY = pages.mid(0, 3);
        scene.open(1080, 1920);
        showPage(3);
        QCOMPARE(ScenePath::textOf(page->findPart("header/title_txt")), QString());
        QCOMPARE(page->textField()->text(), InfoPages::kUnavailable);
        auto *resource = new ResourceModule;
        scene.root->addChild(resource);
        QCOMPARE(resource->textField()->text(), InfoPages::kUnavailable);
        delete resource;
        auto *about = new AboutInterface;
        scene.root->addChild(about);
        QVERIFY(SceneInput::tap(stage(), "AboutInterface/about_btn_3"));
        // The chosen number is kept although it has no record; only the text falls back to the
        // notice.
        QCOMPARE(about->shownPage(), 8);
        QCOMPARE(about->textField()->text(), InfoPages::kUnavailable);
        delete about;
    }

    void titlesAsTypedLinksOnlyToTheBrowser()
    {
        // A title is shown character by character, so its tags survive and are upper-cased with
        // the rest, while a description is read as HTML and yields a link to tap.
        GlobalVarContainer::PAGES_ARRAY[4].title = QStringLiteral("Terms <i>of</i> Use");
        GlobalVarContainer::PAGES_ARRAY[4].desc = QStringLiteral("<a href=\"https://corvane.example/terms\">READ THE TERMS HERE</a>");
        GlobalVarContainer::PAGES_ARRAY[5].desc = QStringLiteral("<a href=\"file:///etc/passwd\">READ THE FILE HERE</a>");
        scene.open(1280, 800);
        showPage(4);
        QCOMPARE(ScenePath::textOf(page->findPart("header/title_txt")), QStringLiteral("TERMS <I>OF</I> USE"));
        tapTextStart(page->textField());
        QCOMPARE(SystemBrowser::requestCount(), 1);
        QCOMPARE(SystemBrowser::lastRequest(), QUrl(QStringLiteral("https://corvane.example/terms")));
        delete page;
        showPage(5);
        // The same tap opened the link on page 4. Here the target is a file URL, which must not
        // reach the browser, so the count stays at 1.
        tapTextStart(page->textField());
        QCOMPARE(SystemBrowser::requestCount(), 1);
    }

    void aboutButtonsShowTheirPages()
    {
        scene.open(1080, 1920);
        auto *about = new AboutInterface;
        about->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(about);
        QCOMPARE(about->buttons().size(), 4);
        QCOMPARE(about->shownPage(), 0);
        QVERIFY(about->textField()->text().startsWith(AboutInterface::VersionHeading()));
        QVERIFY(about->textField()->text().startsWith(QStringLiteral("Corvane v1.0")));
        QCOMPARE(*about->textField()->defaultTextFormat().size, 46.0);
        // Button index to page number: the first three agree, but button 3 opens page 8.
        const QList<int> expected = {0, 1, 2, 8};
        for (int i = 0; i < 4; ++i) {
            const int plays = about->sound()->playCount();
            QVERIFY(SceneInput::tap(stage(), QStringLiteral("AboutInterface/about_btn_%1").arg(i)));
            QCOMPARE(about->sound()->playCount(), plays + 1);
            QCOMPARE(about->shownPage(), expected.at(i));
            // The description is HTML, so it becomes plain text before its first 20 characters are
            // looked for. They need not come first, because page 0 has the version heading in
            // front.
            QVERIFY(about->textField()->text().contains(
                QTextDocumentFragment::fromHtml(GlobalVarContainer::PAGES_ARRAY[expected.at(i)].desc).toPlainText().left(20)));
        }
        // The same page twice gives the same text.
        const QString again = about->textField()->htmlText();
        // The loop ended on button 3, so this asks for page 8 again. Text added to the old text
        // would make the two differ.
        QVERIFY(SceneInput::tap(stage(), "AboutInterface/about_btn_3"));
        QCOMPARE(about->textField()->htmlText(), again);
        QVERIFY(ScenePath::partsOutsideStage(stage(), about).isEmpty());
        QVERIFY(ScenePath::overlappingButtons(stage(), about).isEmpty());
        delete about;
    }

    void aboutScrollsOnlyALongText()
    {
        GlobalVarContainer::PAGES_ARRAY[1].desc = QStringLiteral("Short.");
        scene.open(1280, 800);
        auto *about = new AboutInterface;
        about->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(about);
        QVERIFY(SceneInput::tap(stage(), "AboutInterface/about_btn_1"));
        QVERIFY(!about->scroller()->isVisible());
        QVERIFY(!about->binding()->scrolls());
        QVERIFY(SceneInput::tap(stage(), "AboutInterface/about_btn_3"));
        // Page 8 is as long as the service sends it, so the scrolling part runs only when the text
        // is taller than the visible area.
        if (about->textField()->boxHeight() > about->visibleHeight()) {
            QVERIFY(about->scroller()->isVisible());
            const QPointF at = ScenePath::centre(about->findPart("text_holder"));
            // The field's parent is what moves, so its y is measured. y0 is the resting place at
            // the top of a page.
            const qreal y0 = about->textField()->parentObject()->y();
            SceneInput::swipeAt(stage(), at, QPointF(0, -150));
            QVERIFY(SceneInput::waitFor([&] { return about->textField()->parentObject()->y() < y0 - 10; }));
            // A new page starts at its top.
            QVERIFY(SceneInput::tap(stage(), "AboutInterface/about_btn_0"));
            QCOMPARE(about->textField()->parentObject()->y(), y0);
        }
        delete about;
    }

    void resourcePageTextArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("narrow") << QSize(600, 900);
    }
    void resourcePageTextArea()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        auto *resource = new ResourceModule;
        scene.root->addChild(resource);
        const DisplayObject *header = resource->findPart("header");
        // The text starts 10 below the header but never above 70: a header ending at 50 gives 70,
        // one ending at 90 gives 100.
        QCOMPARE(resource->textTop(), qMax<qreal>(70, header->y() + header->height() + 10));
        QVERIFY(resource->textTop() >= header->y() + header->height());
        // A margin of 20 stays free at the bottom, so on a stage 1920 high the text area ends at
        // 1900.
        QCOMPARE(resource->textTop() + resource->visibleHeight(), size.height() - 20.0);
        // Stages wider than 800 get a fixed column of 720, others keep 40 on each side. Width 1280
        // gives x = 280, 1080 gives 180, and 600 gives a column of 520 at x = 40.
        const qreal textW = size.width() > 800 ? 720 : size.width() - 80;
        QVERIFY(qAbs(resource->textField()->x() - (size.width() - textW) / 2) < 0.5);
        QCOMPARE(ScenePath::textOf(resource->findPart("header/title_txt")), pages.at(7).title.toUpper());
        bool closed = false;
        resource->addEventListener(CV_Event::CLOSE_MODULE, &host, [&](Event &) { closed = true; });
        QVERIFY(SceneInput::tap(stage(), "Resource_Page/btn_close"));
        QVERIFY(closed);
        delete resource;
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestInfoPages)
#include "tst_infopages.moc"
