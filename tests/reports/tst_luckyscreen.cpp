// The lucky-numbers screen in a real scene on the real Main, against the real service behind a
// recording relay: the two reading sets asked for in order (65, then 64), the rows read back by
// name, a pressed number's reading, a chosen day's row, resizes down to a tiny window, and the
// service gone; pictures at phone and desktop sizes.
#include "LuckyNumberModule.h"
#include "LuckyNumbers.h"
#include "PersonalCycles.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"

#include <QTextDocumentFragment>

namespace {

// Expected rows and captions below hold for this day alone. Noon keeps the moment well away from a
// change of date.
const QDateTime kMoment(QDate(2026, 3, 5), QTime(12, 0));

// Reads the squares name_0, name_1 and so on until one is not found. The result thus also proves
// the row's length, and a row that was not built comes back as an empty list.
QStringList row(Stage *stage, const QString &name)
{
    QStringList out;
    for (int i = 0;; ++i) {
        DisplayObject *t = ScenePath::find(stage, QStringLiteral("Lucky_Number_Module/rows/%1_%2/title_txt").arg(name).arg(i));
        if (!t)
            return out;
        out << ScenePath::textOf(t);
    }
}

QString shownText(Stage *stage, const char *part)
{
    auto *t = qobject_cast<TextField *>(ScenePath::find(stage, QStringLiteral("Lucky_Number_Module/") + part));
    return t ? t->htmlText() : QString();
}

// Holds the fixed clock for as long as a test runs. A failing check returns from the test at once,
// and the destructor still puts the default clock back for the next test. The host is declared
// after the run, so it is destroyed first.
struct LuckyRun
{
    ProfileScreenRun run;
    ReadingScreenHost<LuckyNumberModule> host;
    LuckyRun() { NumerologyClock::SetDefault(NumerologyClock::Fixed(kMoment)); }
    ~LuckyRun() { NumerologyClock::ResetDefault(); }
    // The order counts: the cycles are written onto the current user, so the person has to be set
    // before them. On false the caller prints the service's output.
    bool start(int w, int h)
    {
        if (!run.start(w, h))
            return false;
        ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
        // What the home tab stores for the person when it becomes current.
        PersonalCycles(NumerologyClock::Fixed(kMoment)).StoreTodaysCycles(*GlobalVarContainer::USER);
        // Forgets the requests recorded so far, so that the counts in the tests cover what the
        // opened screen sends.
        run.proxy.clear();
        return true;
    }
};

} // namespace

class TestLuckyScreen : public QObject
{
    Q_OBJECT

private slots:
    void rowsPressAndDay_data();
    void rowsPressAndDay();
    void tinyWindow();
    void serviceGone();
};

void TestLuckyScreen::rowsPressAndDay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1080x1920") << QSize(1080, 1920);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

