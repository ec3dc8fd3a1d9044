// The diamond's numbers without a scene: the grid's rows and texts, the letters taken from a
// birth name, the board's codes and cells, the table reader by position, the shipped table
// against its given rows and its pattern, and a service text for every number a phase can show.
#include "DiamondGrid.h"
#include "DiamondTable.h"
#include "XmlReading.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTest>
#include <array>
#include <cmath>

namespace {

QList<int> valuesOf(const QString &letters)
{
    QList<int> values;
    // A character without a letter value becomes -1, which keeps the list as long as the text and
    // makes a typing slip in the test data show up.
    for (const QChar c : letters)
        values << DiamondGrid::GetLetterValue(QString(c)).value_or(-1);
    return values;
}

// The result of the parse is not looked at, so broken text goes on to DiamondTable::Read, which
// has to answer it with an empty list.
QDomDocument parse(const QString &text)
{
    QDomDocument doc;
    XmlReading::parse(text, doc);
    return doc;
}

// Reads the table from the source tree, by a path fixed at compile time. The test slot has the
// same name, hence the leading :: where this function is called.
QDomDocument shippedTable()
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/assets/xml/diamond.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

// The table's pattern, written out again independently of the generator.
QString S(int L, int i) { return DiamondGrid::SumCell(L, i).code(); }
// L is the level, counted away from the values, and i the position in it from 1, so level L has 9
// - L cells.
QString D(int L, int i) { return DiamondGrid::DifferenceCell(L, i).code(); }
// Gives the codes in the order challenge, cause, rec, outcome. The outcome S(L, i) covers the
// values i to i + L; cause and rec are the sums of level c at its two ends, and the challenge is
// the difference spanning the gap between them. T(3, 1, 1) has lc = 1 and gives 4b, 1c, 3e, 1e.
// Where no gap is left, as in T(2, 1, 1) with lc = 0, the challenge is D(L, i), here 4a.
QStringList T(int L, int i, int c)
{
    const int lc = L - 2 * c;
    return {lc < 1 ? D(L, i) : D(lc, i + c), S(c, i), S(c, i + L - c), S(L, i)};
}

} // namespace

// Works on plain numbers, codes and XML; no chart is built, so a failure here lies in the grid,
// the table or the texts and not in the drawing.
class TestDiamondTables : public QObject
{
    Q_OBJECT
private slots:
    void letterValues();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it and runs the
    // latter once per row, so the two must be renamed together.
    void letters_data();
    void letters();
    void grid_data();
    void grid();
    void marksOfAnAge_data();
    void marksOfAnAge();
    void board();
    void readerByPosition();
    void readerRejects_data();
    void readerRejects();
    void positions();
    void shippedTable();
    void serviceTexts();
};

void TestDiamondTables::letterValues()
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < alphabet.size(); ++i) {
        // The values run from 1 to 9 and start again: a is 1, i is 9, j is 1 again, and z, at
        // index 25, gives 25 % 9 + 1 = 8. Capitals count the same.
        QCOMPARE(DiamondGrid::GetLetterValue(alphabet.mid(i, 1)), i % 9 + 1);
        QCOMPARE(DiamondGrid::GetLetterValue(alphabet.mid(i, 1).toUpper()), i % 9 + 1);
    }
    // Anything but exactly one letter has no value, and that includes the empty string and two
    // letters together.
    for (const QString s : {QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("'"),
                            QStringLiteral("7"), QString(), QStringLiteral("ab")})
        QVERIFY2(!DiamondGrid::GetLetterValue(s), qPrintable(s));
}

void TestDiamondTables::letters_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("nine");
    // JohnPaulSmith has 13 letters; the first nine are kept, with their capitals as typed.
    QTest::newRow("nine or more, cut") << "John" << "Paul" << "Smith" << "JohnPaulS";
    QTest::newRow("six, doubled") << "Ann" << "" << "Lee" << "AnnLeeAnn";
    QTest::newRow("four, repeated to nine") << "Jo" << "" << "Li" << "JoLiJoLiJ";
    QTest::newRow("one letter") << "X" << "" << "" << "XXXXXXXXX";
    QTest::newRow("blanks and marks skipped") << "Ann Marie" << "" << "O'Neil" << "AnnMarieO";
    // With nothing to repeat, the result must be empty; filling up to nine has to stop here as
    // well.
    QTest::newRow("no letter at all") << " " << "" << "-" << "";
}

