// The yearly forecast's numbers on a fixed clock: the birthday decision (from 00:00 on the day,
// 29 February on 1 March in other years), the personal years, the essences and dualities with
// their headings and summaries, the transit letters in all four forms, and the lists that are
// too short; plus the month window of the personal-texts builder and the forecast document.
#include "PersonFixture.h"
#include "CoreNameModule.h"
#include "PersonalsBuilder.h"
#include "YearlyForecastCycles.h"
#include "YearlyForecastDocument.h"

#include <QtTest>

using namespace PersonFixture;

namespace {

// Builds the user on a clock fixed at the given moment, so no result depends on the day the tests
// are run. Middle and last names may be empty, which later leaves the mental and spiritual transit
// lists without letters.
std::shared_ptr<User> person(const QString &first, const QString &middle, const QString &last,
                             const QString &dob, const QDateTime &at)
{
    return User::Create(record(first, middle, last, dob), false, NumerologyClock::Fixed(at));
}

// Noon keeps a case well away from midnight. The rows that test the day boundary itself build
// their own time instead of calling this.
QDateTime noon(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}

// Keeps only the headings, in list order, so one comparison checks the number of entries, their
// order and how clauses are grouped.
QStringList titles(const QList<YearlyForecastCycles::Entry> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out << e.title;
    return out;
}

// Rebuilds the expected heading by hand. Clauses that share one entry are joined by a line break
// inside a single h3, so h3({a, b}) means one entry with two clauses, while two h3 calls mean two
// entries.
QString h3(const QStringList &clauses)
{
    return "<h3 style='color:#1f2963'>" + clauses.join("<br/>") + "</h3>";
}

using Pair = QPair<double, double>;

// Pairs the reduced essence with the personal year value. An essence kept as 16 shows up here as
// 7, so the unreduced value has to be checked through the ess field.
QList<Pair> dualities(const YearlyForecastCycles &c)
{
    QList<Pair> out;
    for (const auto &d : c.DualitiesResultsArray)
        out << Pair(d.requestEssence(), d.pyv);
    return out;
}

} // namespace

