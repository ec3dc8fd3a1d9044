// The main interface in the real application scene: the nineteen reading entries with the
// reading-screen contract (on top of everything, the entry call of ids 1-3, the tap sound,
// CloseWebview only where the screen has a web view, removed and forgotten), an id whose
// screen is not built, the blog chosen before it exists, the version read with the blog, and
// the tab fades.
#include "AppDescriptor.h"
#include "DropMenu.h"
#include "ShellScene.h"

#include "AnimationClock.h"
#include "Sfx_tap.h"

#include <QtTest>

using namespace ShellFixture;

namespace {

using Entry = void (MainInterface::*)();
// The entries in id order, as the carousel's "GET REPORT" reaches them.
const Entry kEntries[19] = {
    &MainInterface::onShowProfile, &MainInterface::onShowYearlyForecast, &MainInterface::onShowDiamondChart,
    &MainInterface::onShowRelationshipReport, &MainInterface::onShowRelationshipForecast,
    &MainInterface::onShowTalentsModule, &MainInterface::onShowTalentsCompatibilityModule,
    &MainInterface::onShowAncestralInfluences, &MainInterface::onShowObjectNameAnalyzer,
    &MainInterface::onShowInnerReflection, &MainInterface::onShowChartCalculator, &MainInterface::onShowColorChart,
    &MainInterface::onShowProportionalChart, &MainInterface::onShowRelationshipMonthlyForecast,
    &MainInterface::onShowAddressAnalyzer, &MainInterface::onShowPhoneAnalyzer, &MainInterface::onShowLuckyNumbers,
    &MainInterface::onShowLostObject, &MainInterface::onShowNameAnalyzer};

QList<int> allIds()
{
    QList<int> ids;
    for (int id = 1; id <= 19; ++id)
        ids << id;
    return ids;
}

} // namespace