void TestDiamondTables::letters()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, nine);
    QCOMPARE(DiamondGrid::DiamondLetters(first, middle, last), nine);
}

// The numbers column is what a cell stands for, the carried column what it passes on to the next
// level. They differ only for karmic sums: 14 counts as 14 in its own cell but goes on as 5.
void TestDiamondTables::grid_data()
{
    // values, level, cells from the left (texts), carried row
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("carried");
    const QString f = QStringLiteral("<font size='18px'>%1</font>");
    const QList<int> worked{1, 5, 6, 8, 2, 3, 4, 9, 7};
    // 8 + 2 = 10 shows a plain 1, while 5 + 6 = 11, 6 + 8 = 14, 4 + 9 = 13 and 9 + 7 = 16 get the
    // slash form. The 11 is a master number and is carried as 11.
    QTest::newRow("worked example, first sums") << worked << 1
        << QStringList{"6", f.arg("11/2"), f.arg("14/5"), "1", "5", "7", f.arg("13/4"), f.arg("16/7")}
        << QList<int>{6, 11, 14, 1, 5, 7, 13, 16} << QList<int>{6, 11, 5, 1, 5, 7, 4, 7};
    // The second cell proves the carrying: 11 + 5 = 16, shown as 16/7. Had the 11 been passed on
    // as 2, the cell would hold 7.
    QTest::newRow("worked example, masters carried whole") << worked << 2
        << QStringList{"8", f.arg("16/7"), "6", "6", "3", f.arg("11/2"), f.arg("11/2")}
        << QList<int>{8, 16, 6, 6, 3, 11, 11} << QList<int>{8, 7, 6, 6, 3, 11, 11};
    const QList<int> johnpauls = valuesOf(QStringLiteral("JOHNPAULS"));
    QTest::newRow("JOHNPAULS first sums") << johnpauls << 1
        << QStringList{"7", f.arg("14/5"), f.arg("13/4"), "3", "8", "4", "6", "4"}
        << QList<int>{7, 14, 13, 3, 8, 4, 6, 4} << QList<int>{7, 5, 4, 3, 8, 4, 6, 4};
    // 2 9 2 3 gives 11 11 5, then 22 and 16/7, then 22 + 7 = 29: reduced twice, no slash.
    QTest::newRow("29 shows 2") << QList<int>{2, 9, 2, 3, 1, 1, 1, 1, 1} << 3
        << QStringList{"2", f.arg("16/7"), "6", "1", "8", "8"}
        << QList<int>{2, 16, 6, 1, 8, 8} << QList<int>{2, 7, 6, 1, 8, 8};
    // Level 0 is the row of values itself, where text, number and carried number agree.
    QTest::newRow("values row as it stands") << johnpauls << 0
        << QStringList{"1", "6", "8", "5", "7", "1", "3", "3", "1"}
        << johnpauls << johnpauls;
}

void TestDiamondTables::grid()
{
    QFETCH(QList<int>, values);
    QFETCH(int, level);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, carried);
    const DiamondGrid grid(values);
    QStringList gotTexts;
    QList<int> gotNumbers, gotCarried;
    for (int i = 1; i <= 9 - level; ++i) {
        gotTexts << grid.SumText(level, i);
        gotNumbers << grid.SumNumber(level, i);
        gotCarried << grid.Carried(level, i);
        // Looking a number up by cell must agree with looking it up by level and position.
        QCOMPARE(grid.NumberOf(DiamondGrid::SumCell(level, i)), grid.SumNumber(level, i));
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotNumbers, numbers);
    QCOMPARE(gotCarried, carried);
    // Differences are never reduced and never slashed; every level is |left - right| of the one
    // before, starting from the values.
    for (int L = 1; L <= 8; ++L) {
        for (int i = 1; i <= 9 - L; ++i) {
            // The list of values counts from 0 and the grid from 1, so values.at(i - 1) and
            // values.at(i) are the pair that Difference(L - 1, i) and Difference(L - 1, i + 1) are
            // on later levels. For 1 6 8 the first level is 5 and 2, the second 3.
            const int below = L == 1 ? values.at(i - 1) : grid.Difference(L - 1, i);
            const int right = L == 1 ? values.at(i) : grid.Difference(L - 1, i + 1);
            QCOMPARE(grid.Difference(L, i), std::abs(below - right));
            QCOMPARE(grid.TextOf(DiamondGrid::DifferenceCell(L, i)), QString::number(grid.Difference(L, i)));
        }
    }
}

