// The numbers of the birth date: month, day and year values with their texts, life path,
// periods, challenges, pinnacles, the bridges, rational thought, maturity and the personal
// cycle; and what an unusable birth date gives.
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::NaN;
using PersonFixture::build;

// Builds a person from a birth date and compares the numbers and texts the engine derived from it.
// Most tests come in pairs: Qt Test calls the _data function to fill a table, then runs the
// matching test once for each row. Month, day and year are checked first on their own, then the
// values that combine them, such as life path, challenges and pinnacles. People are built on a
// fixed day, and the personal cycle test sets its own day per row. An unusable date must give NaN
// and empty texts while the numbers of the names remain.
class TestBirthDate : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void month_data();
    void month();
    void day_data();
    void day();
    void year_data();
    void year();
    void lifePath_data();
    void lifePath();
    void cycles_data();
    void cycles();
    void bridgesRationalMaturity_data();
    void bridgesRationalMaturity();
    void personalCycle_data();
    void personalCycle();
    void unusableBirthDate_data();
    void unusableBirthDate();
    void yearBeyondDigitSums();
};

void TestBirthDate::workedExamples_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QStringList>("texts"); // month, day, year, life path
    QTest::addColumn<QList<double>>("values"); // month, day, year, life path
    QTest::addColumn<QList<double>>("periods");
    QTest::addColumn<QList<double>>("challenges");
    QTest::addColumn<QList<double>>("pinnacles");
    QTest::addColumn<double>("birthdayBridge");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<double>("birthdate");

    // Year: 1+9+7+0 = 17, then 8. Life path: 7+4+8 = 19, which is kept. Challenges are
    // differences: 7-4 = 3, 4-8 gives 4, 3-4 gives 1, and month against year, 7-8, gives 1.
    // Pinnacles are sums: 7+4 = 11, 4+8 = 12 or 3, 11+3 = 14 or 5, and month plus year 15 or 6.
    QTest::newRow("07/04/1970") << "07/04/1970" << QStringList{"7", "4", "1970/8", "19/1"}
        << QList<double>{7, 4, 8, 19} << QList<double>{7, 4, 8, 19}
        << QList<double>{3, 4, 1, 1} << QList<double>{11, 3, 5, 6} << 6.0
        << "July 04, 1970" << 4.0;
    // Sums use the kept values, differences the single digits. Life path: 11+11+22 = 44, then 8.
    // Pinnacles: 11+11 = 22, 11+22 = 33, 22+33 = 55 or 10 or 1, and 11+22 = 33 again. For the
    // challenges the date counts as 2, 2 and 4, giving 0, 2, 2 and 2. The bridge is 8-2 = 6.
    QTest::newRow("11/29/1984") << "11/29/1984" << QStringList{"11/2", "29/11/2", "1984/4", "44/8"}
        << QList<double>{11, 11, 22, 8} << QList<double>{11, 11, 22, 8}
        << QList<double>{0, 2, 2, 2} << QList<double>{22, 33, 1, 33} << 6.0
        << "November 29, 1984" << 29.0;
    // Same numbers as the padded date. The birthday text differs, because it shows the day as it
    // was written: "4" here, "04" above.
    QTest::newRow("7/4/1970 unpadded") << "7/4/1970" << QStringList{"7", "4", "1970/8", "19/1"}
        << QList<double>{7, 4, 8, 19} << QList<double>{7, 4, 8, 19}
        << QList<double>{3, 4, 1, 1} << QList<double>{11, 3, 5, 6} << 6.0
        << "July 4, 1970" << 4.0;
}

