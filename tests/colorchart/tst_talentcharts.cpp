// The talent bar charts on their layout assets, read back by part: bar lengths against the
// scale, rows 30 apart below the title, a second drawing that replaces the first, the group
// titles, and the comparison chart's person frames and lengths. The drawn charts are also
// saved as pictures under gallery/talents/ to look at.
#include "PieceFixture.h"
#include "TalentChart.h"
#include "TalentCompatibilityChart.h"
#include "TalentScoring.h"

#include <QDir>
#include <QtTest>

namespace {

// The group number selects the chart's title and perc is a fraction, not a percentage out of 100.
TalentItem item(const QString &title, int group, double perc)
{
    TalentItem t;
    t.title = title;
    t.group = group;
    t.perc = perc;
    return t;
}

// The length is read from the mask that cuts the bar. A missing bar or mask gives -1, which can't
// be confused with the genuine length 0 of an item that scored nothing.
qreal barLength(DisplayObject *bar)
{
    DisplayObject *mask = bar ? bar->findPart("bMask") : nullptr;
    return mask ? mask->width() : -1;
}

// Falls back to the current folder when the build variable is unset. mkpath also succeeds on a
// folder that already exists, so each test can call this freely.
QString gallery()
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath()) + "/gallery/talents";
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class TestTalentCharts : public QObject
{
    Q_OBJECT

private slots:
    void lengthsAndRows();
    void redrawReplacesBars();
    void groupTitles_data();
    void groupTitles();
    void emptyGroupShowsItsTitle();
    void comparison();
};

void TestTalentCharts::lengthsAndRows()
{
    // The constructor argument is the score that fills the whole 280 units: 0.8 / 0.8 * 280 = 280,
    // and 0.4 / 0.8 * 280 = 140. A score of 0 still gets its row, with length 0.
    TalentChart chart(0.8);
    chart.LoadChart({item("Leadership", 1, 0.8), item("Courage", 1, 0.4), item("Tiny", 1, 0)});
    QCOMPARE(PieceFixture::textOf(&chart, "title_txt"), QStringLiteral("Individualism and Initiative"));
    QCOMPARE(chart.barArray.size(), 3);
    QCOMPARE(barLength(chart.barArray.at(0)), 280.0);
    QCOMPARE(barLength(chart.barArray.at(1)), 140.0);
    QCOMPARE(barLength(chart.barArray.at(2)), 0.0);
    QCOMPARE(PieceFixture::textOf(chart.barArray.at(1), "title_txt"), QStringLiteral("Courage"));
    const TextField *title = chart.textPart("title_txt");
    // The first row starts 10 units below the title's lower edge, so it moves with the title's
    // height.
    const qreal top = title->y() + title->height() + 10;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.barArray.at(i)->y(), top + i * 30);
    QCOMPARE(chart.barArray.at(0)->findPart("bar")->currentFrame(), 1);
    // The bar is cut by its mask: its drawn width is the length.
    DisplayObject *bar = chart.barArray.at(1)->findPart("bar");
    QCOMPARE(bar->mapRectToParent(bar->boundingRect()).width(), 140.0);
    // Label right edge stays 10 units left of the bar, whatever its length.
    DisplayObject *label = chart.barArray.at(0)->findPart("title_txt");
    // This bar is from the second row and the label from the first. Each is measured within its
    // own row, so the comparison relies on bars starting at the same x in all rows.
    const qreal barLeft = bar->mapRectToParent(bar->boundingRect()).left();
    QVERIFY2(qAbs(label->x() + label->width() - (barLeft - 10)) < 3, qPrintable(QString::number(label->x() + label->width()) + " " + QString::number(barLeft)));
    chart.renderToImage(1.5, Qt::white).save(gallery() + "/chart_group1.png");
}