void TestDiamondTables::marksOfAnAge_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("JOHNPAULS at 9, first") << "JOHNPAULS" << QStringList{"4b", "1c", "3e", "1e"} << QList<int>{2, 7, 13, 3};
    QTest::newRow("JOHNPAULS at 9, second") << "JOHNPAULS" << QStringList{"4a", "1c", "2d", "1d"} << QList<int>{3, 7, 14, 3};
    QTest::newRow("Ann Lee at 3") << "ANNLEEANN" << QStringList{"3a", "1b", "2c", "1c"} << QList<int>{4, 1, 5, 6};
    // The letters stand for 1 5 6 8 2 3 4 9 7. 2d is 5 + 6 = 11 and 3e is 6 + 8 = 14, both
    // unreduced, while 1d is 6 + 11 = 17, reduced to 8.
    QTest::newRow("worked example, master and karmic whole") << "AEFHBCDIG" << QStringList{"2d", "3e", "1d", "2c"} << QList<int>{11, 14, 8, 5};
}

void TestDiamondTables::marksOfAnAge()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, numbers);
    const DiamondGrid grid(valuesOf(letters));
    QList<int> got;
    // An unknown code turns into -1, a number no cell can hold, so it cannot match by chance.
    for (const QString &code : codes)
        got << grid.NumberOfCode(code).value_or(-1);
    QCOMPARE(got, numbers);
}

// Ids, cells and codes must translate into each other without loss, since the chart names its text
// fields by id and its marks by code.
void TestDiamondTables::board()
{
    QSet<QString> codes;
    int numberCells = 0;
    for (int id = 1; id <= 100; ++id) {
        const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
        QCOMPARE(cell.id(), id);
        const auto back = DiamondGrid::CellOfCode(cell.code());
        QVERIFY(back);
        QCOMPARE(back->id(), id);
        codes << cell.code();
        numberCells += cell.isNumberCell();
    }
    QCOMPARE(codes.size(), 100);
    QCOMPARE(numberCells, 81);
    // A code is the board row from 1 to 10 followed by the column from a to j, so the id is (row -
    // 1) * 10 + column: 3a is 2 * 10 + 1 = 21.
    QCOMPARE(DiamondGrid::CellOfCode("3a")->id(), 21);
    QCOMPARE(DiamondGrid::CellOfCode("10j")->id(), 100);
    QCOMPARE(DiamondGrid::CellOfId(91).code(), QStringLiteral("10a"));
    // Codes have one spelling only: small letters, no leading zero, no blanks and nothing outside
    // 1 to 10 or a to j.
    for (const QString bad : {"", "a", "0a", "11a", "3k", "3A", "03a", "a3", "3 a"})
        QVERIFY2(!DiamondGrid::CellOfCode(bad), qPrintable(bad));
    // Rows of 1, 2, ... 10, ... 1 cells; row 8 the first differences, row 19 the last sum.
    for (int k = 1; k <= 19; ++k)
        QCOMPARE(DiamondGrid::RowIds(k).size(), k <= 10 ? k : 20 - k);
    // A diamond row runs diagonally over the board, one down and one to the right, so neighbouring
    // ids in it differ by 11.
    QCOMPARE(DiamondGrid::RowIds(8), (QList<int>{21, 32, 43, 54, 65, 76, 87, 98}));
    QCOMPARE(DiamondGrid::RowIds(1), QList<int>{91});
    QCOMPARE(DiamondGrid::RowIds(19), QList<int>{10});
    QCOMPARE(DiamondGrid::RowIds(12).first(), 3);
    QCOMPARE(DiamondGrid::SumCell(1, 1).id(), 3);
    QCOMPARE(DiamondGrid::LetterCell(1).id(), 11);
}

void TestDiamondTables::readerByPosition()
{
    // Records are chosen by position: a wrong `age` element changes nothing.
    const QDomDocument doc = parse(QStringLiteral(
        "<data><item><age>5</age><first><challenge> 3a </challenge><cause>1b</cause><rec>2c</rec>"
        "<outcome>1c</outcome></first><second><challenge>4a</challenge><cause>1c</cause>"
        "<rec>2d</rec><outcome>1d</outcome></second></item>"
        "<item><age>0</age><first><challenge>4b</challenge></first></item></data>"));
    // Blanks around a code are trimmed. Missing elements, and even a missing second block, leave
    // empty strings, so each list still has four entries and can be indexed by phase.
    const QList<DiamondRecord> records = DiamondTable::Read(doc);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).age, QStringLiteral("5"));
    QCOMPARE(records.at(0).first, (QStringList{"3a", "1b", "2c", "1c"}));
    QCOMPARE(records.at(0).second, (QStringList{"4a", "1c", "2d", "1d"}));
    QCOMPARE(records.at(1).first, (QStringList{"4b", "", "", ""}));
    QCOMPARE(records.at(1).second, (QStringList{"", "", "", ""}));
}