void TestBirthDate::workedExamples()
{
    QFETCH(QString, dob);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, periods);
    QFETCH(QList<double>, challenges);
    QFETCH(QList<double>, pinnacles);
    QFETCH(double, birthdayBridge);
    QFETCH(QString, birthday);
    QFETCH(double, birthdate);

    const auto u = build("John", "Paul", "Smith", dob);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{u->MONTH_VALUE_STRING, u->DAY_VALUE_STRING, u->YEAR_VALUE_STRING,
                          u->LIFEPATH_VALUE_STRING}),
             texts);
    CV_COMPARE_LIST((QList<double>{u->MONTH_VALUE, u->DAY_VALUE, u->YEAR_VALUE,
                                   u->LIFEPATH_VALUE}),
                    values);
    CV_COMPARE_LIST(u->PerCyclesArray, periods);
    CV_COMPARE_LIST(u->chalArray, challenges);
    CV_COMPARE_LIST(u->PinCyclesArray, pinnacles);
    CV_COMPARE_NUM(u->LPBDB_VALUE, birthdayBridge);
    // The bridge's text is just its number, with no chain of sums like that of the life path.
    QCOMPARE(u->LPBDB_VALUE_STRING, QString::number(birthdayBridge));
    QCOMPARE(u->BIRTHDAY_STRING, birthday);
    CV_COMPARE_NUM(u->BIRTHDATE, birthdate);
}

void TestBirthDate::month_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("September") << "09/01/2000" << 9.0 << "9";
    QTest::newRow("October") << "10/01/2000" << 1.0 << "10/1";
    // 11 stays as the value, yet the text still goes on to its single digit, 2.
    QTest::newRow("November keeps 11") << "11/01/2000" << 11.0 << "11/2";
    QTest::newRow("December") << "12/01/2000" << 3.0 << "12/3";
    QTest::newRow("January unpadded") << "1/01/2000" << 1.0 << "1";
}

void TestBirthDate::month()
{
    QFETCH(QString, dob);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto u = build("Ann", "", "", dob);
    CV_COMPARE_NUM(u->MONTH_VALUE, value);
    QCOMPARE(u->MONTH_VALUE_STRING, text);
}

void TestBirthDate::day_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("4") << "01/04/2000" << 4.0 << "4";
    QTest::newRow("10") << "01/10/2000" << 1.0 << "10/1";
    QTest::newRow("11 kept") << "01/11/2000" << 11.0 << "11/2";
    // 13 is reduced to 4 for a day, although a life path of 13 is kept.
    QTest::newRow("13") << "01/13/2000" << 4.0 << "13/4";
    // Two passes are needed, 1+9 = 10 and 1+0 = 1, and the text shows both.
    QTest::newRow("19 through 10") << "01/19/2000" << 1.0 << "19/10/1";
    QTest::newRow("22 kept") << "01/22/2000" << 22.0 << "22/4";
    QTest::newRow("28 through 10") << "01/28/2000" << 1.0 << "28/10/1";
    // 2+9 = 11 stops the value there, while the text adds the final 2.
    QTest::newRow("29 keeps 11") << "01/29/2000" << 11.0 << "29/11/2";
    QTest::newRow("31") << "01/31/2000" << 4.0 << "31/4";
}

void TestBirthDate::day()
{
    QFETCH(QString, dob);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto u = build("Ann", "", "", dob);
    CV_COMPARE_NUM(u->DAY_VALUE, value);
    QCOMPARE(u->DAY_VALUE_STRING, text);
}

void TestBirthDate::year_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1970: first pass 17 not shown") << "01/01/1970" << 8.0 << "1970/8";
    // 1+9+8+4 = 22 is the value, but the text leaves it out and gives the single digit 4 straight
    // after the year.
    QTest::newRow("1984: 22 kept, shown 1984/4") << "01/01/1984" << 22.0 << "1984/4";
    QTest::newRow("2000") << "01/01/2000" << 2.0 << "2000/2";
    // 1+9+9+9 = 28, then 10, then 1. The first sum, 28, is missing from the text, but the second,
    // 10, appears.
    QTest::newRow("1999: three passes") << "01/01/1999" << 1.0 << "1999/10/1";
    QTest::newRow("2009: 11 kept") << "01/01/2009" << 11.0 << "2009/2";
    // 6+9+9+9 = 33, the largest kept year value in this table.
    QTest::newRow("6999: 33 kept") << "01/01/6999" << 33.0 << "6999/6";
    QTest::newRow("2011: single digit first pass") << "01/01/2011" << 4.0 << "2011/4";
    // A year of one digit is its own value, so no slash follows it.
    QTest::newRow("year 5") << "01/01/5" << 5.0 << "5";
}

