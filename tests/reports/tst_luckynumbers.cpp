// The lucky rows of a person built on a fixed day, the two worked rows with given values, the
// reading lists read by position, and the lost-object finder's sums and document.
#include "LostObjectDocument.h"
#include "LuckyNumbers.h"
#include "PersonFixture.h"
#include "PersonalCycles.h"

#include <QDomDocument>
#include <QtTest>

using namespace PersonFixture;

namespace {

using Row = QList<double>;

// Builds a person and then overwrites the values the rows are worked from, so that the expected
// numbers follow from the row's own columns and not from the name and birth date calculations. The
// first name and the day of birth still count.
std::shared_ptr<User> given(const QString &first, const QString &dob, const QString &lifePath,
                            double lifePathValue, double heart, const QList<double> &challenges,
                            double py, double essence)
{
    auto u = build(first, "", "Smith", dob);
    u->LIFEPATH_VALUE_STRING = lifePath;
    u->LIFEPATH_VALUE = lifePathValue;
    u->HEARTSDESIRE_VALUE = heart;
    u->chalArray = challenges;
    u->PERSONAL_YEAR_VALUE = py;
    u->ESSENCE_CYCLE_VALUE = essence;
    return u;
}

// Collects the item elements under root/data in document order. The caller owns the document,
// which therefore outlives this call while the elements are read. XML that does not parse gives an
// empty list.
QList<QDomElement> items(const QString &xml, QDomDocument &doc)
{
    doc.setContent(xml);
    QList<QDomElement> out;
    for (QDomElement e = doc.documentElement().firstChildElement("data").firstChildElement("item");
         !e.isNull(); e = e.nextSiblingElement("item"))
        out << e;
    return out;
}

} // namespace

class TestLuckyNumbers : public QObject
{
    Q_OBJECT

private slots:
    void markJoyMoore()
    {
        const QDate day(2026, 3, 5);
        auto u = User::Create(record("Mark", "Joy", "Moore", "07/14/2005"), false, NumerologyClock::Fixed(day));
        // The cycles must be stored on the user before the yearly row is asked for, and for the
        // same fixed day, or the row would depend on the date of the test run.
        PersonalCycles(NumerologyClock::Fixed(day)).StoreTodaysCycles(*u);
        QCOMPARE(LuckyNumbers::Lifetime(*u), Row({1, 19, 20, 18, 9, 7, 2}));
        double ys = 0;
        QCOMPARE(LuckyNumbers::Yearly(*u, &ys), Row({5, 14, 18, 19}));
        // ys is the second result of Yearly and the starting value of Daily. Here the life path 19
        // counts as 1 + 9 = 10, and with the personal year 4 that makes 14, shown in the row as 5
        // and 14.
        QCOMPARE(ys, 14.0);
        // 14 + month 3 = 17, shown as 8 and 17; 17 + day 5 = 22, shown as 4 and 22.
        QCOMPARE(LuckyNumbers::Daily(ys, 3, 5), Row({8, 17, 4, 22}));
        // 14 + 12 = 26 gives 8 and 26. Day 29 counts as 2 + 9 = 11, so the next total is 37 and
        // not 55, giving 1 and 37.
        QCOMPARE(LuckyNumbers::Daily(ys, 12, 29), Row({8, 26, 1, 37}));
    }

