// The tabs and pages inside the real application shell: Main, the header's menu and the main
// interface with the real readings list, carousel, blog, about tab, information pages and
// resources page, against the real service. Reading screens still to come are stand-ins.
#include "ShellScene.h"

#include "AboutInterface.h"
#include "BlogModule.h"
#include "PageModule.h"
#include "ReadingsInterface.h"
#include "ReadingsSlider.h"
#include "ResourceModule.h"

class TestPagesWiring : public QObject
{
    Q_OBJECT

    // A person made current with the stand-ins plugged in (reading screens `readings`) and the
    // built-in tabs and pages put back over them before the main interface is made.
    static bool startWithRealPanels(ShellScene &s, int w, int h, const QList<int> &readings = {})
    {
        if (!s.start(w, h) || !s.signUp(ShellFixture::twoPeople()))
            return false;
        StandIns::install(readings);
        using K = MainInterfaceScreens::Kind;
        for (K kind : {K::Blog, K::Readings, K::About})
            MainInterfaceScreens::setMaker(kind, {});
        MainInterfaceScreens::setPageMaker({});
        return s.makeCurrent(0);
    }

    // The scene's fresh storage has no database, so Main shows the licence agreement; the person
    // is made current beside it. It is taken off as the flow takes it off once accepted.
    static void clearEntryScreens(ShellScene &s)
    {
        for (const char *name : {"Eula_Popup", "Welcome_Screen"}) {
            if (DisplayObject *node = ScenePath::find(s.stage.get(), QLatin1String(name))) {
                while (node->parentObject() && node->parentObject() != s.main.get())
                    node = node->parentObject();
                s.main->RemoveMe(node);
            }
        }
    }

    // The stage as the user sees it, to gallery/pages/shell-<name>-WxH.png.
    static void shot(ShellScene &s, const QString &name)
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/pages");
        QDir().mkpath(dir);
        s.stage->viewport()->grab().save(QStringLiteral("%1/shell-%2-%3x%4.png").arg(dir, name)
                                             .arg(int(s.stage->stageWidth())).arg(int(s.stage->stageHeight())));
    }

private slots:
    void readingsCarouselAndAReading()
    {
        ShellScene s;
        QVERIFY(startWithRealPanels(s, 1080, 1920, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        clearEntryScreens(s);
        Stage *stage = s.stage.get();
        QVERIFY(s.chooseRow("Reports & Charts"));
        auto *list = qobject_cast<ReadingsInterface *>(s.mainInterface()->CurrInterface());
        QVERIFY(list);
        QVERIFY(SceneInput::waitFor([&] { return list->alpha() == 1; }));
        QCOMPARE(list->y(), s.mainInterface()->H_Height());
        shot(s, "readings");
        QVERIFY(SceneInput::tap(stage, "ReadingsInterface/row_0"));
        shot(s, "carousel");
        ReadingsSlider *slider = list->slider();
        QCOMPARE(slider->parentObject(), s.main.get());
        QVERIFY(SceneInput::tap(stage, "ReadingsSlider/Reading_Slide/btn_go"));
        // The reading opens above the carousel; closing it shows the carousel at slide 0.
        DisplayObject *profile = SceneInput::waitForPart(stage, "ProfileModule", 2000);
        QVERIFY(profile);
        QCOMPARE(StandInScreen::calls.value("ProfileModule/LoadProfile"), 1);
        QVERIFY(s.main->childIndex(profile) > s.main->childIndex(slider));
        QVERIFY(SceneInput::tap(stage, "ProfileModule/btn_close"));
        QVERIFY(SceneInput::waitGone(stage, "ProfileModule"));
        QVERIFY(slider->isOnStage());
        QCOMPARE(slider->CURR_SLIDE, 0);
        QVERIFY(ScenePath::isVisible(slider->slide(0)->findPart("Reading_Slide/btn_go"), stage));
        // A reading whose screen is not built opens nothing and leaves the carousel (here a
        // build that leaves the relationship profile out).
        MainInterfaceScreens::setReadingMaker(4, [] { return ScreenHandle(); });
        QVERIFY(SceneInput::tapText(stage, "tap to close"));
        // Row 3 is the relationship profile (id 4).
        QVERIFY(SceneInput::tap(stage, "ReadingsInterface/row_3"));
        QVERIFY(SceneInput::tap(stage, "ReadingsSlider/Reading_Slide/btn_go"));
        QCOMPARE(slider->SELECTED, 4);
        QVERIFY(s.logged("reading 4"));
        QVERIFY(!s.mainInterface()->CurrModule());
    }

    void blogAboutPagesAndResources()
    {
        ShellScene s;
        QVERIFY(startWithRealPanels(s, 1280, 800));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        clearEntryScreens(s);
        Stage *stage = s.stage.get();
        auto *blog = qobject_cast<BlogModule *>(s.mainInterface()->blogModule());
        QVERIFY(blog);
        QVERIFY(SceneInput::waitFor([&] { return blog->replyRead(); }, 10000));
        QVERIFY(s.chooseRow("Blog"));
        QVERIFY(SceneInput::waitFor([&] { return blog->alpha() == 1; }));
        QCOMPARE(blog->TotPosts, 5);
        SceneInput::waitFor([&] { return blog->pictureShown(); }, 5000);
        shot(s, "blog");
        QVERIFY(SceneInput::tap(stage, "Blog_Post_Module/btn_next"));
        QCOMPARE(blog->CurrPost, 1);
        // Back to the blog later: the same posts, no second request.
        QVERIFY(s.chooseRow("About"));
        auto *about = qobject_cast<AboutInterface *>(s.mainInterface()->CurrInterface());
        QVERIFY(about);
        QVERIFY(about->textField()->text().startsWith(QStringLiteral("Corvane v1.0")));
        SceneInput::waitFor([&] { return about->alpha() == 1; }, 3000);
        shot(s, "about");
        QVERIFY(SceneInput::tap(stage, "AboutInterface/about_btn_3"));
        QCOMPARE(about->shownPage(), 8);
        QVERIFY(s.chooseRow("Blog"));
        QCOMPARE(s.mainInterface()->blogModule(), blog);
        QCOMPARE(blog->CurrPost, 1);
        // The footer's Privacy Policy opens the real page 3 over everything.
        QVERIFY(SceneInput::tapText(stage, "Privacy Policy"));
        auto *page = qobject_cast<PageModule *>(s.mainInterface()->pageModule());
        QVERIFY(page);
        QCOMPARE(page->pageNum, 3);
        QCOMPARE(s.text("Page_Module/header/title_txt"), QStringLiteral("PRIVACY POLICY"));
        shot(s, "privacy");
        QVERIFY(SceneInput::tap(stage, "Page_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(stage, "Page_Module"));
        // The resources page opens as a reading screen and closes through the common close.
        s.mainInterface()->ShowResourcePage();
        auto *resources = qobject_cast<ResourceModule *>(s.mainInterface()->CurrModule());
        QVERIFY(resources);
        QCOMPARE(s.main->childIndex(resources), s.main->numChildren() - 1);
        QVERIFY(!s.mainInterface()->IS_WEB_MOD());
        QVERIFY(SceneInput::tap(stage, "Resource_Page/btn_close"));
        QVERIFY(SceneInput::waitGone(stage, "Resource_Page"));
        QVERIFY(!s.mainInterface()->CurrModule());
    }
};

QTEST_MAIN(TestPagesWiring)
#include "tst_pageswiring.moc"
