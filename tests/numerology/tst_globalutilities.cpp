// Text clean-up, field checks, the date forms of the system and a person's age.
#include "GlobalUtilities.h"
#include "PersonFixture.h"

#include <QTest>
#include <QTimeZone>

using PersonFixture::NaN;
namespace GU = GlobalUtilities;

class TestGlobalUtilities : public QObject
{
    Q_OBJECT

private slots:
    void tables();
    void strReplace_data();
    void strReplace();
    void removeWhiteSpaces_data();
    void removeWhiteSpaces();
    void capitalize_data();
    void capitalize();
    void validate_data();
    void validate();
    void checkYear_data();
    void checkYear();
    void email_data();
    void email();
    void convertSQLDate_data();
    void convertSQLDate();
    void parseMySQL_data();
    void parseMySQL();
    void currentDateFromClock();
    void fullDate_data();
    void fullDate();
    void compareDates_data();
    void compareDates();
    void age_data();
    void age();
    void ageFollowsDefaultClock();
};

void TestGlobalUtilities::tables()
{
    QCOMPARE(GU::lettersArray.first(), QString("a"));
    QCOMPARE(GU::lettersArray.last(), QString("z"));
    QCOMPARE(GU::monthNamesArray.size(), 12);
    QCOMPARE(GU::monthNamesArray.at(0), QString("January"));
    QCOMPARE(GU::monthNamesArray.at(11), QString("December"));
}

void TestGlobalUtilities::strReplace_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both marks") << "Hi ~first~, yes ~first~!" << "~first~" << "Ann"
                                << "Hi Ann, yes Ann!";
    QTest::newRow("no mark") << "Hello" << "~first~" << "Ann" << "Hello";
    QTest::newRow("no overlaps, left to right") << "aaa" << "aa" << "b" << "ba";
    QTest::newRow("case-sensitive") << "~FIRST~" << "~first~" << "Ann" << "~FIRST~";
    QTest::newRow("empty search changes nothing") << "abc" << "" << "x" << "abc";
    QTest::newRow("line breaks") << "a\rb\r" << "\r" << "<br/>" << "a<br/>b<br/>";
}

void TestGlobalUtilities::strReplace()
{
    QFETCH(QString, str);
    QFETCH(QString, search);
    QFETCH(QString, replace);
    QFETCH(QString, expected);
    QCOMPARE(GU::strReplace(str, search, replace), expected);
}

void TestGlobalUtilities::removeWhiteSpaces_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks, tab, breaks") << " a\tb\nc\r d " << "abcd";
    QTest::newRow("no-break space") << QString("Mary") + QChar(0x00A0) + "Ann" << "MaryAnn";
    QTest::newRow("nothing to remove") << "Ann" << "Ann";
    QTest::newRow("empty") << "" << "";
}

void TestGlobalUtilities::removeWhiteSpaces()
{
    QFETCH(QString, s);
    QFETCH(QString, expected);
    QCOMPARE(GU::RemoveWhiteSpaces(s), expected);
}

void TestGlobalUtilities::capitalize_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mary ann") << "mary ann" << "Mary Ann";
    QTest::newRow("o'neil") << "o'neil" << "O'neil";
    QTest::newRow("anne-marie") << "anne-marie" << "Anne-marie";
    QTest::newRow("nothing lower-cased") << "mARY" << "MARY";
    QTest::newRow("after a tab") << "a\tb" << "A\tB";
    QTest::newRow("accented first letter stays") << QString::fromUtf8("élan") << QString::fromUtf8("élan");
    QTest::newRow("leading blank") << " ann" << " Ann";
    QTest::newRow("empty") << "" << "";
}

void TestGlobalUtilities::capitalize()
{
    QFETCH(QString, str);
    QFETCH(QString, expected);
    QCOMPARE(GU::Capitalize(str), expected);
}

void TestGlobalUtilities::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("min");
    QTest::addColumn<bool>("filled");
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("one blank") << " " << 0.0 << false;
    QTest::newRow("two blanks") << "  " << 0.0 << true;
    QTest::newRow("short of min") << "ab" << 3.0 << false;
    QTest::newRow("exactly min") << "abc" << 3.0 << true;
    QTest::newRow("password of six") << "secret" << 6.0 << true;
}

void TestGlobalUtilities::validate()
{
    QFETCH(QString, text);
    QFETCH(double, min);
    QFETCH(bool, filled);
    QCOMPARE(GU::Validate(text, "field", min), filled);
}