void TestLuckyScreen::rowsPressAndDay()
{
    QFETCH(QSize, size);
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    LuckyRun lucky;
    QVERIFY2(lucky.start(size.width(), size.height()), lucky.run.service.output().constData());
    Stage *stage = lucky.run.stage.get();
    LuckyNumberModule *s = lucky.host.open(lucky.run.main.get());
    // The rows and readings arrive after the service has answered, so nothing on the screen is
    // checked before filled() is true.
    QVERIFY(QTest::qWaitFor([&] { return s->filled(); }, 20000));
    const auto posts = lucky.run.proxy.posts("profile_builder.php");
    QCOMPARE(posts.size(), 2);
    QCOMPARE(posts[0].fields.value("ui"), QStringLiteral("getallprofile"));
    // The order of the two sets is part of the check: 65 is asked for first, then 64.
    QCOMPARE(posts[0].fields.value("ref"), QStringLiteral("65"));
    QCOMPARE(posts[1].fields.value("ref"), QStringLiteral("64"));

    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/header/title_txt")), QStringLiteral("LUCKY NUMBERS"));
    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/rows/year_txt")), QStringLiteral("Lucky Numbers for 2026"));
    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/rows/daily_txt")), QStringLiteral("Lucky Numbers for 3/5/2026"));
    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/rows/name_txt")), QStringLiteral("Lifetime Lucky Numbers for tester"));
    // These are the rows that tst_luckynumbers.cpp expects from the calculation for the same
    // person and day; here they are read back from the scene.
    QCOMPARE(row(stage, "lifetime"), QStringList({"1", "19", "20", "18", "9", "7", "2"}));
    QCOMPARE(row(stage, "yearly"), QStringList({"5", "14", "18", "19"}));
    QCOMPARE(row(stage, "daily"), QStringList({"8", "17", "4", "22"}));
    // The single digit 1 stands on frame 2 of its box and the 19 beside it on frame 1. The presses
    // further down show the same split: 5 brings up a reading, 14 does not.
    QCOMPARE(ScenePath::find(stage, "Lucky_Number_Module/rows/lifetime_0/box")->currentFrame(), 2);
    QCOMPARE(ScenePath::find(stage, "Lucky_Number_Module/rows/lifetime_1/box")->currentFrame(), 1);
    const auto intro = GlobalVarContainer::ALL_CHAPTERS.value(88);
    QVERIFY(intro);
    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/desctitle_txt")), intro->Title);
    auto *desc = qobject_cast<TextField *>(ScenePath::find(stage, "Lucky_Number_Module/desc_holder/desc_txt"));
    QVERIFY(desc);
    // The introduction is HTML and the field returns plain text, so the expected string goes
    // through the same conversion before the two are compared.
    QCOMPARE(desc->text(), QTextDocumentFragment::fromHtml(intro->Desc).toPlainText());
    QVERIFY(saveShot(stage, "lucky_" + tag, "yearly"));

    // Pressing the first yearly number shows reading 5 of set 65, read by position.
    QDomDocument doc;
    // Asks the service directly for set 65, so the expected text comes from the same data the
    // screen was given and no reading has to be written into the test.
    doc.setContent(lucky.run.service.post("profile_builder.php", {{"ui", "getallprofile"}, {"ref", "65"}}).body);
    QList<QDomElement> items;
    for (QDomElement e = doc.documentElement().firstChildElement("data").firstChildElement("item"); !e.isNull(); e = e.nextSiblingElement("item"))
        items << e;
    // The first yearly number is 5, hence position 5 in the sorted list.
    const QString expected = LuckyNumbers::ReadingAt(LuckyNumbers::ReadingList(items), 5);
    // ReadingAt answers an empty string when the position does not exist. Without this check an
    // empty expectation would match an empty reading box and the press would prove nothing.
    QVERIFY(!expected.isEmpty());
    QVERIFY(SceneInput::tap(stage, "Lucky_Number_Module/rows/yearly_0"));
    auto *report = qobject_cast<TextField *>(ScenePath::find(stage, "Lucky_Number_Module/report_txt"));
    QVERIFY(report);
    QCOMPARE(report->text(), QTextDocumentFragment::fromHtml(expected).toPlainText());
    // A plain number does nothing.
    QVERIFY(SceneInput::tap(stage, "Lucky_Number_Module/rows/yearly_1"));
    // The reading of the 5 must still be there after the tap on 14.
    QCOMPARE(report->text(), QTextDocumentFragment::fromHtml(expected).toPlainText());
    QVERIFY(saveShot(stage, "lucky_pressed_" + tag, "yearly"));

    // Choosing 29 December 2026 rebuilds only the daily row.
    for (int i = 0; i < 9; ++i)
        QVERIFY(SceneInput::tap(stage, "Lucky_Number_Module/rows/DatePicker/btn_next"));
    // Nine steps forward lead from March to December. The cell is looked up by its date, so the
    // test does not depend on where the 29th falls in the grid.
    DisplayObject *cell = s->picker()->dayCell("12/29/2026");
    QVERIFY(cell);
    SceneInput::tapAt(stage, ScenePath::centre(cell));
    QCOMPARE(ScenePath::textOf(ScenePath::find(stage, "Lucky_Number_Module/rows/daily_txt")), QStringLiteral("Lucky Numbers for 12/29/2026"));
    // From the year's 14: 14 + 12 = 26, and 26 + 11 for day 29 = 37, each shown after its reduced
    // digit.
    QCOMPARE(row(stage, "daily"), QStringList({"8", "26", "1", "37"}));
    QCOMPARE(row(stage, "lifetime"), QStringList({"1", "19", "20", "18", "9", "7", "2"}));
    // A new day leaves the reading of the pressed number in place.
    QCOMPARE(report->text(), QTextDocumentFragment::fromHtml(expected).toPlainText());

    // Resized: the reading box follows the rule, inside the stage.
    const QSize other = size.width() == 1080 ? QSize(1280, 800) : QSize(1080, 1920);
    // Switches to the other of the two sizes, so both directions, tall to wide and wide to tall,
    // are covered by the two data rows.
    QVERIFY(ScreenWaits::resizeStage(stage, other));
    const QRectF box = ScenePath::find(stage, "Lucky_Number_Module/report_box")->boundsIn(nullptr);
    QVERIFY2(box.right() <= other.width() + 2 && box.bottom() <= other.height() + 2, qPrintable(QString("%1 %2").arg(box.right()).arg(box.bottom())));
    // The width is 600 at most and otherwise what remains after 545: 1280 wide leaves 735, so 600;
    // 1080 wide leaves 535. The margin of 4 allows for what the drawn bounds add.
    QVERIFY(qAbs(box.width() - qMin<qreal>(600, other.width() - 545)) < 4);
    const QRectF rows = ScenePath::find(stage, "Lucky_Number_Module/rows")->boundsIn(nullptr);
    // The rows must end to the left of the box, or the two would overlap.
    QVERIFY(rows.right() <= box.left());
    QVERIFY(rows.bottom() <= other.height());
    QVERIFY(SceneInput::tap(stage, "Lucky_Number_Module/btn_close"));
    QCOMPARE(lucky.host.closes, 1);
    lucky.run.stop();
}