void TestTalentCharts::redrawReplacesBars()
{
    TalentChart chart(1.0);
    // Seven bars are followed by three, so leftovers of the first drawing would show up in the
    // count.
    QList<TalentItem> seven;
    for (int i = 0; i < 7; ++i)
        seven << item(QStringLiteral("Item %1").arg(i), 2, 0.1 * (i + 1));
    chart.LoadChart(seven);
    QCOMPARE(chart.barArray.size(), 7);
    chart.LoadChart({item("A", 3, 0.5), item("B", 3, 0.25), item("C", 3, 1.0)});
    // Objects released with deleteLater stay children until their delete event is handled, and the
    // test does not return to an event loop by itself. Sending those events here lets the count
    // below see just the live bars.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(chart.barArray.size(), 3);
    int bars = 0;
    // The chart has other children, such as the title, so bars are told by their name prefix; the
    // comparison adds 1 or 0.
    for (DisplayObject *c : chart.children())
        bars += c->objectName().startsWith("bar_");
    QCOMPARE(bars, 3);
    QCOMPARE(PieceFixture::textOf(&chart, "title_txt"), QStringLiteral("Your Inner Self"));
    QCOMPARE(barLength(chart.barArray.at(2)), 280.0);
    QCOMPARE(barLength(chart.barArray.at(1)), 70.0);
}

void TestTalentCharts::groupTitles_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << 1 << "Individualism and Initiative";
    QTest::newRow("10") << 10 << "Your Ability to Preserve and Reach Goals";
    QTest::newRow("16") << 16 << "Sales, Advertising, and Public Relations";
    QTest::newRow("18") << 18 << "Agriculture and Gardening";
}

void TestTalentCharts::groupTitles()
{
    QFETCH(int, group);
    QFETCH(QString, title);
    TalentChart chart(1);
    // The group is taken from the item itself, as no second argument is given.
    chart.LoadChart({item("x", group, 0.5)});
    QCOMPARE(PieceFixture::textOf(&chart, "title_txt"), title);
    QCOMPARE(TalentChart::groupsArray().size(), 18);
}

void TestTalentCharts::emptyGroupShowsItsTitle()
{
    TalentChart chart(1);
    chart.LoadChart({item("x", 4, 0.5)});
    // An empty list holds no item to read the group from, so it is passed separately. Drawing
    // group 4 first proves that the old bar and title are both replaced.
    chart.LoadChart({}, 12);
    QCOMPARE(chart.barArray.size(), 0);
    QCOMPARE(PieceFixture::textOf(&chart, "title_txt"), QStringLiteral("Business and Management"));
}

void TestTalentCharts::comparison()
{
    QList<std::shared_ptr<User>> people;
    for (const char *first : {"Ann", "Bob", "Cleo"})
        people << PersonFixture::build(PersonFixture::record(first, "Q", "Stone", "03/05/1980"), true);
    TalentCompatibilityChart chart(1.0, people);
    // The bars exist as soon as the chart is built, one for each person, before any scores are
    // loaded.
    QCOMPARE(chart.barArray.size(), 3);
    // Scores are matched to people by position, so the list must follow the order given to the
    // constructor.
    chart.LoadChart({"Leadership", {0.5, 1.0, 0.25}});
    QCOMPARE(PieceFixture::textOf(&chart, "title_txt"), QStringLiteral("Leadership"));
    // A full bar is 500 units here, not 280: 0.5 * 500 = 250 and 0.25 * 500 = 125.
    const QList<qreal> lengths{250, 500, 125};
    for (int i = 0; i < 3; ++i) {
        DisplayObject *bar = chart.barArray.at(i);
        QCOMPARE(barLength(bar), lengths.at(i));
        // Frames count from 1, so the first person has frame 1 and the third has frame 3.
        QCOMPARE(bar->findPart("bar")->currentFrame(), i + 1);
        QCOMPARE(PieceFixture::textOf(bar, "title_txt"), people.at(i)->FULL_NAME_STRING);
    }
    QVERIFY(chart.barArray.at(1)->y() - chart.barArray.at(0)->y() == 30);
    chart.renderToImage(1.5, Qt::white).save(gallery() + "/chart_comparison.png");
    // The next item on the same chart: new lengths, the same bars.
    chart.LoadChart({"Courage", {1.0, 0.0, 0.5}});
    QCOMPARE(barLength(chart.barArray.at(0)), 500.0);
    // A bar that was full at 500 must shrink to 0, which shows that nothing of the earlier length
    // is kept.
    QCOMPARE(barLength(chart.barArray.at(1)), 0.0);
    QCOMPARE(barLength(chart.barArray.at(2)), 250.0);
}

QTEST_MAIN(TestTalentCharts)
#include "tst_talentcharts.moc"
