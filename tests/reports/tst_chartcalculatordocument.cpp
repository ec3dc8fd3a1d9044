// The chart calculator's document without a scene, parsed back into rows of (label, value,
// shaded): labels as they stand, the ages of the pinnacles and periods, the personal years and
// months, transits and essence of the next two ages, the rows a missing middle name drops.
#include "ChartCalculatorDocument.h"
#include "PersonFixture.h"
#include "User.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// One table row as the tests compare it: the inner HTML of its first two cells, with entities and
// nested tags kept, and whether the row carried the grey background.
struct Row
{
    QString label;
    QString value;
    bool shaded;
};

// Collects the rows in document order, so the tests can address them by position. Only a bare tr
// tag or one with exactly the grey style matches, and since the dot stops at line ends, a row has
// to stand on one line. A change to the style text in the document has to be repeated here, or
// shaded rows drop out of the list and shift each index after them.
QList<Row> rowsOf(const QString &html)
{
    QList<Row> rows;
    static const QRegularExpression tr(QStringLiteral("<tr( style='background-color:#d4d3d3')?>(.*?)</tr>"));
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"));
    for (auto m = tr.globalMatch(html); m.hasNext();) {
        const auto row = m.next();
        QStringList cells;
        for (auto c = td.globalMatch(row.captured(2)); c.hasNext();)
            cells << c.next().captured(1);
        // A row with a single cell, such as a heading or a blank line, gets an empty value because
        // value(1) falls back to an empty string. The optional style group captures nothing for a
        // plain row, which makes it unshaded.
        rows.append({cells.value(0), cells.value(1), !row.captured(1).isEmpty()});
    }
    return rows;
}

// The clock stands at March 5, 2026, so ages and current cycles don't depend on the day the test
// runs. Someone born 07/14/1985 is still 40, because the birthday in July is yet to come.
std::shared_ptr<User> person(const QString &first, const QString &middle, const QString &last, const QString &dob)
{
    return User::Create(PersonFixture::record(first, middle, last, dob), false,
                        NumerologyClock::Fixed(QDate(2026, 3, 5)));
}

// The value of the first row labelled `label` after row `from`; "<none>" when there is none.
QString valueAfter(const QList<Row> &rows, const QString &label, int from = 0)
{
    for (int i = from; i < rows.size(); ++i) {
        if (rows[i].label == label)
            return rows[i].value;
    }
    // A marker instead of an empty string, so that a missing row can be told from a row whose
    // value is empty.
    return QStringLiteral("<none>");
}

// Finds the first row whose label begins with the text, or -1. The prefix match lets callers name
// a block by "For 2027" alone, whereas valueAfter needs the whole label. For labels that recur,
// such as the transits, this gives the summary table's row.
int indexOf(const QList<Row> &rows, const QString &label)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].label.startsWith(label))
            return i;
    }
    return -1;
}

} // namespace

// Each test builds its own person and document, so none depends on another having run. The slot
// ending in _data is not a test itself: Qt Test calls it to fill the table for the slot of the
// same name.
class TestChartCalculatorDocument : public QObject
{
    Q_OBJECT
private slots:
    void johnPaulSmith();
    void firstCycleEnd_data();
    void firstCycleEnd();
    void storedPersonalYear();
    void essenceKeptBare();
    void noMiddleName();
    void textSizeAndEscaping();
    void noNumbersWithoutABirthDate();
};