    // The first row traced: heart 5 + birthday 14 = 19, and 14 + the challenges' sum 7 = 21; "Ona"
    // gives 3 and its last letter 1. Life path 11 counts as 2, so with personal year 4 ys is 6, a
    // single digit shown once. Daily then has 6 + 3 = 9, also once, and 9 + 5 = 14 as 5 and 14.
    void workedRows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QString>("lifePath");
        QTest::addColumn<double>("lifePathValue");
        QTest::addColumn<double>("heart");
        QTest::addColumn<Row>("challenges");
        QTest::addColumn<double>("py");
        QTest::addColumn<double>("essence");
        // Month first, then day, in the order Daily takes them.
        QTest::addColumn<QList<int>>("date");
        QTest::addColumn<Row>("lifetime");
        QTest::addColumn<Row>("yearly");
        QTest::addColumn<Row>("daily");
        // "Ona" sums to 12 and ends in a; "Tom" sums to 12 and ends in m.
        QTest::newRow("29/11/2, bd 14") << "Ona" << "01/14/1990" << "29/11/2" << 11.0 << 5.0 << Row{2, 1, 1, 3}
                                        << 4.0 << 16.0 << QList<int>{3, 5}
                                        << Row{11, 29, 19, 21, 3, 1} << Row{6, 18, 11, 16} << Row{9, 5, 14};
        // Ys is 9 + 7 = 16, passed on unreduced: 16 + 11 = 27 and 27 + 9 = 36, both of which
        // reduce to 9. The 9 therefore stands twice in the daily row.
        QTest::newRow("7, bd 5") << "Tom" << "01/05/1990" << "7" << 7.0 << 3.0 << Row{1, 2, 1, 0}
                                 << 9.0 << 5.0 << QList<int>{11, 9}
                                 << Row{7, 8, 9, 3, 4} << Row{7, 16, 14, 5} << Row{9, 27, 9, 36};
        // A life path of 19 with PY 9: Ys 19, the row begins 10, 19.
        QTest::newRow("19/1 with PY 9") << "Tom" << "01/05/1990" << "19/1" << 19.0 << 3.0 << Row{1, 2, 1, 0}
                                        << 9.0 << 5.0 << QList<int>{1, 1}
                                        << Row{1, 19, 8, 9, 3, 4} << Row{10, 19, 14, 5} << Row{2, 20, 3, 21};
        // A first name ending in a blank adds no last-letter number; two words sum both.
        QTest::newRow("first name with blanks") << "Ann Lee " << "01/05/1990" << "7" << 7.0 << 3.0 << Row{1, 2, 1, 0}
                                                << 9.0 << 5.0 << QList<int>{1, 1}
                                                << Row{7, 8, 9, 6} << Row{7, 16, 14, 5} << Row{8, 17, 9, 18};
    }
    void workedRows()
    {
        QFETCH(QString, first);
        QFETCH(QString, dob);
        QFETCH(QString, lifePath);
        QFETCH(double, lifePathValue);
        QFETCH(double, heart);
        QFETCH(Row, challenges);
        QFETCH(double, py);
        QFETCH(double, essence);
        QFETCH(QList<int>, date);
        QFETCH(Row, lifetime);
        QFETCH(Row, yearly);
        QFETCH(Row, daily);
        auto u = given(first, dob, lifePath, lifePathValue, heart, challenges, py, essence);
        // Sets the title again from the row, so that "Ann Lee " reaches Lifetime with its closing
        // blank whatever build() did with the name.
        u->FIRST_NAME.Title = first;
        QCOMPARE(LuckyNumbers::Lifetime(*u), lifetime);
        // Yearly has to run before Daily, because it fills ys.
        double ys = 0;
        QCOMPARE(LuckyNumbers::Yearly(*u, &ys), yearly);
        QCOMPARE(LuckyNumbers::Daily(ys, date[0], date[1]), daily);
    }

    void readingListsByPosition()
    {
        QDomDocument doc;
        const auto list = LuckyNumbers::ReadingList(items(
            "<root><data><item><num>10</num><desc>ten</desc></item><item><num>2</num><desc>two</desc></item>"
            "<item><num>1</num><desc>one</desc></item></data></root>", doc));
        // The list is sorted by num as a number, 10 after 2, and begins with an empty entry so
        // that positions count from 1.
        QCOMPARE(list, QStringList({"", "one", "two", "ten"}));
        // Read by position: position 3 is the third smallest num, not num 3.
        QCOMPARE(LuckyNumbers::ReadingAt(list, 3), QString("ten"));
        // A position past the end or below zero gives an empty string, so a caller needs no range
        // check of its own.
        QCOMPARE(LuckyNumbers::ReadingAt(list, 4), QString());
        QCOMPARE(LuckyNumbers::ReadingAt(list, -1), QString());
        // Even without items the empty entry at position 0 is there.
        QCOMPARE(LuckyNumbers::ReadingList({}), QStringList({""}));
    }

    void lostObject()
    {
        // The round brackets matter: they make nine ones, while braces would make a list of the
        // two numbers 9 and 1. Nine picks from 1 to 9 give sums from 9 to 81.
        QCOMPARE(LostObjectDocument::Sum(QList<int>(9, 1)), 9);
        QCOMPARE(LostObjectDocument::Sum(QList<int>(9, 9)), 81);
        QCOMPARE(LostObjectDocument::Sum({3, 3, 1, 9, 2, 2, 5, 7, 3}), 35);
        // The name is escaped before it goes in, but the markup of the reading itself is kept, and
        // "\r" becomes a line break.
        QCOMPARE(LostObjectDocument::PrepareReading("Look, ~first~\rnear <b>home</b>", "A&B"),
                 QString("Look, A&amp;B<br/>near <b>home</b>"));
        QCOMPARE(LostObjectDocument::PrepareReading("", "Ann"),
                 QString("<font color=\"#ff0000\">No Data Entered</font>"));
        QCOMPARE(LostObjectDocument::Build("Title", "Intro", "Reading", true),
                 QString("<table style='padding-left:10px; padding-right:10px;font-size:17px'><tr><td>"
                         "<br/><br/><h3 style='color:#303030'>Title</h3><br/><i style='color:#333333'>Intro</i>"
                         "<br/><hr/><br/><br/><h4>Reading</h4><br/><br/></td></tr></table>"));
        // The last argument picks the font size: 17px for true, 56px for false.
        QVERIFY(LostObjectDocument::Build("T", "I", "R", false).contains("font-size:56px"));
    }
};

QTEST_GUILESS_MAIN(TestLuckyNumbers)
#include "tst_luckynumbers.moc"