void TestDiamondTables::readerRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("not XML") << "diamonds <<";
    // The item inside is well formed, so it is the name of the root element alone that makes the
    // reader refuse it.
    QTest::newRow("another root") << "<table><item><age>0</age></item></table>";
    QTest::newRow("no items") << "<data></data>";
}

void TestDiamondTables::readerRejects()
{
    QFETCH(QString, text);
    QVERIFY(DiamondTable::Read(parse(text)).isEmpty());
}

// The arguments are the age and the number of records. Ages outside the table are held at its
// first or last position.
void TestDiamondTables::positions()
{
    QCOMPARE(DiamondTable::PositionFor(0, 121), 0);
    QCOMPARE(DiamondTable::PositionFor(41, 121), 41);
    QCOMPARE(DiamondTable::PositionFor(120, 121), 120);
    QCOMPARE(DiamondTable::PositionFor(-1, 121), 0);
    QCOMPARE(DiamondTable::PositionFor(121, 121), 120);
    QCOMPARE(DiamondTable::PositionFor(500, 121), 120);
    // Comparisons with NaN are false and its conversion to int is undefined in C++, so it needs an
    // answer of its own: the first record.
    QCOMPARE(DiamondTable::PositionFor(std::nan(""), 121), 0);
    // An empty table has no valid position, and -1 says so.
    QCOMPARE(DiamondTable::PositionFor(3, 0), -1);
}

void TestDiamondTables::shippedTable()
{
    const QList<DiamondRecord> records = DiamondTable::Read(::shippedTable());
    QCOMPARE(records.size(), 121);
    // The given rows, as handed over.
    const QList<QPair<int, QStringList>> givenFirst = {
        {0, {"3a", "1b", "2c", "1c"}}, {6, {"3a", "1b", "2c", "1c"}}, {7, {"4a", "1b", "3d", "1d"}},
        {8, {"5a", "1b", "4e", "1e"}}, {9, {"4b", "1c", "3e", "1e"}}, {10, {"4b", "2c", "3d", "2d"}},
        {11, {"6a", "1b", "5f", "1f"}}, {12, {"5b", "1c", "4f", "1f"}}, {13, {"5b", "2c", "4e", "2e"}},
        {14, {"7a", "1b", "6g", "1g"}}};
    for (const auto &[age, codes] : givenFirst)
        QCOMPARE(records.at(age).first, codes);
    for (int age = 0; age <= 8; ++age)
        QCOMPARE(records.at(age).second, (QStringList{"3a", "1b", "2c", "1c"}));
    for (int age = 9; age <= 13; ++age)
        QCOMPARE(records.at(age).second, (QStringList{"4a", "1c", "2d", "1d"}));
    QCOMPARE(records.at(14).second.first(), QStringLiteral("4b"));

    // Every record against the pattern; every code a number cell; ages in order.
    const QList<std::array<int, 3>> firstByAge = {
        {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},
        {2, 1, 0}, {3, 1, 0}, {3, 1, 1}, {1, 2, 0}, {4, 1, 0}, {4, 1, 1}, {2, 2, 0}, {5, 1, 0},
        {5, 1, 1}, {3, 2, 0}, {6, 1, 0}, {6, 1, 1}, {4, 2, 0}, {7, 1, 0}, {7, 1, 1}, {5, 2, 0},
        {8, 1, 0}, {8, 1, 1}, {6, 2, 0}};
    for (int age = 0; age < records.size(); ++age) {
        const DiamondRecord &r = records.at(age);
        QCOMPARE(r.age, QString::number(age));
        // From 26 on the age is folded back into entries 7 to 25: 26 gives 7 + 19 % 19 = 7, and
        // 120 gives 7 + 113 % 19 = 25, the last entry.
        const int a = age >= 26 ? 7 + (age - 7) % 19 : age;
        const auto &f = firstByAge.at(a);
        QCOMPARE(r.first, T(f[0], f[1], f[2]));
        QStringList second;
        if (age <= 8) {
            second = T(1, 1, 0);
        } else if (age <= 13) {
            second = T(2, 1, 1);
        } else {
            // From age 14 on, each second set lasts five years, and 14 sets make a cycle of 70
            // years. Even k takes a second sum, odd k a first sum: ages 14 to 18 have k = 1 and
            // T(1, 2, 0), ages 19 to 23 have k = 2 and T(2, 2, 1). The largest k, 13, gives
            // position 8, the last of the first sums.
            const int k = ((age - 9) / 5) % 14;
            second = k % 2 == 0 ? T(2, k / 2 + 1, 1) : T(1, (k + 3) / 2, 0);
        }
        QCOMPARE(r.second, second);
        for (const QString &code : r.first + r.second) {
            const auto cell = DiamondGrid::CellOfCode(code);
            QVERIFY2(cell && cell->isNumberCell(), qPrintable(QString::number(age) + ": " + code));
        }
        // The challenge in the difference half, the outcome in the sum half.
        QVERIFY(DiamondGrid::CellOfCode(r.first.at(0))->diamondRow() <= 8);
        QVERIFY(DiamondGrid::CellOfCode(r.first.at(3))->diamondRow() >= 12);
    }
    // Worked from the pattern, age 15 is T(5, 1, 1): lc is 3, so the challenge is D(3, 2) = 6b,
    // and the outcome S(5, 1) is 1g.
    QCOMPARE(records.at(15).first, (QStringList{"6b", "1c", "5g", "1g"}));
    QCOMPARE(records.at(18).second, (QStringList{"4b", "2c", "3d", "2d"}));
}