void TestChartCalculatorDocument::johnPaulSmith()
{
    const auto u = person("John", "Paul", "Smith", "07/14/1985");
    QCOMPARE(u->REAL_AGE, 40.0);
    // Month 7, day 14 as 5 and year 1985 as 23 and then 5 add up to 17, which reduces to 8. The
    // age ranges below start from this number.
    QCOMPARE(u->LIFEPATH_VALUE, 8.0);
    const QList<Row> rows = rowsOf(ChartCalculatorDocument::Build(*u, 2026, false));
    QCOMPARE(rows.at(0).label, QStringLiteral("<h1>SUMMARY </h1>"));
    QCOMPARE(rows.at(1).label, QStringLiteral("Name: &nbsp;John Paul Smith"));
    QCOMPARE(rows.at(3).label, QStringLiteral("Full Name at Birth: &nbsp;John Paul Smith"));
    QCOMPARE(rows.at(4).label, QStringLiteral("<br/>"));
    // The numbers' rows in order, with their shading.
    const QStringList labels = {"Life Path Number:", "Birthday Number:", "Your Expression:", "Minor Expression:",
        "Your Heart's Desire:", "Minor Heart's Desire:", "Personality:", "Maturity:",
        "Life Path/ Expression Bridge Number:", "Heart's Desire/ Personality Bridge:", "Planes of Expression:",
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Physical Number:", "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Mental Number:",
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Emotional Number:", "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Intuitive Number:",
        "Balance Number:", "Rational Thought Number:", "Corenerstone:", "Subconscious Self Number:",
        "First Challenge Number:", "Second Challenge Number:", "Third Challenge Number:", "Fourth Challenge Number:",
        "First Pinnacle Number (from birth to age 28):", "Second Pinnacle Number (from age 29 to 37):",
        "Third Pinnacle Number (from age 38 to 46):", "Fourth Pinnacle Number (from age 47 and on):",
        "First Period Cycle (from birth to age 28):", "Second Period Cycle (from age 29 to 55):",
        "Third Period Cycle (from age 56 and on):", "Physical Transit:", "Mental Transit:", "Spiritual Transit:",
        "Essence Cycle:"};
    // Shading alternates until the "Planes of Expression:" heading, which is unshaded like the row
    // before it; the alternation starts afresh with the shaded row after it.
    const QList<bool> shaded = {true, false, true, false, true, false, true, false, true, false, false,
                                true, false, true, false, true, false, true, false, true, false, true, false,
                                true, false, true, false, true, false, true, false, true, false, true};
    // The numbers start at row 5, after the title, the name lines and a blank row, so index i of
    // both lists is row 5 + i. The transits at indexes 30 to 33 are read the same way below.
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(rows.at(5 + i).label, labels.at(i));
        QCOMPARE(rows.at(5 + i).shaded, shaded.at(i));
    }
    // Compared with the person's own string rather than a literal, so this checks that the text is
    // passed through and not how it was worked out.
    QCOMPARE(rows.at(5).value, u->LIFEPATH_VALUE_STRING);
    QCOMPARE(rows.at(5 + 30).value, QStringLiteral("N"));
    QCOMPARE(rows.at(5 + 31).value, QStringLiteral("L"));
    QCOMPARE(rows.at(5 + 32).value, QStringLiteral("T"));
    QCOMPARE(rows.at(5 + 33).value, QStringLiteral("1"));
    QCOMPARE(rows.at(5 + 34).label, QStringLiteral("<br/>"));
    for (const Row &r : rows)
        QVERIFY2(!r.value.contains("nan") && !r.label.contains("nan"), qPrintable(r.label));

    // Blocks: 2026, At age 41, 2027, At age 42, 2028, closing rule.
    const int y0 = indexOf(rows, "For 2026, John's yearly and monthly cycles are:");
    const int a1 = indexOf(rows, "At age 41, John's Transits and Essence cycles are:");
    const int y1 = indexOf(rows, "For 2027, John's");
    const int a2 = indexOf(rows, "At age 42, John's");
    const int y2 = indexOf(rows, "For 2028, John's");
    // The chain also proves that each block was found: a missing one would be -1 and break the
    // rising order.
    QVERIFY(y0 > 0 && y0 < a1 && a1 < y1 && y1 < a2 && a2 < y2);
    QCOMPARE(rows.at(a1 - 1).label, QStringLiteral("<br/>"));
    QCOMPARE(rows.at(y1 - 1).label, QStringLiteral("Essence Cycle:")); // no blank between
    QCOMPARE(rows.at(a2 - 1).label, QStringLiteral("<br/>"));
    QCOMPARE(rows.at(y2 - 1).label, QStringLiteral("<br/>"));
    QCOMPARE(rows.last().label, QStringLiteral("<br/><br/><br/><hr/>"));
    // 7 for the month, 5 for the day and 1 for 2026 (2 + 0 + 2 + 6 = 10, then 1) make 13, which
    // reduces to 4. The year's digit rises by one for 2027 and 2028, giving 5 and 6.
    QCOMPARE(valueAfter(rows, "Personal Year Cycle:", y0), QStringLiteral("4"));
    QStringList months;
    // The twelve months begin three rows below the block's heading, and their shading starts again
    // with a shaded January.
    for (int i = y0 + 3; i < y0 + 15; ++i) {
        months << rows.at(i).value;
        QCOMPARE(rows.at(i).shaded, (i - y0 - 3) % 2 == 0);
    }
    QCOMPARE(rows.at(y0 + 3).label, QStringLiteral("January:"));
    QCOMPARE(rows.at(y0 + 14).label, QStringLiteral("December:"));
    // Each month is the personal year plus the month's number, reduced: 4 + 1 = 5 for January, 4 +
    // 6 = 10 and so 1 for June.
    QCOMPARE(months.join(","), QStringLiteral("5,6,7,8,9,1,2,3,4,5,6,7"));
    QCOMPARE(valueAfter(rows, "Personal Year Cycle:", y1), QStringLiteral("5"));
    QCOMPARE(valueAfter(rows, "Personal Year Cycle:", y2), QStringLiteral("6"));
    const QStringList age41 = {valueAfter(rows, "Physical Transit:", a1), valueAfter(rows, "Mental Transit:", a1),
                               valueAfter(rows, "Spiritual Transit:", a1), valueAfter(rows, "Essence Cycle:", a1)};
    // The letters fit the usual scheme in which each lasts as many years as its value. J, O, H, N
    // are 1, 6, 8, 5, a cycle of 20 years, so age 40 ends on N and 41 starts again at J. The
    // essence is the sum of the three letters: J 1 + L 3 + H 8 = 12, reduced to 3.
    QCOMPARE(age41, (QStringList{"J", "L", "H", "3"}));
    const QStringList age42 = {valueAfter(rows, "Physical Transit:", a2), valueAfter(rows, "Mental Transit:", a2),
                               valueAfter(rows, "Spiritual Transit:", a2), valueAfter(rows, "Essence Cycle:", a2)};
    // J lasts a single year, so O with its 6 follows at once: 6 + 3 + 8 = 17, reduced to 8.
    QCOMPARE(age42, (QStringList{"O", "L", "H", "8"}));
    QVERIFY(rows.at(a1 + 1).shaded && !rows.at(a1 + 2).shaded && rows.at(a1 + 3).shaded && !rows.at(a1 + 4).shaded);
}