void TestBirthDate::year()
{
    QFETCH(QString, dob);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto u = build("Ann", "", "", dob);
    CV_COMPARE_NUM(u->YEAR_VALUE, value);
    QCOMPARE(u->YEAR_VALUE_STRING, text);
}

void TestBirthDate::lifePath_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("sum 19 shows exactly 19/1") << "07/04/1970" << 19.0 << "19/1";
    // 7+11+11 = 29: day and year enter as 11, not as 2. The sum then reduces to 11 and stops.
    QTest::newRow("sum 29 keeps 11") << "07/11/2009" << 11.0 << "29/11/2";
    // 9+7+33 = 49, then 4+9 = 13. A 13 reached by reduction is kept just as a direct sum of 16 or
    // 19 is.
    QTest::newRow("sum 49 keeps 13") << "09/07/6999" << 13.0 << "49/13/4";
    // 9+11+8 = 28, then 10, then 1; 10 is not kept.
    QTest::newRow("sum 28 through 10") << "09/11/1970" << 1.0 << "28/10/1";
    QTest::newRow("sum exactly 16") << "04/04/1970" << 16.0 << "16/7";
    // 11+11+22 = 44, which is not among the kept numbers and reduces to 8.
    QTest::newRow("sum 44") << "11/29/1984" << 8.0 << "44/8";
    QTest::newRow("sum 33 kept") << "09/22/2000" << 33.0 << "33/6";
    QTest::newRow("sum 14 kept") << "03/03/1970" << 14.0 << "14/5";
    // 1+3+8 = 12 is reduced, unlike the 14 in the row above.
    QTest::newRow("sum 12 reduced") << "01/03/1970" << 3.0 << "12/3";
}

void TestBirthDate::lifePath()
{
    QFETCH(QString, dob);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto u = build("Ann", "", "", dob);
    CV_COMPARE_NUM(u->LIFEPATH_VALUE, value);
    QCOMPARE(u->LIFEPATH_VALUE_STRING, text);
    // The fourth period repeats the life path. Reading it through value() turns a list that is too
    // short into a failed comparison instead of an access out of range.
    CV_COMPARE_NUM(u->PerCyclesArray.value(3, NaN), value);
}

void TestBirthDate::cycles_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QList<double>>("challenges");
    QTest::addColumn<QList<double>>("pinnacles");
    // Day 5 plus year 33 is 38, then 11, then 2: a pinnacle passes through 11 when it comes from
    // reducing a larger sum. The others are 1+5 = 6, 6+2 = 8 and 1+33 = 34 or 7. The challenges
    // take the year as 6: 4, 1, 3 and 5.
    QTest::newRow("pinnacle sum 38 gives 2, not 11") << "01/05/6999"
        << QList<double>{4, 1, 3, 5} << QList<double>{6, 2, 8, 7};
    // Month 2, day 11 and year 2 all count as 2 in the differences, so each is 0. The pinnacles
    // still use 11: 2+11 = 13 or 4, twice, then 4+4 = 8 and 2+2 = 4.
    QTest::newRow("all challenges 0") << "02/11/2000"
        << QList<double>{0, 0, 0, 0} << QList<double>{4, 4, 8, 4};
}

void TestBirthDate::cycles()
{
    QFETCH(QString, dob);
    QFETCH(QList<double>, challenges);
    QFETCH(QList<double>, pinnacles);
    const auto u = build("Ann", "", "", dob);
    CV_COMPARE_LIST(u->chalArray, challenges);
    CV_COMPARE_LIST(u->PinCyclesArray, pinnacles);
}