class TestMainInterface : public QObject
{
    Q_OBJECT

private slots:
    void readingsOpenAndCloseByTheContract()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900, allIds()));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        MainInterface *mi = s.mainInterface();
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "ReadingsInterface"));

        for (const ReadingRow &row : ReadingTable::kRows) {
            const QString name = QString::fromLatin1(row.screen);
            const int taps = mi->sfx_btn()->playCount();
            (mi->*kEntries[row.id - 1])();

            // On the root above everything, the header included, and shown at once.
            DisplayObject *screen = ScenePath::find(s.stage.get(), name);
            QVERIFY2(screen, row.screen);
            QCOMPARE(screen->parentObject(), s.main.get());
            QCOMPARE(s.main->childIndex(screen), s.main->numChildren() - 1);
            QCOMPARE(mi->currentReading(), row.id);
            QCOMPARE(mi->IS_WEB_MOD(), row.webView);
            // The entry call of ids 1-3, made once; no other screen gets one.
            for (const char *call : {"LoadProfile", "LoadForecast", "LoadDiamondData"}) {
                const bool expected = (row.call == ReadingEntryCall::LoadProfile && !strcmp(call, "LoadProfile"))
                    || (row.call == ReadingEntryCall::LoadForecast && !strcmp(call, "LoadForecast"))
                    || (row.call == ReadingEntryCall::LoadDiamondData && !strcmp(call, "LoadDiamondData"));
                QCOMPARE(StandInScreen::calls.value(name + "/" + call), expected ? 1 : 0);
            }

            // The close button: the tap sound, CloseWebview where the screen has a web view,
            // the screen off the root; the readings list still underneath.
            QVERIFY(SceneInput::tap(s.stage.get(), name + "/btn_close"));
            QVERIFY2(SceneInput::waitGone(s.stage.get(), name, 8000), row.screen);
            QCOMPARE(mi->sfx_btn()->playCount(), taps + 1);
            QCOMPARE(StandInScreen::calls.value(name + "/CloseWebview"), row.webView ? 1 : 0);
            QVERIFY(!mi->CurrModule());
            QVERIFY(!mi->IS_WEB_MOD());
            QVERIFY(ScenePath::find(s.stage.get(), "ReadingsInterface"));
        }

        // Closing the diamond report highlights "Reports & Charts" (not "Blog").
        QVERIFY(s.chooseRow("About"));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 4);
        mi->onShowDiamondChart();
        QVERIFY(SceneInput::tap(s.stage.get(), "DiamondModule/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "DiamondModule"));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 2);
    }

    void aReadingNotBuiltOpensNothingAndSaysSo()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        // A build that leaves the relationship forecast out.
        MainInterfaceScreens::setReadingMaker(5, [] { return ScreenHandle(); });
        const int children = s.main->numChildren();
        s.mainInterface()->onShowRelationshipForecast();
        QCOMPARE(s.main->numChildren(), children);
        QVERIFY(!s.mainInterface()->CurrModule());
        QVERIFY(s.logged("reading 5 (onShowRelationshipForecast, RelationshipForecastModule) is not built yet"));
        s.mainInterface()->OpenReading(20);
        QVERIFY(s.logged("there is no reading with id 20"));
        QCOMPARE(s.main->numChildren(), children);
    }

    void privacyPolicyOpensPageThree()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        MainInterface *mi = s.mainInterface();
        const int taps = mi->sfx_btn()->playCount();
        QVERIFY(SceneInput::tapText(s.stage.get(), "Privacy Policy"));
        DisplayObject *page = SceneInput::waitForPart(s.stage.get(), "PageModule3", 8000);
        QVERIFY(page);
        QCOMPARE(s.main->childIndex(page), s.main->numChildren() - 1);
        QCOMPARE(mi->pageModule(), page);
        QVERIFY(SceneInput::tap(s.stage.get(), "PageModule3/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "PageModule3"));
        QCOMPARE(mi->sfx_btn()->playCount(), taps + 1);
        QVERIFY(!mi->pageModule());

        // The built-in page screen is the real information page.
        MainInterfaceScreens::setPageMaker({});
        QVERIFY(SceneInput::tapText(s.stage.get(), "Privacy Policy"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "Page_Module"));
        QCOMPARE(s.text("Page_Module/header/title_txt"), QStringLiteral("PRIVACY POLICY"));
    }

    void blogAndVersionAfterTheFirstForecast()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900, {}, true));
        MainInterface *mi = s.mainInterface();
        QVERIFY(!mi->blogModule());
        QCOMPARE(GlobalVarContainer::VERSION_NUMBER, 1.0);
        GlobalVarContainer::VERSION_NUMBER = 0; // a start value the descriptor's 1.0 must replace
        StandInHomeTab::releaseAll();
        QTRY_VERIFY(mi->blogModule());
        QCOMPARE(static_cast<StandInPanel *>(mi->blogModule())->starts, 1);
        QCOMPARE(GlobalVarContainer::VERSION_NUMBER, AppDescriptor::versionNumber());
        QCOMPARE(GlobalVarContainer::VERSION_NUMBER, 1.0);
        QVERIFY(!mi->blogModule()->isVisible());
        mi->LoadBlog(); // once per main interface
        QCOMPARE(static_cast<StandInPanel *>(mi->blogModule())->starts, 1);

        // A later person: the menu already acts while the new home tab is loading; "Blog"
        // shows the home tab, and the blog as soon as it is made.
        QPointer<MainInterface> first = mi;
        QVERIFY(s.chooseRow("Switch/Add User"));
        QTRY_VERIFY(!first);
        StandInHomeTab::hold = true;
        QVERIFY(s.makeCurrent(1));
        MainInterface *next = s.mainInterface();
        QVERIFY(next);
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "ReadingsInterface"));
        QVERIFY(s.chooseRow("Blog"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "DailyInterface"));
        QVERIFY(!ScenePath::find(s.stage.get(), "ReadingsInterface"));
        QVERIFY(next->blogWanted());
        StandInHomeTab::releaseAll();
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "BlogModule"));
        QTRY_VERIFY(!ScenePath::find(s.stage.get(), "DailyInterface"));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 1);
    }

    void tabFades()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        MainInterface *mi = s.mainInterface();
        DisplayObject *home = mi->dailyInterface();

        // "Reports & Charts", "About", "Reports & Charts": a new list each time, the earlier
        // one gone at once; the home tab fades out over 0.6 s, the list in over 1 s.
        QVERIFY(SceneInput::tap(s.stage.get(), "Header_Base/btn_menu"));
        QTRY_VERIFY(s.header()->menuOpen() && !Tween::isTweening(s.header()->dropMenu()));
        QPointer<DisplayObject> list;
        {
            // 300 ms into both fades, on a test-held clock.
            AnimationClock clock;
            QVERIFY(SceneInput::tapText(s.stage.get(), "Reports & Charts"));
            list = mi->CurrInterface();
            QVERIFY(list);
            QCOMPARE(list->y(), mi->H_Height());
            QVERIFY(AnimationClock::waitUntilRunning(home));
            QVERIFY(AnimationClock::waitUntilRunning(list));
            clock.advance(300);
            QVERIFY(home->alpha() < 1 && home->alpha() > 0); // fading out
            QVERIFY(list->alpha() > 0 && list->alpha() < 1); // fading in
            QCOMPARE(home->parentObject(), mi);
        }
        QTRY_VERIFY_WITH_TIMEOUT(home->parentObject() != mi, 10000); // removed at the end of its fade
        QVERIFY(!home->isVisible());
        QTRY_COMPARE(list->alpha(), 1.0);
        QVERIFY(s.chooseRow("About"));
        QVERIFY(!mi->CurrInterface() || mi->CurrInterface() != list.data());
        QTRY_VERIFY(!list);
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "AboutInterface"));
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(mi->CurrInterface() && mi->CurrInterface()->objectName() == "ReadingsInterface");

        // A fade started on a panel replaces the one running and cancels its removal: the
        // home tab chosen back while it fades out stays on screen.
        QVERIFY(s.chooseRow("Blog"));
        DisplayObject *blog = mi->blogModule();
        QTRY_COMPARE(blog->alpha(), 1.0);
        QVERIFY(s.chooseRow("Daily Forecast"));
        QTRY_COMPARE(home->alpha(), 1.0);
        {
            // No finger reaches the menu twice within 0.6 s: the operations that the rows
            // call, one 200 ms after the other on a test-held clock.
            AnimationClock clock;
            mi->ShowBlog();
            QVERIFY(AnimationClock::waitUntilRunning(home));
            clock.advance(200);
            QVERIFY(home->alpha() < 1); // fading out
            mi->ShowDaily();
            QVERIFY(AnimationClock::waitUntilRunning(home));
            clock.advance(1000);
            QVERIFY(!Tween::isTweening(home));
        }
        QTRY_VERIFY(!ScenePath::find(s.stage.get(), "BlogModule"));
        QCOMPARE(home->parentObject(), mi);
        QCOMPARE(home->alpha(), 1.0);
        QVERIFY(ScenePath::find(s.stage.get(), "DailyInterface"));
        QVERIFY(!ScenePath::find(s.stage.get(), "BlogModule"));
    }
};

QTEST_MAIN(TestMainInterface)
#include "tst_maininterface.moc"
