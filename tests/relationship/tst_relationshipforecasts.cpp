// The relationship yearly and monthly forecasts without a scene: their numbers for chosen
// days, their requests and progress texts, and their documents on small fixtures.
#include "RelationshipFixture.h"
#include "RelationshipForecastDocument.h"
#include "RelationshipForecastNumbers.h"
#include "RelationshipMonthlyDocument.h"
#include "RelationshipMonthlyNumbers.h"
#include "RelationshipPlaceholders.h"

#include <QTest>

using R = RelationshipRequest;

namespace {

// Fixes the day the cycles are computed for, so a test can pick any month without touching the
// system clock.
PersonalCycles cyclesOn(const QDate &day)
{
    return PersonalCycles(NumerologyClock::Fixed(day));
}

// A person born on `dob` (month/day/year), female.
std::shared_ptr<User> bornOn(const QString &dob)
{
    // The person is created as of the fixture's day even when a test computes the cycles for
    // another one, as the October row does.
    return User::Create(RelationshipFixture::record("Eve", "", "Ray", "Eve", "Ray", dob, 1), false,
                        NumerologyClock::Fixed(RelationshipFixture::kToday));
}

} // namespace

// Follows both forecasts from numbers to document without a service: the two people and a fixed
// day give the numbers, the numbers give six requests, and made-up replies in that same order are
// rendered to HTML. Request order is the contract between the steps, because progress texts and
// documents find their entry by position. The yearly numbers also store the day's cycles on the
// partner, while the monthly ones leave the partner untouched. A personal year is the sun number
// plus the digits of the year, reduced to one digit, and the months build on it.
class TestRelationshipForecasts : public QObject
{
    Q_OBJECT

private slots:
    // The worked people on 5 March 2026; the partner's cycles for today are stored on it, and
    // a personal year the home tab stored in another year does not count.
    void yearlyNumbers()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        mary->PERSONAL_YEAR_VALUE = 9; // stored last year
        const RelationshipForecastNumbers n(*mary, *john, cyclesOn(RelationshipFixture::kToday));
        QCOMPARE(n.year, 2026);
        QCOMPARE(n.p1, 4.0);
        QCOMPARE(n.p2, 2.0);
        // Compatibility for this year and the next comes first, then the first person's two
        // readings, then the partner's two. Each pair runs from this year to the next.
        QCOMPARE(RelationshipFixture::requestsText(n.Requests()),
                 QString("compat(4,2) compat(5,3) reading(35,4) reading(35,5) reading(35,2) reading(35,3)"));
        QCOMPARE(john->SUN_VALUE, 1.0);
        QCOMPARE(john->SUN_VALUE_STRING, QString("1"));
        // Worked through for 5 March 2026: sun 1 plus 2026 (2+0+2+6=10, so 1) gives year 2, plus
        // month 3 gives 5, plus day 5 gives 10, which reduces to 1.
        QCOMPARE(john->PERSONAL_YEAR_VALUE, 2.0);
        QCOMPARE(john->PERSONAL_MONTH_VALUE, 5.0);
        QCOMPARE(john->PERSONAL_DAY_VALUE, 1.0);
    }

    void yearlyNextOfNine()
    {
        auto eve = bornOn("4/4/1990"); // sun 8: personal year 9 in 2026
        auto john = RelationshipFixture::john();
        const RelationshipForecastNumbers n(*eve, *john, cyclesOn(RelationshipFixture::kToday));
        QCOMPARE(n.p1, 9.0);
        // After 9 the personal year starts again at 1: sun 8 plus 2027 (2+0+2+7=11, so 2) makes
        // 10, which reduces to 1.
        QCOMPARE(n.p1Next, 1.0);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(n.Requests()[1], (R{R::Compatibility, 1, 3}));
        QCOMPARE(n.Requests()[3], (R{R::Reading, 35, 1}));
        // Both persons with the same personal year still give six requests.
        const RelationshipForecastNumbers same(*eve, *bornOn("4/4/1970"), cyclesOn(RelationshipFixture::kToday));
        // Equal requests are not merged, since the document finds each reply by its position.
        // Birth years 1990 and 1970 give the same personal year, as day and month decide the sun
        // number.
        QCOMPARE(RelationshipFixture::requestsText(same.Requests()),
                 QString("compat(9,9) compat(1,1) reading(35,9) reading(35,1) reading(35,9) reading(35,1)"));
    }

    void progressTexts()
    {
        QStringList yearly, monthly;
        // Each step's text has to fit the request at the same position: the yearly chain starts
        // with its two compatibility requests, the monthly one ends with them.
        for (int step = 0; step < 6; ++step) {
            yearly << RelationshipForecastNumbers::DetailText(step, "Mary", "John");
            monthly << RelationshipMonthlyNumbers::DetailText(step);
        }
        QCOMPARE(yearly, (QStringList{"Personal Years Forecast", "Personal Years Forecast",
                                      "Mary's Personal Year Reading", "Mary's Personal Year Reading",
                                      "John's Personal Year Reading", "John's Personal Year Reading"}));
        QCOMPARE(monthly, (QStringList{"Personal Months", "Personal Months", "Personal Months",
                                       "Personal Months", "Personal Months Forecast",
                                       "Personal Months Forecast"}));
    }

    void yearlyDocument()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        const RelationshipForecastNumbers n(*mary, *john, cyclesOn(RelationshipFixture::kToday));
        RelationshipForecastDocument::Inputs in;
        in.chapters = RelationshipFixture::chapters(72);
        // The opening chapter is found by its position, 70. Both names are filled in, but the
        // gendered placeholder stays as it is.
        in.chapters[70]->Desc = "Open ~first~ ~second~ ~Fhe/Fshe~";
        // The personal year chapter is found by its ID, 47, not by its position, so it is placed
        // at an arbitrary index here. Its text goes in unchanged, with ~first~ still in it.
        in.chapters[30]->ID = 47;
        in.chapters[30]->Desc = "PY ~first~";
        // In request order: two compatibility texts, two readings for Mary, two for John. A
        // compatibility text gets both names and the partner's pronoun. In a reading ~first~ is
        // the person it is for, so W0 names John, while ~second~ and ~Fhe/Fshe~ stay. A carriage
        // return becomes a line break, and the empty third reply becomes "No Data Entered".
        in.replies = {"C0 ~first~ ~second~ ~SHe/SShe~", "C1", "", "U1 ~first~\r~Fhe/Fshe~", "W0 ~first~ ~second~", "W1"};
        const RelationshipForecastDocument doc(RelationshipPlaceholders::Of(*mary, *john), n, in);
        // The whole text is compared, so any change to a tag, a space or the order of the sections
        // has to be made here too.
        QCOMPARE(doc.CreateDocument(),
                 QString("<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td>"
                         "<br/><h2 style='color:#303030'>T70</h2>"
                         "<font color='#333333'>Open Mary John ~Fhe/Fshe~</font><br/><br/><hr/><br/>"
                         "<h2 style='color:#303030'>Personal Year</h2><font color='#333333'><i>PY ~first~</i></font><br/><br/><br/>"
                         "<h3 style='color:#1f2963'>Mary, your Personal Year in 2026 is 4</h3><font color='#ff0000'>No Data Entered</font>"
                         "<br/><br/><h3 style='color:#1f2963'>John, your Personal Year in 2026 is 2</h3>W0 John ~second~"
                         "<br/><br/><h3>Your Personal Year's Compatibility in 2026 is 4 and 2</h3>C0 Mary John He<br/><br/><br/><hr/><br/>"
                         "<br/><br/><br/>"
                         "<h3 style='color:#1f2963'>Mary, your Personal Year in 2027 is 5</h3>U1 Mary<br/>~Fhe/Fshe~"
                         "<br/><br/><h3 style='color:#1f2963'>John, your Personal Year in 2027 is 3</h3>W1"
                         "<br/><br/><h3>Your Personal Year's Compatibility in 2027 is 5 and 3</h3>C1<br/><br/><br/><hr/><br/>"
                         "<br/><hr/><br/></td></tr></table>"));
        // Without chapter 47 or position 70 the chapters are empty; the rest stands.
        in.chapters = RelationshipFixture::chapters(10);
        const QString bare = RelationshipForecastDocument(RelationshipPlaceholders::Of(*mary, *john), n, in).CreateDocument();
        // A missing chapter leaves its heading and font tags in place with nothing between them.
        QVERIFY(bare.contains("<br/><h2 style='color:#303030'></h2><font color='#333333'></font>"));
        QVERIFY(bare.contains("<i></i>"));
        QVERIFY(bare.contains("Compatibility in 2027 is 5 and 3"));
    }

    // A request month(a,b) holds the personal year and the calendar month. The compatibility pair
    // is the two personal months: for March, 4+3=7 and 2+3=5. An empty dob stands for Mary.
    void monthlyNumbers_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("requests");
        QTest::addColumn<int>("nextMonth");
        QTest::addColumn<int>("nextYear");
        // Mary beside John.
        QTest::newRow("March") << "" << QDate(2026, 3, 5)
            << "month(4,3) month(4,4) month(2,3) month(2,4) compat(7,5) compat(8,6)" << 4 << 2026;
        // Sums above 9 are reduced: 4+11=15 gives 6 and 2+11=13 gives 4.
        QTest::newRow("November") << "" << QDate(2026, 11, 20)
            << "month(4,11) month(4,12) month(2,11) month(2,12) compat(6,4) compat(7,5)" << 12 << 2026;
        // The month after December lies in the next year, so the personal years move on too, from
        // 4 to 5 and from 2 to 3. January then gives 5+1=6 and 3+1=4.
        QTest::newRow("December") << "" << QDate(2026, 12, 10)
            << "month(4,12) month(5,1) month(2,12) month(3,1) compat(7,5) compat(6,4)" << 1 << 2027;
        // A person with personal year 9 in October beside John.
        QTest::newRow("October, year 9") << "4/4/1990" << QDate(2026, 10, 1)
            << "month(9,10) month(9,11) month(2,10) month(2,11) compat(1,3) compat(2,4)" << 11 << 2026;
    }

    void monthlyNumbers()
    {
        QFETCH(QString, dob);
        QFETCH(QDate, today);
        QFETCH(QString, requests);
        QFETCH(int, nextMonth);
        QFETCH(int, nextYear);
        auto person = dob.isEmpty() ? RelationshipFixture::mary() : bornOn(dob);
        auto john = RelationshipFixture::john();
        const RelationshipMonthlyNumbers n(*person, *john, cyclesOn(today));
        // In the October row the reduction takes two rounds: 9+10=19, then 10, then 1.
        QCOMPARE(RelationshipFixture::requestsText(n.Requests()), requests);
        QCOMPARE(n.nextMonth, nextMonth);
        QCOMPARE(n.nextYear, nextYear);
        // NaN marks a personal year that was not stored. It is not equal even to itself, hence
        // isnan.
        QVERIFY(std::isnan(john->PERSONAL_YEAR_VALUE)); // no cycles stored on the partner
    }

    void monthlyDocument()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        const RelationshipMonthlyNumbers n(*mary, *john, cyclesOn(RelationshipFixture::kToday));
        RelationshipMonthlyDocument::Inputs in;
        // With this flag the table's font size is 17px; the yearly document above, built without
        // it, has 56px.
        in.droid = true;
        in.chapters = RelationshipFixture::chapters(72);
        in.chapters[71]->Desc = "Open ~first~ ~second~\r";
        // The order is Mary this month, Mary next month, John this month, John next month, but the
        // document groups by month, so entries 0 and 2 come before 1 and 3. The empty entry leaves
        // the heading "Mary, " with no text below it, and no "No Data Entered" as in the yearly
        // document.
        in.months = {{"Title A", "A ~first~ ~second~\r~Fhe/Fshe~"}, {}, {"Title C", "C ~first~"}, {"Title D", "D"}};
        // An empty compatibility text leaves its heading in place with nothing below it.
        in.compatibility = {"K ~first~ ~SHe/SShe~", ""};
        const RelationshipMonthlyDocument doc(RelationshipPlaceholders::Of(*mary, *john), n, in);
        QCOMPARE(doc.CreateDocument(),
                 QString("<table style='padding-left:10px; padding-right:10px;font-size:17px'><tr><td>"
                         "<br/><h2 style='color:#303030'>T71</h2><font color='#333333'>Open Mary John<br/></font><br/><br/><hr/><br/>"
                         "<h3 style='color:#1f2963'>Mary, Title A</h3>A Mary ~second~<br/>~Fhe/Fshe~<br/><br/>"
                         "<h3 style='color:#1f2963'>John, Title C</h3>C John<br/><br/>"
                         "<br/><h3>Your Personal Month's Compatibility for March, 2026 is 7 and 5</h3>"
                         "<br/>K Mary He<br/><br/><hr/><br/>"
                         "<h3 style='color:#1f2963'>Mary, </h3><br/><br/>"
                         "<h3 style='color:#1f2963'>John, Title D</h3>D<br/><br/>"
                         "<br/><h3>Your Personal Month's Compatibility for April, 2026 is 8 and 6</h3>"
                         "<br/><br/><br/><hr/><br/>"
                         "</td></tr></table>"));
    }

    void monthlyDocumentInDecember()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        const RelationshipMonthlyNumbers n(*mary, *john, cyclesOn(QDate(2026, 12, 10)));
        // The inputs stay empty on purpose: the document must cope with missing chapters, months
        // and compatibility texts and still print the headings that come from the numbers.
        RelationshipMonthlyDocument::Inputs in;
        const QString html = RelationshipMonthlyDocument(RelationshipPlaceholders::Of(*mary, *john), n, in).CreateDocument();
        QVERIFY(html.contains("<h3>Your Personal Month's Compatibility for December, 2026 is 7 and 5</h3>"));
        // Month and year must roll over together, or this heading would name January of 2026.
        QVERIFY(html.contains("<h3>Your Personal Month's Compatibility for January, 2027 is 6 and 4</h3>"));
        QVERIFY(html.contains("<br/><h2 style='color:#303030'></h2>"));
    }
};

// No GUI application is created, so numbers and documents must be computable without one.
QTEST_GUILESS_MAIN(TestRelationshipForecasts)
#include "tst_relationshipforecasts.moc"