// The expected age is 36 less the life path after one pass of adding its digits. So 11 counts as 2
// and gives 34, while 19 becomes 10, is not reduced further to 1, and gives 26.
void TestChartCalculatorDocument::firstCycleEnd_data()
{
    QTest::addColumn<double>("lifePath");
    QTest::addColumn<int>("F");
    QTest::newRow("7") << 7.0 << 29;
    QTest::newRow("11 counts 2") << 11.0 << 34;
    QTest::newRow("19 is one pass, 10") << 19.0 << 26;
    QTest::newRow("33 counts 6") << 33.0 << 30;
}

void TestChartCalculatorDocument::firstCycleEnd()
{
    QFETCH(double, lifePath);
    QFETCH(int, F);
    auto u = person("John", "Paul", "Smith", "07/14/1985");
    // Overwritten after the person is made, so the birth date still says 8 and only the field can
    // lead to the expected ages.
    u->LIFEPATH_VALUE = lifePath;
    QCOMPARE(ChartCalculatorDocument::FirstCycleEnd(*u), F);
    const QList<Row> rows = rowsOf(ChartCalculatorDocument::Build(*u, 2026, false));
    QVERIFY(indexOf(rows, QStringLiteral("First Pinnacle Number (from birth to age %1):").arg(F)) > 0);
    // The first pinnacle is followed by two of nine years each, so the fourth starts at F + 19;
    // with F = 28 that is 47. The second period lasts 27 years, which puts the third at F + 28,
    // here 56.
    QVERIFY(indexOf(rows, QStringLiteral("Fourth Pinnacle Number (from age %1 and on):").arg(F + 19)) > 0);
    QVERIFY(indexOf(rows, QStringLiteral("Third Period Cycle (from age %1 and on):").arg(F + 28)) > 0);
}

void TestChartCalculatorDocument::storedPersonalYear()
{
    auto u = person("John", "Paul", "Smith", "07/14/1985");
    // The birth date would give 4 for 2026. The differing 9 shows that the current year's block
    // takes the stored value, and its months follow from it: 9 + 1 = 10, so January is 1.
    u->PERSONAL_YEAR_VALUE = 9;
    QList<Row> rows = rowsOf(ChartCalculatorDocument::Build(*u, 2026, false));
    const int y0 = indexOf(rows, "For 2026");
    QCOMPARE(rows.at(y0 + 1).value, QStringLiteral("9"));
    QStringList months;
    for (int i = y0 + 3; i < y0 + 15; ++i)
        months << rows.at(i).value;
    QCOMPARE(months.join(","), QStringLiteral("1,2,3,4,5,6,7,8,9,1,2,3"));
    // The next years keep the rule.
    QCOMPARE(valueAfter(rows, "Personal Year Cycle:", indexOf(rows, "For 2027")), QStringLiteral("5"));
}