void TestGlobalUtilities::checkYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("four") << "1970" << true;
    QTest::newRow("three") << "197" << false;
    QTest::newRow("five") << "19700" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGlobalUtilities::checkYear()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(GU::CheckYear(text), ok);
}

void TestGlobalUtilities::email_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("usual form") << "jane.doe@example.com" << true;
    QTest::newRow("capitals before the at sign") << "Jane.Doe@example.com" << true;
    QTest::newRow("all capitals before the at sign") << "JANE@example.com" << false;
    QTest::newRow("capital right after the at sign") << "jane@Example.com" << false;
    QTest::newRow("capital in the last part") << "jane@example.Com" << false;
    QTest::newRow("last part of one letter") << "jane@example.c" << false;
    QTest::newRow("last part of six letters") << "jane@example.museum" << true;
    QTest::newRow("text around it") << "mail: jane@example.com!" << true;
    QTest::newRow("no at sign") << "jane.example.com" << false;
    QTest::newRow("no dot after the at sign") << "jane@example" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGlobalUtilities::email()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(GU::isValidEmail(email), valid);
}

void TestGlobalUtilities::convertSQLDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << "1980-05-07" << "05/07/1980";
    QTest::newRow("unpadded") << "1980-5-7" << "5/7/1980";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("wrong separator") << "1980/05/07" << "";
    QTest::newRow("two pieces") << "1980-05" << "";
}

void TestGlobalUtilities::convertSQLDate()
{
    QFETCH(QString, date);
    QFETCH(QString, expected);
    QCOMPARE(GU::ConvertSQLDate(date), expected);
}

void TestGlobalUtilities::parseMySQL_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: no date
    QTest::newRow("date and time") << "2026-12-25 13:45:10" << QDate(2026, 12, 25);
    QTest::newRow("date alone") << "2026-12-25" << QDate(2026, 12, 25);
    QTest::newRow("unpadded") << "2026-1-5 00:00:01" << QDate(2026, 1, 5);
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("not a date") << "yesterday" << QDate();
    QTest::newRow("no such day") << "2026-02-30" << QDate();
    QTest::newRow("month 13") << "2026-13-01" << QDate();
}

void TestGlobalUtilities::parseMySQL()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const QDateTime parsed = GU::ParseMySQL(text);
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(parsed.date(), expected);
        QCOMPARE(parsed.time(), QTime(0, 0));
        QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
    }
}

void TestGlobalUtilities::currentDateFromClock()
{
    QCOMPARE(GU::GetCurrentDate(PersonFixture::clock()), (QList<int>{6, 15, 2026}));
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2015, 1, 5)));
    QCOMPARE(GU::GetCurrentDate(), (QList<int>{1, 5, 2015}));
    // A chosen day whose time of day keeps running with the system clock.
    NumerologyClock::SetDefault(NumerologyClock::OnDay(QDate(2012, 2, 29)));
    QCOMPARE(GU::GetCurrentDate(), (QList<int>{2, 29, 2012}));
    const QTime before = NumerologyClock::Default().Now().time();
    // The time moves on (a fixed moment never would).
    QTRY_VERIFY_WITH_TIMEOUT(NumerologyClock::Default().Now().time() != before, 10000);
    QCOMPARE(NumerologyClock::Default().Today(), QDate(2012, 2, 29));
    NumerologyClock::ResetDefault();
    QCOMPARE(GU::GetCurrentDate().at(2), QDate::currentDate().year());
}

void TestGlobalUtilities::fullDate_data()
{
    QTest::addColumn<QList<int>>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded day") << QList<int>{1, 5, 2015} << "January 05, 2015";
    QTest::newRow("two-digit day") << QList<int>{12, 25, 2015} << "December 25, 2015";
    QTest::newRow("no month 13") << QList<int>{13, 1, 2015} << "";
    QTest::newRow("too short") << QList<int>{1, 5} << "";
}

void TestGlobalUtilities::fullDate()
{
    QFETCH(QList<int>, date);
    QFETCH(QString, expected);
    QCOMPARE(GU::GetFullDate(date), expected);
}