void TestBirthDate::bridgesRationalMaturity_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QList<double>>("numbers"); // LPBDB, LPEB, rational, maturity
    // John Paul Smith: expression 4, first name total 2.
    QTest::newRow("life path 19 counts 10") << "07/04/1970" << QList<double>{6, 6, 6, 5};
    // With expression 4 and first name total 2: 8-2 = 6 for the birthday bridge, 8-4 = 4 for the
    // expression bridge, 2+2 = 4 for rational thought, and 8+4 = 12 or 3 for maturity.
    QTest::newRow("life path 8, day 11 counts 2") << "11/29/1984" << QList<double>{6, 4, 4, 3};
    // Both bridges are 6-4 = 2. Rational thought is 2+4 = 6, and maturity 6+4 = 10 reduces to 1.
    QTest::newRow("life path 33 counts 6, day 22 counts 4") << "09/22/2000"
                                                           << QList<double>{2, 2, 6, 1};
}

void TestBirthDate::bridgesRationalMaturity()
{
    QFETCH(QString, dob);
    QFETCH(QList<double>, numbers);
    const auto u = build("John", "Paul", "Smith", dob);
    CV_COMPARE_LIST((QList<double>{u->LPBDB_VALUE, u->LPEB_VALUE, u->RATIONAL_VALUE,
                                   u->MATURITY_VALUE}),
                    numbers);
    QCOMPARE((QStringList{u->LPBDB_VALUE_STRING, u->LPEB_VALUE_STRING, u->RATIONAL_VALUE_STRING,
                          u->MATURITY_VALUE_STRING}),
             (QStringList{QString::number(numbers[0]), QString::number(numbers[1]),
                          QString::number(numbers[2]), QString::number(numbers[3])}));
}

void TestBirthDate::personalCycle_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<double>("cycle");
    // 2026 gives 10, then 1.
    QTest::newRow("sum 19 gives 1") << "07/11/1990" << QDate(2026, 6, 15) << 1.0;
    // 6+22+1 = 29, then 11, then 2: the personal cycle does not stop at 11 as a day or a life path
    // does.
    QTest::newRow("sum 29 gives 2") << "06/22/1990" << QDate(2026, 6, 15) << 2.0;
    QTest::newRow("sum 12 gives 3") << "07/04/1970" << QDate(2026, 6, 15) << 3.0;
    // The year is that of the clock: 2025 gives 9, so 7+4+9 = 20 or 2, where 2026 gave 12 or 3 for
    // the same birth date.
    QTest::newRow("in 2025 (year 9)") << "07/04/1970" << QDate(2025, 6, 15) << 2.0;
    QTest::newRow("no birth date") << "" << QDate(2026, 6, 15) << NaN;
}

void TestBirthDate::personalCycle()
{
    QFETCH(QString, dob);
    QFETCH(QDate, today);
    QFETCH(double, cycle);
    // Calls User::Create directly because the build helper would fix the day to 15 June 2026.
    const auto u = User::Create(PersonFixture::record("Ann", "", "", dob), false,
                                NumerologyClock::Fixed(today));
    CV_COMPARE_NUM(u->PERSONAL_CYCLE_VALUE, cycle);
}