// Each test follows the same order: build the user, build the forecast on its own clock, call
// CheckBirthdayChange, then read the results. Transit lists are filled by a separate
// CheckTransitChange call for each list. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestYearlyCycles : public QObject
{
    Q_OBJECT

private slots:
    // The flag tells whether the birthday has come in the calendar year of the clock, and the age
    // follows from it: year minus birth year, less one while the birthday is ahead. For 07/14/2005
    // on 13 July 2026 that is 21 - 1 = 20, and from midnight on it is 21.
    void birthdayDecision_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("age");
        QTest::newRow("day before") << "07/14/2005" << noon(2026, 7, 13) << false << 20;
        QTest::newRow("one second before") << "07/14/2005" << QDateTime(QDate(2026, 7, 13), QTime(23, 59, 59)) << false << 20;
        QTest::newRow("00:00 on the day") << "07/14/2005" << QDateTime(QDate(2026, 7, 14), QTime(0, 0)) << true << 21;
        // 2026 has no 29 February, so the last day of February still counts as before the
        // birthday: 38 - 1 = 37. The next row shows the change one calendar day later.
        QTest::newRow("29 Feb on 28 Feb") << "02/29/1988" << noon(2026, 2, 28) << false << 37;
        QTest::newRow("29 Feb on 1 Mar") << "02/29/1988" << QDateTime(QDate(2026, 3, 1), QTime(0, 0)) << true << 38;
        QTest::newRow("29 Feb in a leap year") << "02/29/1988" << noon(2028, 2, 29) << true << 40;
        // The birthday was only yesterday, but the one that counts is 31 December 2027, still
        // ahead. Hence false, and 27 - 1 = 26.
        QTest::newRow("1 January, born 31 Dec") << "12/31/2000" << noon(2027, 1, 1) << false << 26;
    }
    void birthdayDecision()
    {
        QFETCH(QString, dob);
        QFETCH(QDateTime, at);
        QFETCH(bool, passed);
        QFETCH(int, age);
        // The person is built long before: the forecast reads the age at its own moment.
        auto u = person("Zoe", "", "", dob, noon(2020, 1, 1));
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(at));
        c.CheckBirthdayChange();
        QCOMPARE(c.NextYearBday, passed);
        QCOMPARE(c.Age, age);
        // The year comes from the forecast's clock too, not from the 2020 clock the user was built
        // with.
        QCOMPARE(c.CurrYear, at.date().year());
    }

    // The birthday is ahead and the two positions differ. At position 20 the letters are A, O and
    // R: 1 + 6 + 9 = 16, shown as 16/7. At position 21 they are R, Y and R: 9 + 7 + 9 = 25, which
    // reduces to 7. All the headings, summaries and dualities below follow from these two sums.
    void markBeforeBirthday()
    {
        const QDateTime at = noon(2026, 3, 5);
        auto u = person("Mark", "Joy", "Moore", "07/14/2005", at);
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(at));
        c.CheckBirthdayChange();
        QCOMPARE(c.Age, 20);
        QVERIFY(!c.NextYearBday);
        // P0 is the personal year of the current calendar year and P1 that of the next one. They
        // change on 1 January, not on the birthday, which is why the dualities need a third
        // period.
        QCOMPARE(c.P0, 4.0);
        QCOMPARE(c.P1, 5.0);
        // The argument is an offset from Age: 0 reads position 20 and 1 reads position 21. The
        // result can be empty, as the short-list test shows, so other callers must test it before
        // using the arrow.
        QCOMPARE(c.GetEssenceValue(0)->value, 16.0);
        QCOMPARE(c.GetEssenceValue(0)->text, QString("16/7"));
        QCOMPARE(c.GetEssenceValue(1)->value, 7.0);
        QCOMPARE(c.EssenceValuesArray, QList<double>({16, 7}));
        QCOMPARE(titles(c.EssenceResultsArray),
                 QStringList({h3({"Your Essence before your birthday in 2026 is 16/7"}),
                              h3({"Your Essence after your birthday in 2026 is 7",
                                  "Your Essence before your birthday in 2027 is 7"})}));
        QCOMPARE(c.ESSENCE_SUMMARY, QString("Your Essence before your birthday in 2026 is 16/7<br/>"
                                            "Your Essence after your birthday in 2026 is 7<br/>"
                                            "Your Essence before your birthday in 2027 is 7<br/>"));
        // Three periods come from two change dates: 16 with year 4 until the birthday, 7 with year
        // 4 until the end of 2026, and 7 with year 5 until the birthday in 2027. The first two
        // pairs look the same once 16 is reduced, yet both are kept because their headings differ.
        QCOMPARE(dualities(c), QList<Pair>({{7, 4}, {7, 4}, {7, 5}}));
        QCOMPARE(c.TOTAL_DUALITY_VALUES, 3);
        QCOMPARE(c.DualitiesResultsArray[0].title,
                 h3({"Your Dualities before your birthday in 2026 are 16/7 and 4"}));
        // The entry keeps the unreduced 16, which the heading needs for 16/7. Only requestEssence
        // gives the single digit.
        QCOMPARE(c.DualitiesResultsArray[0].ess, 16.0);
        QCOMPARE(c.DUALITIES_SUMMARY, QString("Your Dualities before your birthday in 2026 are 16/7 and 4<br/>"
                                              "Your Dualities after your birthday in 2026 are 7 and 4<br/>"
                                              "Your Dualities before your birthday in 2027 are 7 and 5<br/>"));
        // The index ties a field name to its slot in the result arrays: 0 physical, 1 mental, 2
        // spiritual. Name and index must be passed as a matching pair.
        for (int t = 0; t < 3; ++t)
            c.CheckTransitChange(YearlyForecastCycles::TransitFields[t], t);
        // Current letter first, then the next one. Equal letters are stored once, as the spiritual
        // list shows: R stands at both positions 20 and 21, so it holds a single R.
        QCOMPARE(c.AllTransitArrays[0], QStringList({"A", "R"}));
        QCOMPARE(c.AllTransitArrays[1], QStringList({"O", "Y"}));
        QCOMPARE(c.AllTransitArrays[2], QStringList({"R"}));
        // Ahead and differing: one clause, then two; ahead and the same: one two-clause entry.
        QCOMPARE(titles(c.TransitResultsArray[0]),
                 QStringList({h3({"Your Physical Transit before your birthday in 2026 is A"}),
                              h3({"Your Physical Transit after your birthday in 2026 is R",
                                  "Your Physical Transit before your birthday in 2027 is R"})}));
        QCOMPARE(titles(c.TransitResultsArray[2]),
                 QStringList({h3({"Your Spiritual Transit in 2026 is R",
                                  "Your Spiritual Transit before your birthday in 2027 is R"})}));
        QCOMPARE(c.TransitSummariesArray[2], QString("Your Spiritual Transit in 2026 is R<br/>"
                                                     "Your Spiritual Transit before your birthday in 2027 is R<br/>"));
        // The engine's essence of this year (sent by step 7) reads the position before.
        QCOMPARE(u->ESSENCE_CYCLE_VALUE, 19.0);
    }

    // With the birthday passed, the window moves on to positions 21 and 22. Both give R + Y + R =
    // 25, reduced to 7, so there is one stored value and one entry with two clauses.
    void markOnBirthday()
    {
        // Built before the birthday and kept current into it: the forecast counts 21 years.
        auto u = person("Mark", "Joy", "Moore", "07/14/2005", noon(2026, 3, 5));
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(noon(2026, 7, 14)));
        c.CheckBirthdayChange();
        QVERIFY(c.NextYearBday);
        QCOMPARE(c.Age, 21);
        QCOMPARE(c.EssenceValuesArray, QList<double>({7}));
        QCOMPARE(titles(c.EssenceResultsArray),
                 QStringList({h3({"Your Essence after your birthday in 2026 is 7",
                                  "Your Essence in 2027 is 7"})}));
        // Only the personal year changes here, from 4 to 5 on 1 January. The essence stays 7
        // across the next birthday, so 2027 needs no split and its heading names the whole year.
        QCOMPARE(dualities(c), QList<Pair>({{7, 4}, {7, 5}}));
        QCOMPARE(c.DualitiesResultsArray[1].title, h3({"Your Dualities in 2027 are 7 and 5"}));
        for (int t = 0; t < 3; ++t)
            c.CheckTransitChange(YearlyForecastCycles::TransitFields[t], t);
        QCOMPARE(c.AllTransitArrays[0], QStringList({"R"}));
        QCOMPARE(c.AllTransitArrays[1], QStringList({"Y"}));
        QCOMPARE(c.AllTransitArrays[2], QStringList({"R"}));
    }

    // Passed and differing: essence one clause + one clause, transit two clauses + one.
    void passedAndDifferingForms()
    {
        // The forecast clock lies before the one the user was built on. Age 20 and the year 2025
        // must therefore both come from the clock given to the forecast.
        auto u = person("Mark", "Joy", "Moore", "07/14/2005", noon(2026, 3, 5));
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(noon(2025, 8, 1)));
        c.CheckBirthdayChange();
        QVERIFY(c.NextYearBday);
        QCOMPARE(c.Age, 20);
        QCOMPARE(titles(c.EssenceResultsArray),
                 QStringList({h3({"Your Essence after your birthday in 2025 is 16/7"}),
                              h3({"Your Essence after your birthday in 2026 is 7"})}));
        QCOMPARE(c.ESSENCE_SUMMARY, QString("Your Essence after your birthday in 2025 is 16/7<br/>"
                                            "Your Essence after your birthday in 2026 is 7<br/>"));
        // The year number changes first, from 3 to 4 on 1 January 2026, and the essence follows at
        // the birthday, from 16/7 to 7. That gives three periods, although the essence list above
        // has only two entries.
        QCOMPARE(c.DUALITIES_SUMMARY, QString("Your Dualities after your birthday in 2025 are 16/7 and 3<br/>"
                                              "Your Dualities before your birthday in 2026 are 16/7 and 4<br/>"
                                              "Your Dualities after your birthday in 2026 are 7 and 4<br/>"));
        c.CheckTransitChange("PHYSICAL_TRANSITS", 0);
        QCOMPARE(titles(c.TransitResultsArray[0]),
                 QStringList({h3({"Your Physical Transit after your birthday in 2025 is A",
                                  "Your Physical Transit before your birthday in 2026 is A"}),
                              h3({"Your Physical Transit after your birthday in 2026 is R"})}));
        QCOMPARE(c.TransitSummariesArray[0], QString("Your Physical Transit after your birthday in 2025 is A<br/>"
                                                     "Your Physical Transit before your birthday in 2026 is A<br/>"
                                                     "Your Physical Transit after your birthday in 2026 is R<br/>"));
    }

    // With one name, the essence is the value of a single letter: E = 5 at position 37 and Z = 8
    // at position 38. The two clocks, 28 February and 1 March, fall on either side of the birthday
    // in a common year.
    void firstNameOnlyLeapDay()
    {
        auto u = person("Zoe", "", "", "02/29/1988", noon(2026, 2, 1));
        YearlyForecastCycles ahead(*u, NumerologyClock::Fixed(noon(2026, 2, 28)));
        ahead.CheckBirthdayChange();
        QVERIFY(!ahead.NextYearBday);
        QCOMPARE(ahead.EssenceValuesArray, QList<double>({5, 8}));
        for (int t = 0; t < 3; ++t)
            ahead.CheckTransitChange(YearlyForecastCycles::TransitFields[t], t);
        QCOMPARE(ahead.AllTransitArrays[0], QStringList({"E", "Z"}));
        // An absent name gives no letters, no entries and an empty summary, rather than a heading
        // without a letter.
        QVERIFY(ahead.AllTransitArrays[1].isEmpty());
        QVERIFY(ahead.AllTransitArrays[2].isEmpty());
        QVERIFY(ahead.TransitResultsArray[1].isEmpty());
        QCOMPARE(ahead.TransitSummariesArray[2], QString());

        YearlyForecastCycles passed(*u, NumerologyClock::Fixed(noon(2026, 3, 1)));
        passed.CheckBirthdayChange();
        QVERIFY(passed.NextYearBday);
        // Positions 38 and 39 both hold Z, so the equal essences of 8 collapse into one value.
        QCOMPARE(passed.EssenceValuesArray, QList<double>({8}));
        passed.CheckTransitChange("PHYSICAL_TRANSITS", 0);
        QCOMPARE(passed.AllTransitArrays[0], QStringList({"Z"}));
    }

    // A list too short for the window: the list is empty for the forecast; an essence sums
    // the letters present; with none, its entries and dualities are left out.
    void shortListsNeverFail()
    {
        auto u = person("Mark", "Joy", "Moore", "07/14/2005", noon(2026, 3, 5));
        // Keeps positions 0 to 20, so the letter for the current age is still there and only the
        // next one is gone.
        u->MENTAL_TRANSITS = u->MENTAL_TRANSITS.mid(0, 21); // letter 21 missing
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(noon(2026, 3, 5)));
        c.CheckBirthdayChange();
        // Position 21: R + R = 18, reduced 9.
        QCOMPARE(c.GetEssenceValue(1)->value, 9.0);
        c.CheckTransitChange("MENTAL_TRANSITS", 1);
        // A transit needs both letters of its window. Although position 20 still has its O, the
        // whole list is left empty, unlike the essence, which goes on with the letters it finds.
        QVERIFY(c.AllTransitArrays[1].isEmpty());
        QVERIFY(c.TransitResultsArray[1].isEmpty());
        QCOMPARE(c.TransitSummariesArray[1], QString());

        // Now no list reaches position 21, so the essence there has nothing to sum. The objects
        // are built anew after each cut, and the results below belong to the shortened lists.
        u->PHYSICAL_TRANSITS = u->PHYSICAL_TRANSITS.mid(0, 21);
        u->SPIRITUAL_TRANSITS = u->SPIRITUAL_TRANSITS.mid(0, 21);
        YearlyForecastCycles none(*u, NumerologyClock::Fixed(noon(2026, 3, 5)));
        none.CheckBirthdayChange();
        // No letters gives no value, not a zero, so nothing can be shown or requested for an
        // essence of 0.
        QVERIFY(!none.GetEssenceValue(1));
        QCOMPARE(none.EssenceValuesArray, QList<double>({16}));
        QCOMPARE(titles(none.EssenceResultsArray),
                 QStringList({h3({"Your Essence before your birthday in 2026 is 16/7"})}));
        // Only the period that uses position 20 is left. Both periods that need position 21 are
        // dropped, and the count drops with them from 3 to 1.
        QCOMPARE(dualities(none), QList<Pair>({{7, 4}}));
        QCOMPARE(none.TOTAL_DUALITY_VALUES, 1);

        u->PHYSICAL_TRANSITS.clear();
        u->MENTAL_TRANSITS.clear();
        u->SPIRITUAL_TRANSITS.clear();
        YearlyForecastCycles empty(*u, NumerologyClock::Fixed(noon(2026, 3, 5)));
        empty.CheckBirthdayChange();
        QVERIFY(empty.EssenceValuesArray.isEmpty());
        QVERIFY(empty.DualitiesResultsArray.isEmpty());
        QCOMPARE(empty.ESSENCE_SUMMARY, QString());
        empty.CheckTransitChange("PHYSICAL_TRANSITS", 0);
        QVERIFY(empty.AllTransitArrays[0].isEmpty());
    }

    // The text column is the display form, which shows the kept number and its digit. The request
    // column is the fully reduced digit: 19 gives 1 + 9 = 10, then 1. A value that is already one
    // digit has no slash.
    void keptEssences_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("request");
        QTest::newRow("19") << 19.0 << "19/1" << 1.0;
        QTest::newRow("11") << 11.0 << "11/2" << 2.0;
        QTest::newRow("22") << 22.0 << "22/4" << 4.0;
        QTest::newRow("16") << 16.0 << "16/7" << 7.0;
        QTest::newRow("7") << 7.0 << "7" << 7.0;
    }
    void keptEssences()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(double, request);
        // The members are filled in order: title, essence, personal year, text. The year of 1 is
        // only a filler, since the expected digit depends on the essence alone.
        YearlyForecastCycles::Duality d{QString(), value, 1, QString()};
        QCOMPARE(d.requestEssence(), request);
        double v = 0;
        QString t;
        CoreNameModule::ReduceEssence(value, v, t);
        QCOMPARE(t, text);
    }

    // A personal month is the personal year plus the calendar month, reduced to one digit. From
    // March with year 4: 4 + 3 = 7, and December gives 4 + 12 = 16, so 7. January then belongs to
    // year 5: 5 + 1 = 6, which is why the sequence steps back from 7 to 6 at the turn of the year.
    void monthWindow_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<int>>("months");
        QTest::addColumn<int>("nextFrom"); // first k in the next calendar year (12: none)
        QTest::newRow("March, P 4") << 4.0 << 3 << QList<int>{7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 6, 7} << 10;
        QTest::newRow("January, P 4") << 4.0 << 1 << QList<int>{5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7} << 12;
        QTest::newRow("December, P 4") << 4.0 << 12 << QList<int>{7, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7} << 1;
        // The year after 9 is 1, not 10. November gives 9 + 11 = 20, so 2, and December 21, so 3.
        // January starts again from year 1 with 1 + 1 = 2.
        QTest::newRow("November, P 9") << 9.0 << 11 << QList<int>{2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2} << 2;
    }
    void monthWindow()
    {
        QFETCH(double, p);
        QFETCH(int, first);
        QFETCH(QList<int>, months);
        QFETCH(int, nextFrom);
        const auto window = PersonalsBuilder::MonthWindow(p, first);
        QCOMPARE(window.size(), 12);
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(window[k].personalMonth, double(months[k]));
            QCOMPARE(window[k].nextYear, k >= nextFrom);
            // Wraps past December while keeping months in 1 to 12. With first = 11 and k = 2, (10
            // + 2) % 12 + 1 = 1, January.
            QCOMPARE(window[k].month, (first - 1 + k) % 12 + 1);
        }
        QCOMPARE(PersonalsBuilder::NextPersonalYear(9), 1.0);
    }

    // Joins the pieces for a year that wraps: the cycles give 9 and then 1, the window starts from
    // that P0, and the labels must change year at the same index as the window, k = 2. Both ends
    // read 2: 9 + 11 = 20 in November and 1 + 10 = 11 in October.
    void annaPersonalYearNine()
    {
        const QDateTime at = noon(2026, 11, 20);
        auto u = person("Anna", "", "Reed", "03/05/1990", at);
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(at));
        c.CheckBirthdayChange();
        QCOMPARE(c.P0, 9.0);
        QCOMPARE(c.P1, 1.0);
        const auto window = PersonalsBuilder::MonthWindow(c.P0, 11);
        QCOMPARE(window.first().personalMonth, 2.0);
        QCOMPARE(window.last().personalMonth, 2.0);
        const QStringList labels = YearlyForecastDocument::MonthLabels(11, 2026);
        QCOMPARE(labels.first(), QString("November 2026"));
        QCOMPARE(labels[2], QString("January 2027"));
        QCOMPARE(labels.last(), QString("October 2027"));
    }

    void documentStrings()
    {
        const QDateTime at = noon(2026, 3, 5);
        auto u = person("Mark", "Joy", "Moore", "07/14/2005", at);
        // Markup in the name shows whether it is escaped wherever it enters the document. It is
        // set before GetProfileName is called, so the name used below carries it.
        u->CURR_FIRST_NAME.Title = "M<a>rk";
        YearlyForecastCycles c(*u, NumerologyClock::Fixed(at));
        c.CheckBirthdayChange();
        for (int t = 0; t < 3; ++t)
            c.CheckTransitChange(YearlyForecastCycles::TransitFields[t], t);
        const QString name = u->GetProfileName();
        // The inserted name is escaped, but the b tags of the text itself stay as markup. Escaping
        // the finished text as a whole would break the formatting that the texts bring with them.
        QCOMPARE(YearlyForecastDocument::Clean("Hi ~first~\r<b>x</b>", name),
                 QString("Hi M&lt;a&gt;rk<br/><b>x</b>"));
        QCOMPARE(YearlyForecastDocument::Clean(QString(), name), QString());

        const QList<PersonalsBuilder::YearReading> years = {{2026, 4, "Y4\rtext"}, {2027, 5, "Y5"}};
        QList<PersonalsBuilder::MonthReading> months;
        // Each text is named after its calendar month, so the first is M3 and the last M2. A
        // reading paired with the wrong label would show up in the checks below.
        for (const auto &m : PersonalsBuilder::MonthWindow(4, 3))
            months.append({m.personalMonth, "M" + QString::number(m.month)});
        const QStringList labels = YearlyForecastDocument::MonthLabels(3, 2026);
        const QString yearString = YearlyForecastDocument::YearString(years, name);
        // The carriage return inside the reading becomes a line break, so the year texts go
        // through the same cleaning. Two breaks close each block.
        QCOMPARE(yearString, QString("<h3 style='color:#1f2963'>Your Personal Year for 2026 is 4</h3>Y4<br/>text<br/><br/>"
                                     "<h3 style='color:#1f2963'>Your Personal Year for 2027 is 5</h3>Y5<br/><br/>"));
        const QString monthString = YearlyForecastDocument::MonthString(months, labels, name);
        QVERIFY(monthString.startsWith("<h3 style='color:#1f2963'>Your Personal Month for March 2026 is 7</h3>M3<br/><br/>"));
        QVERIFY(monthString.endsWith("<h3 style='color:#1f2963'>Your Personal Month for February 2027 is 7</h3>M2<br/><br/>"));

        // The last argument chooses the font size: false gives 56px here, true gives 17px at the
        // end of this group.
        const QString summary = YearlyForecastDocument::CreateSummary(*u, c, years, months, labels, false);
        QVERIFY(summary.startsWith("<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td>"
                                   "<h1>SUMMARY </h1>Birth Name: Mark Joy Moore<br/>Short Name: M&lt;a&gt;rk Joy Moore<br/>"
                                   "Birthdate: "));
        QVERIFY(summary.contains("<br/><br/>Your Physical Transit before your birthday in 2026 is A<br/>"));
        // Each summary already ends in a line break, so the one added between the groups makes a
        // blank line. The summary lists the numbers only, without the reading texts.
        QVERIFY(summary.contains(c.ESSENCE_SUMMARY + "<br/>" + c.DUALITIES_SUMMARY + "<br/>"
                                 "Your Personal Year for 2026 is 4<br/>Your Personal Year for 2027 is 5<br/><br/>"
                                 "Your Personal Month for March 2026 is 7<br/>"));
        QVERIFY(summary.endsWith("Your Personal Month for February 2027 is 7<br/><br/>"));
        QVERIFY(YearlyForecastDocument::CreateSummary(*u, c, years, months, labels, true).contains("font-size:17px"));

        // Chapters are taken by position, in the order 43, 46, 47, 48, 49. The document prints the
        // last one, for Dualities, before the fourth, for Personal Months, so reordering this list
        // would put introductions under the wrong headings.
        const QStringList chapters = {"C43", "C46", "C47", "C48", "C49"};
        const QString report = YearlyForecastDocument::ReportComplete(c, chapters, yearString, monthString);
        // indexOf gives -1 for text that is not found, and no position is below -1. Each
        // comparison therefore fails if the block on its right is absent, as well as when the
        // order is wrong.
        const auto at_ = [&report](const QString &s) { return report.indexOf(s); };
        QVERIFY(report.startsWith("<h1>YEARLY FORECAST </h1><h2 style='color:#303030'>Transits</h2>"
                                  "<i style='color:#333333'>C43</i><br/><br/>"));
        QVERIFY(at_("Transits") < at_("<h2 style='color:#303030'>Essence</h2><i style='color:#333333'>C46</i>"));
        QVERIFY(at_("C46") < at_("<h2 style='color:#303030'>Personal Years</h2><i style='color:#333333'>C47</i><br/><br/>" + yearString));
        QVERIFY(at_("C47") < at_("<h2 style='color:#303030'>Dualities</h2><i style='color:#333333'>C49</i>"));
        QVERIFY(at_("C49") < at_("<h2 style='color:#303030'>Personal Months</h2><i style='color:#333333'>C48</i><br/><br/>" + monthString));
        // The report closes a table it does not open: the opening tags are at the start of the
        // summary. The two fit together only with the summary first.
        QVERIFY(report.endsWith(monthString + "<br/><br/></td></tr></table>"));
        QVERIFY(report.contains(c.DualitiesResultsArray[0].title));
    }
};

// Runs on a core application without a GUI, which is enough because these tests deal only in
// values and strings.
QTEST_GUILESS_MAIN(TestYearlyCycles)
#include "tst_yearlycycles.moc"