void TestDiamondTables::serviceTexts()
{
    // Every number a phase can show, over every record of the table and every grid of values:
    // challenges are differences (0-8); cause and rec cells are values or sums, outcomes sums.
    QFile file(QStringLiteral(CORVANE_SERVICE_CONTENT "/diamond.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(XmlReading::parse(QString::fromUtf8(file.readAll()), doc));
    // One set per phase, 0 to 3, in the order of the codes in a record: challenge, cause, rec,
    // outcome.
    QSet<int> held[4];
    const QDomNodeList items = doc.elementsByTagName(QStringLiteral("item"));
    for (int n = 0; n < items.size(); ++n) {
        const QDomElement item = items.at(n).toElement();
        const int phase = XmlReading::childText(item, "phase").toInt();
        // A number counts as held only if its text is more than blanks, and the range check on the
        // phase keeps the index inside the array.
        if (!XmlReading::childText(item, "desc").trimmed().isEmpty() && phase >= 0 && phase < 4)
            held[phase] << XmlReading::childText(item, "num").toInt();
    }
    const QList<DiamondRecord> records = DiamondTable::Read(::shippedTable());
    // Collects the diamond rows each phase reaches anywhere in the table, since the row alone
    // decides which kinds of number can appear.
    QSet<int> levels[4];
    for (const DiamondRecord &r : records) {
        for (const QStringList &codes : {r.first, r.second}) {
            for (int p = 0; p < 4; ++p)
                levels[p] << DiamondGrid::CellOfCode(codes.at(p))->diamondRow();
        }
    }
    // The single digits, the master numbers 11, 22 and 33, and the karmic 13, 14, 16 and 19. Other
    // sums are reduced further: 10 shows 1 and 29 shows 2.
    QSet<int> sums{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 16, 19, 22, 33};
    for (int p = 0; p < 4; ++p) {
        QSet<int> can;
        for (int k : std::as_const(levels[p])) {
            // Values lie between 1 and 9, so a first difference is at most 8, and differences of
            // such numbers cannot grow beyond that. Row 11 holds the values themselves; the rows
            // after it hold sums.
            if (k <= 8)
                can.unite({0, 1, 2, 3, 4, 5, 6, 7, 8});
            else if (k == 11)
                can.unite({1, 2, 3, 4, 5, 6, 7, 8, 9});
            else
                can.unite(sums);
        }
        // The message names phase and number, which points straight to the entry to look for in
        // the service file.
        for (int n : std::as_const(can))
            QVERIFY2(held[p].contains(n), qPrintable(QStringLiteral("phase %1 number %2").arg(p).arg(n)));
    }
}

// Nothing here draws, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestDiamondTables)
#include "tst_diamondtables.moc"
