// Tables and pure helpers shared by every subsystem: the letter table and month names, text
// clean-up, checks of typed fields, the date forms of the system and a person's age. The
// display-side helpers of the same namespace (tints, rounded backgrounds) live with the
// display code, so this header stays Qt Core only.
#pragma once

#include "NumerologyClock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace GlobalUtilities {

// "a" to "z"; a letter's position (from 0) gives its value: position mod 9, plus 1.
inline const QStringList lettersArray = {
    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
    QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
    QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l"),
    QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("o"), QStringLiteral("p"),
    QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("s"), QStringLiteral("t"),
    QStringLiteral("u"), QStringLiteral("v"), QStringLiteral("w"), QStringLiteral("x"),
    QStringLiteral("y"), QStringLiteral("z")};

// Index 0 is January.
inline const QStringList monthNamesArray = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
    QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// Every occurrence of search replaced, left to right, without overlaps, case-sensitively.
// An empty search changes nothing.
QString strReplace(const QString &str, const QString &search, const QString &replace);

// The text without any white-space character (blanks, tabs, line breaks, other spaces).
QString RemoveWhiteSpaces(const QString &s);

// Upper-cases the first character and every character after white space when it is a
// letter a-z; nothing is lower-cased ("o'neil" gives "O'neil").
QString Capitalize(const QString &str);

// A typed field counts as filled when its text is neither empty nor a single blank and has
// at least min characters. label names the field for the caller and changes nothing.
bool Validate(const QString &text, const QString &label = QString(), double min = 0);

// A birth year field holds exactly four characters (the field admits only digits).
bool CheckYear(const QString &yearText);

// Unanchored, case-sensitive address test: some stretch of the text reads
// [a-z0-9._-]+ @ [a-z0-9.-]+ . [a-z]{2,4}.
bool isValidEmail(const QString &email);

// Service date (year-month-day) to person birth date (month/day/year), the pieces kept as
// written. A text that is not three pieces joined by "-" gives the empty text.
QString ConvertSQLDate(const QString &date);

// The local midnight of a service date-time ("year-month-day hours:minutes:seconds", the
// time part optional and ignored). Anything else gives an invalid date-time.
QDateTime ParseMySQL(const QString &date);

// Today as [month 1-12, day of month, four-digit year].
QList<int> GetCurrentDate();
QList<int> GetCurrentDate(const NumerologyClock &clock);

// "January 05, 2015" from [month, day, year]; the empty text for anything else.
QString GetFullDate(const QList<int> &date);

// 1 when date1 lies at least one day (86,400,000 ms) after date2, else 0; an invalid date
// gives 0.
int CompareDates(const QDateTime &date1, const QDateTime &date2);

// Whole years of age on the given day (today by the default clock when none is given) from a
// month/day/year text. The calendar normalises impossible dates (4/31 is 1 May). A text that
// is not three digit pieces joined by "/" gives NaN.
double GetAgeFromDateString(const QString &s);
double GetAgeFromDateString(const QString &s, const QDate &today);

} // namespace GlobalUtilities
