// The numbers summary and the login bar: the values of both views for a known person and the
// period and pinnacle ages for the life paths that matter, as tables without a scene; then the
// summary opened through Main::OnShowNumbers in a real scene (view switch twice, close) and the
// login bar on a fixed clock, with pictures at a phone and a desktop size.
#include "LoginPanel.h"
#include "Main.h"
#include "MemoryKeyStore.h"
#include "NumbersScreen.h"
#include "ScreenTestStage.h"
#include "TextField.h"
#include "User.h"

#include <QTemporaryDir>

namespace {

// User::Create also makes the person it builds the current one: the scene test drops the returned
// pointer and still gets this person's summary. The three names go unchanged into both the plain
// and the c-prefixed fields, so the two sets never differ in these tests. dob is month/day/year
// with leading zeros.
std::shared_ptr<User> person(const QString &first, const QString &middle, const QString &last, const QString &dob, int gender = 1)
{
    return User::Create(PersonRecord{{"id", 5}, {"user_name", "mary"}, {"gender", gender}, {"dob", dob},
                                     {"first_name", first}, {"middle_name", middle}, {"last_name", last},
                                     {"cfirst_name", first}, {"cmiddle_name", middle}, {"clast_name", last}});
}

// Takes the first entry with this part name. A missing part gives a marker text that names it, not
// an empty string; otherwise an absent part would pass where the expected value is empty, as it is
// for sun_txt.
QString valueOf(const QList<QPair<QString, QString>> &values, const QString &part)
{
    for (const auto &v : values)
        if (v.first == part)
            return v.second;
    return QStringLiteral("<no %1>").arg(part);
}

// A folder that could not be made shows up as a failed save, so callers check only the returned
// value. The name has to differ per stage size, or the second data row overwrites the first one's
// picture.
bool savePicture(Stage *stage, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/account");
    QDir().mkpath(dir);
    // The grab draws the scene as it stands now.
    return stage->viewport()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestNumbersScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { GlobalVarContainer::Reset(); }

    void summaryOfMaryAnnONeil_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("value");
        // The birthday rows can be worked out from 07/14/1985: month 7, day 14 gives 5, year 1985
        // gives 23 and then 5, so the period numbers are 7, 5, 5 and their sum is 17/8. Pinnacles:
        // 7+5 is 12, so 3; 5+5 is 10, so 1; 3+1 is 4; 7+5 gives 3 again. Challenges are
        // differences: 7-5 is 2, 5-5 is 0, 2-0 is 2, 7-5 is 2. The first age span ends at 36-8,
        // which is 28.
        const QList<std::tuple<int, const char *, const char *>> rows = {
            {1, "lpNum_txt", "17/8"},
            {1, "percyc1_txt", "7"}, {1, "percyc2_txt", "5"}, {1, "percyc3_txt", "5"},
            {1, "percycage1_txt", "0-28"}, {1, "percycage2_txt", "29-55"}, {1, "percycage3_txt", "56+"},
            {1, "pincyc1_txt", "3"}, {1, "pincyc2_txt", "1"}, {1, "pincyc3_txt", "4"}, {1, "pincyc4_txt", "3"},
            {1, "pincycage1_txt", "0-28"}, {1, "pincycage2_txt", "29-37"}, {1, "pincycage3_txt", "38-46"}, {1, "pincycage4_txt", "47+"},
            {1, "chal1_txt", "2"}, {1, "chal2_txt", "0"}, {1, "chal3_txt", "2"}, {1, "chal4_txt", "2"},
            {1, "full_txt", "Mary Ann O'Neil"},
            {1, "sun_txt", ""},
            {2, "exp_txt", "15/6"}, {2, "hd_txt", "11/2"}, {2, "pers_txt", "13/4"},
            {2, "karmic_num_txt", "2,8"}, {2, "cornerstone_num_txt", "M"},
        };
        for (const auto &[frame, part, value] : rows)
            QTest::addRow("%d %s", frame, part) << frame << QString(part) << QString(value);
    }
    void summaryOfMaryAnnONeil()
    {
        QFETCH(int, frame);
        QFETCH(QString, part);
        QFETCH(QString, value);
        const auto mary = person("Mary", "Ann", "O'Neil", "07/14/1985");
        QString shown = valueOf(NumbersScreen::ViewValues(*mary, frame), part);
        if (part == "full_txt")
            shown = shown.trimmed();
        QCOMPARE(shown, value);
    }