// At 29 the letters are H 8, P 7 and M 4, which add up to 19. That sum is shown together with its
// reduced digit, unlike the 12 and 17 of johnPaulSmith, which appear as 3 and 8 alone.
void TestChartCalculatorDocument::essenceKeptBare()
{
    const auto u = person("John", "Paul", "Smith", "07/14/1998");
    const QList<Row> rows = rowsOf(ChartCalculatorDocument::Build(*u, 2026, false));
    const int a = indexOf(rows, "At age 29, John's");
    QVERIFY(a > 0);
    QCOMPARE(valueAfter(rows, "Essence Cycle:", a), QStringLiteral("19/1"));
}

void TestChartCalculatorDocument::noMiddleName()
{
    const auto full = person("John", "Paul", "Smith", "07/14/1985");
    const auto bare = person("John", "", "Smith", "07/14/1985");
    const QList<Row> a = rowsOf(ChartCalculatorDocument::Build(*full, 2026, false));
    const QList<Row> b = rowsOf(ChartCalculatorDocument::Build(*bare, 2026, false));
    // The three rows that go are the Mental Transit of the summary table and of the two age
    // blocks. Other rows stay even without a middle name.
    QCOMPARE(b.size(), a.size() - 3);
    QCOMPARE(indexOf(b, "Mental Transit:"), -1);
    QCOMPARE(b.at(3).label, QStringLiteral("Full Name at Birth: &nbsp;John Smith"));
    // Shading of the remaining transit rows as in the full table.
    for (const QString label : {"Physical Transit:", "Spiritual Transit:", "Essence Cycle:"}) {
        // Shading belongs to the row and is not counted anew: with the Mental Transit gone, two
        // neighbouring rows have the same shading, unshaded in the summary and shaded in the age
        // blocks.
        int ia = indexOf(a, label), ib = indexOf(b, label);
        QCOMPARE(b.at(ib).shaded, a.at(ia).shaded);
    }
    const int at41 = indexOf(b, "At age 41");
    QVERIFY(b.at(at41 + 1).shaded && b.at(at41 + 2).shaded && !b.at(at41 + 3).shaded);
}

void TestChartCalculatorDocument::textSizeAndEscaping()
{
    const auto u = person("Jo<b>", "", "O'Neil & Co", "07/14/1985");
    // The raw HTML is searched here because the head and the font sizes are not part of the parsed
    // rows.
    const QString small = ChartCalculatorDocument::Build(*u, 2026, false);
    const QString large = ChartCalculatorDocument::Build(*u, 2026, true);
    QVERIFY(small.contains("font-size:36px"));
    QVERIFY(large.contains("font-size:56px"));
    QVERIFY(small.startsWith("<head><meta name='viewport' content='width=device-width, initial-scale=0.5'/></head>"));
    QVERIFY(!small.contains("Jo<b>"));
    QVERIFY(small.contains("Jo&lt;b&gt;"));
    // Either form of the apostrophe is accepted, since both display alike; the ampersand has to be
    // escaped.
    QVERIFY(small.contains("O&#39;Neil &amp; Co") || small.contains("O'Neil &amp; Co"));
}

void TestChartCalculatorDocument::noNumbersWithoutABirthDate()
{
    // A life path and personal years that cannot be computed: empty values, never "nan".
    auto u = person("John", "Paul", "Smith", "07/14/1985");
    u->LIFEPATH_VALUE = PersonFixture::NaN;
    u->DAY_VALUE = PersonFixture::NaN;
    u->MONTH_VALUE = PersonFixture::NaN;
    const QString html = ChartCalculatorDocument::Build(*u, 2026, false);
    QVERIFY(!html.contains("nan"));
    const QList<Row> rows = rowsOf(html);
    // A life path that is not a number counts as 0, which leaves the full 36 as the end of the
    // first cycle.
    QVERIFY(indexOf(rows, "First Pinnacle Number (from birth to age 36):") > 0);
    // 2027 is read because 2026 can take its number from the stored personal year. An empty result
    // also proves that the row exists, as valueAfter would otherwise return its marker.
    QCOMPARE(valueAfter(rows, "Personal Year Cycle:", indexOf(rows, "For 2027")), QString());
    QCOMPARE(valueAfter(rows, "January:", indexOf(rows, "For 2027")), QString());
}

// Runs the tests with a core application only, so building the document must not need a window or
// other GUI objects.
QTEST_GUILESS_MAIN(TestChartCalculatorDocument)
#include "tst_chartcalculatordocument.moc"