void TestBirthDate::unusableBirthDate_data()
{
    QTest::addColumn<QString>("dob");
    QTest::newRow("empty") << "";
    QTest::newRow("two pieces") << "1/2";
    QTest::newRow("month 13, day 45") << "13/45/1990";
    QTest::newRow("letters") << "a/b/c";
    QTest::newRow("empty pieces") << "//";
    QTest::newRow("empty day") << "07//1970";
    QTest::newRow("empty year") << "07/04/";
    QTest::newRow("blank pieces") << " / / ";
    // The pieces are not trimmed: a single blank makes the whole date unusable.
    QTest::newRow("blank before the month") << " 7/4/1970";
    QTest::newRow("month 0") << "0/4/1970";
    QTest::newRow("day 0") << "7/0/1970";
    QTest::newRow("day 32") << "7/32/1970";
    QTest::newRow("letter in the year") << "7/4/19a0";
    // There are no slashes to split at, so this order of year, month and day is refused rather
    // than read.
    QTest::newRow("service form") << "1970-07-04";
    // Common number parsers accept a leading plus, so this row requires a stricter check for
    // digits.
    QTest::newRow("signed month") << "+7/4/1970";
    // Unicode counts these characters as digits, and QChar::isDigit accepts them; the engine must
    // accept 0 to 9 alone.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٠٧/٠٤/١٩٧٠");
}

void TestBirthDate::unusableBirthDate()
{
    QFETCH(QString, dob);
    const auto u = build("John", "Paul", "Smith", dob);
    // Four NaNs, matching the length of each list compared below; the lists keep their four places
    // even without a date.
    const QList<double> none{NaN, NaN, NaN, NaN};
    CV_COMPARE_LIST((QList<double>{u->MONTH_VALUE, u->DAY_VALUE, u->YEAR_VALUE, u->LIFEPATH_VALUE}),
                    none);
    // Null and empty strings compare equal in Qt, so either form of "no text" passes.
    QCOMPARE((QStringList{u->MONTH_VALUE_STRING, u->DAY_VALUE_STRING, u->YEAR_VALUE_STRING,
                          u->LIFEPATH_VALUE_STRING, u->BIRTHDAY_STRING}),
             QStringList(QList<QString>(5, QString())));
    CV_COMPARE_NUM(u->BIRTHDATE, NaN);
    CV_COMPARE_LIST(u->PerCyclesArray, none);
    CV_COMPARE_LIST(u->chalArray, none);
    CV_COMPARE_LIST(u->PinCyclesArray, none);
    CV_COMPARE_LIST((QList<double>{u->LPBDB_VALUE, u->LPEB_VALUE, u->RATIONAL_VALUE,
                                   u->MATURITY_VALUE}),
                    none);
    QVERIFY(u->LPBDB_VALUE_STRING.isEmpty() && u->LPEB_VALUE_STRING.isEmpty()
            && u->RATIONAL_VALUE_STRING.isEmpty() && u->MATURITY_VALUE_STRING.isEmpty());
    CV_COMPARE_NUM(u->PERSONAL_CYCLE_VALUE, NaN);
    // The names still give their numbers.
    CV_COMPARE_NUM(u->EXPRESSION_VALUE, 4.0);
    // The transit list keeps its full length without a usable birth date, so its size does not
    // tell whether the date was valid.
    QCOMPARE(u->PHYSICAL_TRANSITS.size(), 400);
}

// Unlike a malformed date, an overlong year spoils just what depends on it. Here 12 still gives 3
// and 31 gives 4, but the life path needs all three values and becomes NaN, and so does the age.
void TestBirthDate::yearBeyondDigitSums()
{
    // A year too long for a digit sum has no year value; the month and day keep theirs.
    const auto u = build("Ann", "", "", "12/31/" + QString(30, '9'));
    CV_COMPARE_NUM(u->MONTH_VALUE, 3.0);
    CV_COMPARE_NUM(u->DAY_VALUE, 4.0);
    CV_COMPARE_NUM(u->YEAR_VALUE, NaN);
    QVERIFY(u->YEAR_VALUE_STRING.isEmpty());
    CV_COMPARE_NUM(u->LIFEPATH_VALUE, NaN);
    QVERIFY(u->LIFEPATH_VALUE_STRING.isEmpty());
    CV_COMPARE_NUM(u->REAL_AGE, NaN);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBirthDate)
#include "tst_birthdate.moc"