void TestLuckyScreen::tinyWindow()
{
    // Width and height stop at zero: 400 - 545 and 300 - 350 are both negative, and a negative
    // size must not reach the text field.
    QCOMPARE(LuckyNumberModule::ReadingBoxSize(400, 300, 350), QSizeF(0, 0));
    QCOMPARE(LuckyNumberModule::ReadingBoxSize(1280, 800, 360), QSizeF(600, 400));
    QCOMPARE(LuckyNumberModule::ReadingBoxSize(1080, 1920, 400), QSizeF(535, 1480));
    LuckyRun lucky;
    QVERIFY2(lucky.start(1080, 1920), lucky.run.service.output().constData());
    LuckyNumberModule *s = lucky.host.open(lucky.run.main.get());
    QVERIFY(QTest::qWaitFor([&] { return s->filled(); }, 20000));
    // The same case on the live screen: 420 is less than 545, so no width is left for the reading.
    QVERIFY(ScreenWaits::resizeStage(lucky.run.stage.get(), QSize(420, 300)));
    auto *report = qobject_cast<TextField *>(s->findPart("report_txt"));
    QVERIFY(report->width() >= 0 && report->height() >= 0);
    lucky.run.stop();
}

void TestLuckyScreen::serviceGone()
{
    LuckyRun lucky;
    QVERIFY2(lucky.start(1080, 1920), lucky.run.service.output().constData());
    ProfileScreenRun::quickRetries();
    // Stopped after start(), which needs the service, and before the screen opens, so that both
    // reading requests fail. quickRetries() comes first, so it is in force when they do.
    lucky.run.service.stop();
    LuckyNumberModule *s = lucky.host.open(lucky.run.main.get());
    // filled() must become true on failure too; otherwise the screen would wait for readings that
    // never come.
    QVERIFY(QTest::qWaitFor([&] { return s->filled(); }, 20000));
    // The numbers are worked out from the person and need no service, so the rows are complete,
    // and the message takes the place of the reading.
    QCOMPARE(row(lucky.run.stage.get(), "lifetime"), QStringList({"1", "19", "20", "18", "9", "7", "2"}));
    QCOMPARE(qobject_cast<TextField *>(s->findPart("report_txt"))->text(), LuckyNumberModule::SERVICE_UNREACHABLE);
    QVERIFY(saveShot(lucky.run.stage.get(), "lucky_unreachable_1080x1920", "yearly"));
    ProfileScreenRun::restoreRetries();
    lucky.run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestLuckyScreen)
#include "tst_luckyscreen.moc"
