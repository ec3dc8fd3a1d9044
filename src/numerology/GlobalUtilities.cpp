/*
 * Stateless helpers that clean text, check typed fields and convert dates. The date readers take
 * their pieces from DateText, bound them while they are still doubles, and only then build a
 * QDate. Years pass through toQtYear on the way into QDate, and the age calculation brings them
 * back with fromQtYear, so that differences across year 0 come out right.
 */
#include "GlobalUtilities.h"

#include "DateText.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace GlobalUtilities {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isLowerAsciiLetter(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// QDate has no year 0: year -1 is the year before 1. The age counts years on a plain number
// line, so convert both ways.
int toQtYear(qint64 year)
{
    // Year 0 becomes -1 and year -1 becomes -2; positive years stay.
    return static_cast<int>(year <= 0 ? year - 1 : year);
}

qint64 fromQtYear(int year)
{
    // The inverse: -1 becomes 0 again.
    return year < 0 ? qint64(year) + 1 : year;
}

// Pieces larger than this cannot name a day any calendar here can hold.
constexpr double kLargestDatePiece = 1e8;

} // namespace

QString strReplace(const QString &str, const QString &search, const QString &replace)
{
    if (search.isEmpty())
        return str;
    QString result = str;
    return result.replace(search, replace, Qt::CaseSensitive);
}

QString RemoveWhiteSpaces(const QString &s)
{
    QString result;
    result.reserve(s.size());
    for (const QChar c : s) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

QString Capitalize(const QString &str)
{
    QString result = str;
    bool afterSpace = true; // the first character is treated like one after a blank
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (afterSpace && isLowerAsciiLetter(c))
            result[i] = QChar(c.unicode() - 'a' + 'A');
        // Only white space starts a new word, so a letter after a hyphen or an apostrophe keeps
        // its case.
        afterSpace = c.isSpace();
    }
    return result;
}

bool Validate(const QString &text, const QString &label, double min)
{
    Q_UNUSED(label);
    if (text.isEmpty() || text == QLatin1String(" "))
        return false;
    // The length is counted in UTF-16 code units, and a text of exactly min units passes.
    return !(double(text.size()) < min);
}

bool CheckYear(const QString &yearText)
{
    return yearText.size() == 4;
}

bool isValidEmail(const QString &email)
{
    // Compiled on the first call and reused by later ones.
    static const QRegularExpression pattern(
        QStringLiteral("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    return pattern.match(email).hasMatch();
}

QString ConvertSQLDate(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return QString();
    return parts[1] + QLatin1Char('/') + parts[2] + QLatin1Char('/') + parts[0];
}

QDateTime ParseMySQL(const QString &date)
{
    // Takes what stands before the first blank, or the whole text when there is none.
    const QString day = date.section(QLatin1Char(' '), 0, 0);
    const QStringList parts = day.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return QDateTime();
    const auto y = DateText::DigitPiece(parts[0]);
    const auto m = DateText::DigitPiece(parts[1]);
    const auto d = DateText::DigitPiece(parts[2]);
    // The limits come before the casts to int, which a very long run of digits would overflow.
    // Month 0 or 30 February get through here and are refused by the isValid test.
    if (!y || !m || !d || *y > kLargestDatePiece || *m > 12 || *d > 31)
        return QDateTime();
    const QDate when(toQtYear(qint64(*y)), int(*m), int(*d));
    if (!when.isValid())
        return QDateTime();
    return QDateTime(when, QTime(0, 0));
}

QList<int> GetCurrentDate()
{
    return GetCurrentDate(NumerologyClock::Default());
}

QList<int> GetCurrentDate(const NumerologyClock &clock)
{
    // The day is read once, so month, day and year belong together even around midnight.
    const QDate today = clock.Today();
    return {today.month(), today.day(), today.year()};
}

QString GetFullDate(const QList<int> &date)
{
    // The month is checked because it becomes an index; the day and year are printed as given.
    if (date.size() < 3 || date[0] < 1 || date[0] > 12)
        return QString();
    const QString day = date[1] < 10 ? QLatin1Char('0') + QString::number(date[1])
                                     : QString::number(date[1]);
    return monthNamesArray.at(date[0] - 1) + QLatin1Char(' ') + day + QStringLiteral(", ")
        + QString::number(date[2]);
}

int CompareDates(const QDateTime &date1, const QDateTime &date2)
{
    if (!date1.isValid() || !date2.isValid())
        return 0;
    // Exactly 24 hours gives 1 and a millisecond less gives 0, as does a date1 before date2.
    return date1.toMSecsSinceEpoch() - date2.toMSecsSinceEpoch() >= 86400000 ? 1 : 0;
}

double GetAgeFromDateString(const QString &s)
{
    return GetAgeFromDateString(s, NumerologyClock::Default().Today());
}

double GetAgeFromDateString(const QString &s, const QDate &today)
{
    const auto pieces = DateText::Split(s, QLatin1Char('/'));
    if (!pieces || !today.isValid())
        return kNaN;
    // Keeps the conversions to whole numbers and the year arithmetic below within range.
    if (pieces->month > kLargestDatePiece || pieces->day > kLargestDatePiece
        || pieces->year > kLargestDatePiece)
        return kNaN;

    // Form the birth date the way a calendar does: month 13 is January of the next year,
    // day 31 of a 30-day month is the 1st of the next, day 0 the last of the month before.
    const qint64 monthIndex = qint64(pieces->month) - 1; // may be -1 for month 0
    // Month 25 has index 24, which adds two years and lands on January. Month 0 has index -1 and
    // becomes December of the year before; it is treated apart because -1 / 12 is 0 in C++.
    qint64 year = qint64(pieces->year) + (monthIndex < 0 ? -1 : monthIndex / 12);
    const int month = int(monthIndex < 0 ? 12 : monthIndex % 12 + 1);
    const QDate first(toQtYear(year), month, 1);
    // Counting days from the 1st does the carrying: 4/31 is 1 April plus 30 days, hence 1 May, and
    // 4/0 is 31 March.
    const QDate birth = first.addDays(qint64(pieces->day) - 1);
    if (!first.isValid() || !birth.isValid())
        return kNaN;

    // Read again from the finished date, since the days may have crossed into another year:
    // 12/32/1999 is 1 January 2000.
    year = fromQtYear(birth.year());
    double age = double(fromQtYear(today.year()) - year);
    // Before this year's birthday one year comes off: born 8/20/1990, on 5/10/2015 the age is 25 -
    // 1 = 24. A birth date after today gives a negative age.
    if (birth.month() > today.month()
        || (birth.month() == today.month() && birth.day() > today.day()))
        age -= 1;
    return age;
}

} // namespace GlobalUtilities
