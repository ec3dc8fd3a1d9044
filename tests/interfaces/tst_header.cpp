// The header in the real application scene against the real service: the person line in
// capitals, the layout by the bar's scale (re-laid on resize), the menu that slides 0.6 s and
// ignores choices until the first forecast is shown, every row up to what it calls, and logout
// and person switch followed by a new person.
#include "DropMenu.h"
#include "HeaderMenu.h"
#include "ShellScene.h"

#include "AnimationClock.h"

#include <QtTest>

using namespace ShellFixture;

class TestHeader : public QObject
{
    Q_OBJECT

private slots:
    void personLineAndLayout_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
        QTest::newRow("small") << 600 << 900;
    }
    void personLineAndLayout()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // The application's own home tab, with today's forecast from the service.
        ShellScene s;
        QVERIFY(s.start(w, h) && s.signUp(twoPeople()) && s.makeCurrent(0));
        QVERIFY(SceneInput::waitFor([] { return GlobalVarContainer::INIT_LOADED; }, 15000));
        Header *header = s.header();

        QCOMPARE(s.text("Sub_Header/name_txt"), QString("ANN MARIE STONE"));
        QCOMPARE(s.text("Sub_Header/date_txt"), QString("JULY 14, 1985"));

        // The bar's scale is the stage width over its design width; the header height is the
        // bar plus the sub-header, rounded, and the main interface stands at it.
        QCOMPARE(header->SC(), w / 600.0);
        QCOMPARE(header->BH(), header->part("back")->height());
        QCOMPARE(GlobalVarContainer::HEADER_HEIGHT, std::round(header->BH() + header->subHeader()->height()));
        QCOMPARE(header->dropY(), GlobalVarContainer::HEADER_HEIGHT);
        QCOMPARE(header->subHeader()->y(), header->BH());
        QCOMPARE(header->subHeader()->width(), qreal(w));
        QCOMPARE(s.mainInterface()->H_Height(), GlobalVarContainer::HEADER_HEIGHT);
        QCOMPARE(s.mainInterface()->dailyInterface()->y(), GlobalVarContainer::HEADER_HEIGHT);
        QCOMPARE(GlobalVarContainer::INTERFACE_HEIGHT, h - GlobalVarContainer::HEADER_HEIGHT - GlobalVarContainer::FOOTER_HEIGHT);

        // Menu button at the right edge, centred on the bar; logo 10 from the left.
        DisplayObject *button = header->part("btn_menu");
        QCOMPARE(button->x() + button->width(), qreal(w));
        QVERIFY(std::abs(button->y() + button->height() / 2 - header->BH() / 2) < 0.01);
        QCOMPARE(header->part("logo")->x(), 10.0);
        QVERIFY(header->part("logo")->x() + header->part("logo")->width() + 40 <= button->x());

        // The rule lines at the bottom of the bar and of the header, across the stage.
        QCOMPARE(header->barRule()->y(), header->BH());
        QCOMPARE(header->headerRule()->y(), header->dropY() - 1);
        QCOMPARE(header->barRule()->width(), qreal(w));

        // In the sub-header's own units the date ends 20 from the right and the name 40 left of it.
        auto *name = header->subHeader()->textPart("name_txt");
        auto *date = header->subHeader()->textPart("date_txt");
        QVERIFY(std::abs(date->x() + date->width() - 580) < 0.01);
        QVERIFY(std::abs(name->x() + name->width() - (date->x() - 40)) < 0.01);

        // Parked: the menu's bottom meets the bottom of the header, half the stage wide at most,
        // against the right edge.
        DropMenu *menu = header->dropMenu();
        QVERIFY(!menu->isVisible());
        QCOMPARE(menu->y() + menu->height(), header->dropY());
        QCOMPARE(menu->x() + menu->width(), qreal(w));
        QVERIFY(menu->width() <= w / 2.0 + 0.01);
        QVERIFY(s.main->childIndex(header) > s.main->childIndex(s.mainInterface()));

        // Open: every row lies inside the stage (on a low window the menu is made smaller).
        QVERIFY(s.openMenu());
        QCOMPARE(menu->y(), header->dropY());
        QVERIFY(menu->y() + menu->height() <= h - GlobalVarContainer::FOOTER_HEIGHT + 0.01);
        QCOMPARE(ScenePath::partsOutsideStage(s.stage.get(), header), QStringList());
        for (const HeaderMenu::Row &row : HeaderMenu::kRows)
            QVERIFY2(ScenePath::findText(s.stage.get(), row.title), row.title);
        if (w != 600) {
            const QImage shot = s.stage->grab().toImage();
            QVERIFY(shot.save(galleryFile(QStringLiteral("header_menu_open_%1x%2.png").arg(w).arg(h))));
        }

        // A resize re-lays the header for the new width and parks the menu.
        s.stage->resize(w / 2, h);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, w / 2.0);
        QCOMPARE(header->SC(), w / 2 / 600.0);
        QCOMPARE(GlobalVarContainer::HEADER_HEIGHT, std::round(header->BH() + header->subHeader()->height()));
        QCOMPARE(menu->y() + menu->height(), header->dropY());
        QCOMPARE(menu->x() + menu->width(), w / 2.0);
        QVERIFY(!header->menuOpen());
    }

    void narrowStageShrinksTheLogo()
    {
        ShellScene s;
        QVERIFY(s.start(600, 900));
        s.stage->resize(60, 900);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, 60.0);
        Header *header = s.header();
        DisplayObject *logo = header->part("logo");
        DisplayObject *button = header->part("btn_menu");
        QVERIFY(logo->scale() < header->SC());
        QVERIFY(std::abs(logo->x() + logo->width() - (button->x() - 40)) < 0.01);
    }

    void menuSlidesAndWaitsForTheFirstForecast()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900, {}, true));
        Header *header = s.header();
        DropMenu *menu = header->dropMenu();
        QVERIFY(!GlobalVarContainer::INIT_LOADED);

        // The button opens the menu before the forecast is in; a second press while it slides
        // down restarts the slide down; a press while open slides it up.
        // The slides run on a test-held clock: "150 ms into the slide" is exactly that.
        {
            AnimationClock clock;
            QVERIFY(SceneInput::tap(s.stage.get(), "Header_Base/btn_menu"));
            QVERIFY(AnimationClock::waitUntilRunning(menu));
            clock.advance(150);
            QVERIFY(Tween::isTweening(menu, "y"));
            const qreal partWay = menu->y();
            QVERIFY(partWay > header->parkedY() && partWay < header->dropY());
            QVERIFY(SceneInput::tap(s.stage.get(), "Header_Base/btn_menu"));
            QVERIFY(AnimationClock::waitUntilRunning(menu));
            clock.advance(50);
            QVERIFY(Tween::isTweening(menu, "y"));
            QVERIFY(menu->y() >= partWay);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!Tween::isTweening(menu), 8000);
        QCOMPARE(menu->y(), header->dropY());

        // A choice before the forecast closes the menu and does nothing else.
        QVERIFY(SceneInput::tapText(s.stage.get(), "Reports & Charts"));
        QTRY_VERIFY_WITH_TIMEOUT(!Tween::isTweening(menu), 8000);
        QCOMPARE(menu->y(), header->parkedY());
        QVERIFY(!menu->isVisible());
        QVERIFY(!s.mainInterface()->CurrInterface());
        QVERIFY(ScenePath::find(s.stage.get(), "DailyInterface"));
        QVERIFY(s.logged("menu choices wait for the first forecast"));
        QCOMPARE(menu->SELECTED, 0); // back on the tab shown, so the row can be chosen later

        // The forecast comes in: the same row now acts.
        StandInHomeTab::releaseAll();
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "ReadingsInterface"));
        QCOMPARE(menu->SELECTED, 2);
        QTRY_VERIFY(!ScenePath::find(s.stage.get(), "DailyInterface"));
    }

    void everyRowUpToWhatItCalls()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        DropMenu *menu = s.header()->dropMenu();

        struct Tab { const char *row; const char *shows; int selected; };
        for (const Tab &t : {Tab{"Blog", "BlogModule", 1}, Tab{"Reports & Charts", "ReadingsInterface", 2},
                             Tab{"About", "AboutInterface", 4}, Tab{"Daily Forecast", "DailyInterface", 0}}) {
            QVERIFY2(s.chooseRow(t.row), t.row);
            QVERIFY2(SceneInput::waitForPart(s.stage.get(), t.shows, 8000), t.shows);
            QCOMPARE(menu->SELECTED, t.selected);
        }

        // The outside pages open from the settings in the system browser; each can be chosen
        // twice in a row, and the highlight stays with the tab shown.
        struct Page { const char *row; QString key; };
        const QString samples = GlobalVarContainer::IS_DROID ? Settings::PAGE_SAMPLE_REPORTS_ANDROID : Settings::PAGE_SAMPLE_REPORTS;
        for (const Page &p : {Page{"Resources", Settings::PAGE_RESOURCES}, Page{"Help", Settings::PAGE_HELP},
                              Page{"View Sample Reports", samples}}) {
            for (int time = 1; time <= 2; ++time) {
                SystemBrowser::resetRequests();
                QVERIFY2(s.chooseRow(p.row), p.row);
                QCOMPARE(SystemBrowser::requestCount(), 1);
                QCOMPARE(SystemBrowser::lastRequest().toString(), Settings::value(p.key));
                QCOMPARE(menu->SELECTED, 0);
            }
        }
        QVERIFY(Settings::value(samples).endsWith(GlobalVarContainer::IS_DROID ? "numerology-readings-samples-android.html"
                                                                               : "numerology-readings-samples-iphone.html"));
        QVERIFY(Settings::value(Settings::PAGE_RESOURCES).endsWith("numerology-resources.html"));
        QVERIFY(Settings::value(Settings::PAGE_HELP).endsWith("corvane-helpfile.html"));

        // A tab whose screen is not built opens nothing: the list stays shown and highlighted,
        // and the row can be chosen again. (The about tab is built; a maker that makes nothing
        // stands for a screen that is not.)
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "ReadingsInterface"));
        MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::About, [] { return ScreenHandle(); });
        for (int time = 1; time <= 2; ++time) {
            QVERIFY(s.chooseRow("About"));
            QVERIFY(s.logged("AboutInterface is not built yet; nothing opens"));
            QCOMPARE(menu->SELECTED, 2);
            QVERIFY(ScenePath::find(s.stage.get(), "ReadingsInterface"));
            DebugLog::clear();
        }

        // Account settings open above the header; their close returns to the home tab with
        // "Daily Forecast" highlighted.
        QVERIFY(s.chooseRow("Blog"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "BlogModule"));
        QVERIFY(s.chooseRow("Account"));
        DisplayObject *account = SceneInput::waitForPart(s.stage.get(), "AccountInterface");
        QVERIFY(account);
        QVERIFY(s.main->childIndex(account) > s.main->childIndex(s.header()));
        QVERIFY(SceneInput::tap(s.stage.get(), "AccountInterface/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "AccountInterface"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "DailyInterface"));
        QTRY_VERIFY(!ScenePath::find(s.stage.get(), "BlogModule"));
        QCOMPARE(menu->SELECTED, 0);
    }

    void switchAndLogoutRebuildTheHeader()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        QPointer<MainInterface> first = s.mainInterface();

        // Switch: the main interface goes; the header keeps its line until the next person.
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(s.chooseRow("Switch/Add User"));
        QTRY_VERIFY(!first);
        QCOMPARE(s.text("Sub_Header/name_txt"), QString("ANN MARIE STONE"));
        QVERIFY(s.makeCurrent(1));
        QCOMPARE(s.text("Sub_Header/name_txt"), QString("BO LIND"));
        QCOMPARE(s.text("Sub_Header/date_txt"), GlobalVarContainer::USER->BIRTHDAY_STRING.toUpper());
        QVERIFY(s.text("Sub_Header/date_txt").startsWith("NOVEMBER "));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 0);
        QVERIFY(s.mainInterface() && s.mainInterface() != first);
        QCOMPARE(GlobalVarContainer::MAIN_INTERFACE.data(), s.mainInterface());

        // Log out: the main interface goes; the next person gets a new one and a new line.
        QPointer<MainInterface> second = s.mainInterface();
        QTRY_VERIFY(second->blogModule());
        QVERIFY(s.chooseRow("Log Out"));
        QTRY_VERIFY(!second);
        QVERIFY(s.makeCurrent(0));
        QCOMPARE(s.text("Sub_Header/name_txt"), QString("ANN MARIE STONE"));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 0);
        QVERIFY(ScenePath::find(s.stage.get(), "DailyInterface"));
    }
};

QTEST_MAIN(TestHeader)
#include "tst_header.moc"