    void everyPartOfBothViewsIsFilled()
    {
        const auto mary = person("Mary", "Ann", "O'Neil", "07/14/1985");
        // The size counts entries, not filled texts: sun_txt is in the first view's list with an
        // empty value and is one of the 28.
        QCOMPARE(NumbersScreen::ViewValues(*mary, 1).size(), 10 + 4 + 6 + 8);
        QCOMPARE(NumbersScreen::ViewValues(*mary, 2).size(), 16);
    }

    // The first span ends at 36 minus the reduced life path, for periods and pinnacles alike. The
    // second period then covers 27 years, the second and third pinnacles 9 each, and the last span
    // is open. Life path 9: 36-9 is 27, so 0-27, then 28-54 and 55+, or 28-36, 37-45 and 46+.
    void agesByLifePath_data()
    {
        QTest::addColumn<double>("lifePath");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("pinnacles");
        QTest::newRow("9") << 9.0 << QStringList{"0-27", "28-54", "55+"} << QStringList{"0-27", "28-36", "37-45", "46+"};
        QTest::newRow("11 as 2") << 11.0 << QStringList{"0-34", "35-61", "62+"} << QStringList{"0-34", "35-43", "44-52", "53+"};
        QTest::newRow("2") << 2.0 << QStringList{"0-34", "35-61", "62+"} << QStringList{"0-34", "35-43", "44-52", "53+"};
        // The digits are added just once: 19 gives 10 and not 1, so the first span ends at 26. A
        // full reduction would give 35.
        QTest::newRow("19 as 10") << 19.0 << QStringList{"0-26", "27-53", "54+"} << QStringList{"0-26", "27-35", "36-44", "45+"};
        QTest::newRow("22 as 4") << 22.0 << QStringList{"0-32", "33-59", "60+"} << QStringList{"0-32", "33-41", "42-50", "51+"};
        // Without a life path the lists keep their lengths of three and four, with empty texts, so
        // reading them by index still finds an entry.
        QTest::newRow("not a number") << std::nan("") << QStringList{"", "", ""} << QStringList{"", "", "", ""};
    }
    void agesByLifePath()
    {
        QFETCH(double, lifePath);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, pinnacles);
        QCOMPARE(NumbersScreen::PeriodAges(lifePath), periods);
        QCOMPARE(NumbersScreen::PinnacleAges(lifePath), pinnacles);
    }

    // 1950 gives 15 and then 6, and 6 + 7 + 6 is 19. LIFEPATH_VALUE keeps the 19 unreduced, while
    // the ages are counted from 10.
    void aPersonBornOn06071950HasTheAgesOfLifePath19()
    {
        const auto p = person("Ada", "", "Stone", "06/07/1950");
        QCOMPARE(p->LIFEPATH_VALUE, 19.0);
        const auto values = NumbersScreen::ViewValues(*p, 1);
        QCOMPARE(valueOf(values, "percycage1_txt"), QString("0-26"));
        QCOMPARE(valueOf(values, "percycage2_txt"), QString("27-53"));
        QCOMPARE(valueOf(values, "percycage3_txt"), QString("54+"));
    }

    void loginPanelDateOnAFixedClock()
    {
        QCOMPARE(LoginPanel::TitleText(NumerologyClock::OnDay(QDate(2026, 3, 5))),
                 QString("3/5/2026<br/><br/>Currently logged in as:"));
        QCOMPARE(LoginPanel::TitleText(NumerologyClock::OnDay(QDate(2026, 12, 25))),
                 QString("12/25/2026<br/><br/>Currently logged in as:"));
    }

    void summaryThroughMainInARealScene_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
    }
    void summaryThroughMainInARealScene()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QTemporaryDir storage;
        // Set before Main exists, so that the start-up works in this empty folder and does not
        // find the data of an earlier run.
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
        ServiceProcess service;
        QVERIFY(service.start());
        service.useForClient();
        Stage stage;
        stage.resize(w, h);
        MemoryKeyStore keys; // not the machine's protected store
        auto *main = new Main(&stage);
        main->setKeyStore(&keys);
        stage.show();
        // Once the start-up has reached its first screen (a fresh storage: the licence agreement),
        // nothing else comes up over the summary.
        QVERIFY(SceneInput::waitFor([&] { return main->initialised() && main->cover() && (main->eula() || main->welcomeScreen()); }, 20000));
        // Called for its effect on the current user: OnShowNumbers takes no argument and shows
        // that person.
        person("Mary", "Ann", "O'Neil", "07/14/1985");
        main->OnShowNumbers();
        auto *screen = qobject_cast<NumbersScreen *>(main->numbersScreen());
        QVERIFY(screen);
        QCOMPARE(screen->parentObject(), static_cast<DisplayObject *>(main));
        QVERIFY(main->childIndex(main->cover()) == main->childIndex(screen) - 1);
        QVERIFY(main->cover()->isVisible());
        const QRectF box = screen->boundsIn(nullptr);
        QVERIFY(qAbs(box.center().x() - w / 2.0) <= 1 && qAbs(box.center().y() - h / 2.0) <= 1);
        QVERIFY(ScenePath::findText(&stage, "17/8"));
        QVERIFY(ScenePath::findText(&stage, "Core Name Numbers"));
        QVERIFY(ScenePath::partsOutsideStage(&stage, screen).isEmpty());
        QVERIFY2(ScenePath::overlappingButtons(&stage, screen).isEmpty(), qPrintable(ScenePath::overlappingButtons(&stage, screen).join(", ")));
        QVERIFY(savePicture(&stage, QStringLiteral("numbers_chart_%1x%2").arg(w).arg(h)));

        // The switch twice: core name numbers, then the birthday chart again.
        QVERIFY(SceneInput::tapText(&stage, "Core Name Numbers"));
        QCOMPARE(screen->currentFrame(), 2);
        QVERIFY(ScenePath::findText(&stage, "15/6"));
        QVERIFY(ScenePath::findText(&stage, "Birthday Chart"));
        const BtnBasic *sw = screen->switchButton();
        // The title has just changed from Core Name Numbers to Birthday Chart, and the width may
        // change with it; the right edge must still end 30 units before the close button.
        QCOMPARE(sw->x() + sw->width(), screen->closeButton()->x() - 30);
        QVERIFY(ScenePath::partsOutsideStage(&stage, screen).isEmpty());
        QVERIFY(savePicture(&stage, QStringLiteral("numbers_core_%1x%2").arg(w).arg(h)));
        QVERIFY(SceneInput::tap(&stage, "Numbers_Screen/btn_switch"));
        QCOMPARE(screen->currentFrame(), 1);
        QCOMPARE(screen->switchButton()->titleField()->text(), QString("Core Name Numbers"));
        QVERIFY(ScenePath::findText(&stage, "17/8"));

        QVERIFY(SceneInput::tapText(&stage, "close"));
        // Main forgets the screen at once, but the part may leave the scene later, so that is
        // waited for.
        QVERIFY(!main->numbersScreen());
        QVERIFY(SceneInput::waitFor([&] { return !ScenePath::find(&stage, "Numbers_Screen"); }));

        // The login bar over the same stage; SWITCH USER leads to Main's person switch.
        auto *bar = new LoginPanel(0, main, NumerologyClock::OnDay(QDate(2026, 3, 5)));
        main->bringToTop(bar);
        QVERIFY(ScenePath::findText(&stage, "Mary O'Neil"));
        QVERIFY(ScenePath::partsOutsideStage(&stage, bar).isEmpty());
        QVERIFY2(ScenePath::overlappingButtons(&stage, bar).isEmpty(), qPrintable(ScenePath::overlappingButtons(&stage, bar).join(", ")));
        QVERIFY(savePicture(&stage, QStringLiteral("loginpanel_%1x%2").arg(w).arg(h)));
        QVERIFY(SceneInput::tapText(&stage, "SWITCH USER"));
        QVERIFY(SceneInput::waitForPart(&stage, "SelectUser_Screen"));
        // Both buttons are switched off after the choice, so a second tap cannot start a logout or
        // another switch while the person list is up.
        QVERIFY(!bar->switchButton()->buttonMode() && !bar->logoutButton()->buttonMode());
        // keys was declared after stage and is destroyed before it, so Main has to go here, while
        // the key store it was given still exists.
        delete main;
    }
};

QTEST_MAIN(TestNumbersScreen)
#include "tst_numbersscreen.moc"