void TestGlobalUtilities::compareDates_data()
{
    QTest::addColumn<QDateTime>("date1");
    QTest::addColumn<QDateTime>("date2");
    QTest::addColumn<int>("expected");
    const QDateTime today(QDate(2026, 6, 15), QTime(0, 0));
    QTest::newRow("yesterday") << today << today.addDays(-1) << 1;
    QTest::newRow("a week ago") << today << today.addDays(-7) << 1;
    QTest::newRow("equal") << today << today << 0;
    QTest::newRow("earlier today") << today << today.addSecs(-3600) << 0;
    QTest::newRow("later second date") << today << today.addDays(1) << 0;
    QTest::newRow("no last login (empty service text)") << today << GU::ParseMySQL("") << 0;
    QTest::newRow("last login without its time") << today << GU::ParseMySQL("2026-06-14") << 1;
    QTest::newRow("invalid first date") << QDateTime() << today << 0;
    // The night on which daylight saving time begins is 23 hours long.
    const QTimeZone berlin("Europe/Berlin");
    QTest::newRow("across the spring night")
        << QDateTime(QDate(2026, 3, 30), QTime(0, 0), berlin)
        << QDateTime(QDate(2026, 3, 29), QTime(0, 0), berlin) << 0;
    QTest::newRow("across the autumn night")
        << QDateTime(QDate(2026, 10, 26), QTime(0, 0), berlin)
        << QDateTime(QDate(2026, 10, 25), QTime(0, 0), berlin) << 1;
}

void TestGlobalUtilities::compareDates()
{
    QFETCH(QDateTime, date1);
    QFETCH(QDateTime, date2);
    QFETCH(int, expected);
    QCOMPARE(GU::CompareDates(date1, date2), expected);
}

void TestGlobalUtilities::age_data()
{
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<double>("age");
    const QDate today = PersonFixture::kToday; // 15 June 2026
    QTest::newRow("birthday today counts") << "06/15/1996" << today << 30.0;
    QTest::newRow("birthday tomorrow does not") << "06/16/1996" << today << 29.0;
    QTest::newRow("earlier month") << "07/04/1970" << today << 55.0;
    QTest::newRow("unpadded") << "1/1/2000" << today << 26.0;
    QTest::newRow("29 February, on 28 February") << "02/29/2000" << QDate(2025, 2, 28) << 24.0;
    QTest::newRow("29 February, on 1 March") << "02/29/2000" << QDate(2025, 3, 1) << 25.0;
    QTest::newRow("29 February in a leap year") << "02/29/2000" << QDate(2024, 2, 29) << 24.0;
    QTest::newRow("4/31 is 1 May: on 1 May") << "4/31/2000" << QDate(2026, 5, 1) << 26.0;
    QTest::newRow("4/31 is 1 May: on 30 April") << "4/31/2000" << QDate(2026, 4, 30) << 25.0;
    QTest::newRow("13/45/1990 is 14 February 1991") << "13/45/1990" << today << 35.0;
    QTest::newRow("0/0/1990 is 30 November 1989") << "0/0/1990" << today << 36.0;
    QTest::newRow("future birth") << "01/01/2030" << today << -4.0;
    QTest::newRow("born today") << "06/15/2026" << today << 0.0;
    QTest::newRow("empty") << "" << today << NaN;
    QTest::newRow("two pieces") << "1/2" << today << NaN;
    QTest::newRow("letters") << "a/b/c" << today << NaN;
    QTest::newRow("empty pieces") << "//" << today << NaN;
    QTest::newRow("blank piece") << "07/ /1970" << today << NaN;
    QTest::newRow("blank around a piece") << " 7/4/1970" << today << NaN;
    QTest::newRow("sign") << "-7/4/1970" << today << NaN;
    QTest::newRow("four pieces") << "7/4/1970/1" << today << NaN;
    QTest::newRow("service form") << "1970-07-04" << today << NaN;
    QTest::newRow("year beyond any calendar") << "1/1/99999999999999999999" << today << NaN;
    QTest::newRow("day beyond any calendar") << "1/99999999999/2000" << today << NaN;
}

void TestGlobalUtilities::age()
{
    QFETCH(QString, dob);
    QFETCH(QDate, today);
    QFETCH(double, age);
    CV_COMPARE_NUM(GU::GetAgeFromDateString(dob, today), age);
}

void TestGlobalUtilities::ageFollowsDefaultClock()
{
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2000, 7, 4)));
    QCOMPARE(GU::GetAgeFromDateString("07/04/1970"), 30.0);
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2000, 7, 3)));
    QCOMPARE(GU::GetAgeFromDateString("07/04/1970"), 29.0);
    NumerologyClock::ResetDefault();
}

QTEST_GUILESS_MAIN(TestGlobalUtilities)
#include "tst_globalutilities.moc"
