/*
 * Builds each row of numbers in display order and turns a reading set into a list that a number
 * can index. Yearly hands out its unreduced sum so that Daily can start from it. Values that
 * cannot be worked out travel as NaN and are dropped, by addIfNew or by a sweep at the end of the
 * row.
 */
#include "LuckyNumbers.h"

#include "GlobalNumUtilities.h"
#include "PersonalCycles.h"
#include "User.h"

#include <algorithm>
#include <cmath>

namespace {

double crunch(double n)
{
    return GlobalNumUtilities::CrunchNumbers(n);
}

// Up to `passes` digit sums, stopping below 10.
double reduce(double n, int passes)
{
    // The pass limit can leave two digits: 199 with two passes goes to 19, then stops at 10. NaN
    // fails n > 9 and comes back unchanged.
    for (int i = 0; i < passes && n > 9; ++i)
        n = crunch(n);
    return n;
}

void addIfNew(QList<double> &row, double n)
{
    // NaN never equals itself, so contains could not find it.
    if (!std::isnan(n) && !row.contains(n))
        row.append(n);
}

} // namespace

int LuckyNumbers::BirthDay(const User &user)
{
    const QList<int> dob = PersonalCycles::DateOf(user.DOB);
    return dob.size() == 3 ? dob[1] : 0;
}

QList<double> LuckyNumbers::Lifetime(const User &user)
{
    QList<double> row;
    const double bd = BirthDay(user);
    const QString &lifePath = user.LIFEPATH_VALUE_STRING;
    if (lifePath.contains(QLatin1Char('/'))) {
        const QStringList pieces = lifePath.split(QLatin1Char('/'));
        // The part after the slash goes first: "11/2" gives 2, then 11.
        row.append(pieces.value(1).toDouble());
        addIfNew(row, pieces.value(0).toDouble());
    } else {
        addIfNew(row, user.LIFEPATH_VALUE);
    }
    addIfNew(row, user.HEARTSDESIRE_VALUE + bd);

    // One NaN challenge makes the whole sum NaN, and addIfNew then skips it.
    double n = bd;
    for (double c : user.chalArray)
        n += c;
    addIfNew(row, n);
    if (bd > 9)
        addIfNew(row, reduce(n, 2));

    const QString first = user.FIRST_NAME.Title;
    double letters = 0;
    for (QChar c : first) {
        const double v = GlobalNumUtilities::GetKeyValue(c);
        if (!std::isnan(v))
            letters += v;
    }
    if (letters > 0)
        addIfNew(row, reduce(letters, 3));
    if (!first.isEmpty())
        addIfNew(row, GlobalNumUtilities::GetKeyValue(first.back()));
    return row;
}

QList<double> LuckyNumbers::Yearly(const User &user, double *ysOut)
{
    QList<double> row;
    const double py = user.PERSONAL_YEAR_VALUE;
    const double bd = BirthDay(user);
    const double e = user.ESSENCE_CYCLE_VALUE;
    const double ys = py + crunch(user.LIFEPATH_VALUE);
    if (ysOut)
        *ysOut = ys;
    // The digit sum goes ahead of the sum itself: 7 + 5 gives 3, then 12.
    if (ys > 9)
        row.append(crunch(ys));
    row.append(ys);
    addIfNew(row, py + bd);
    addIfNew(row, crunch(e) + py);
    addIfNew(row, e);
    row.removeIf([](double v) { return std::isnan(v); });
    return row;
}

QList<double> LuckyNumbers::Daily(double ys, int month, int day)
{
    QList<double> row;
    // With ys 12, month 5 and day 24 the row is 8, 17, 5, 23, since 5 + 12 = 17 and 6 + 17 = 23.
    const double mo = month + ys;
    if (mo > 9)
        row.append(PersonalCycles::Reduce(mo));
    row.append(mo);
    const double da = crunch(day) + mo;
    if (da > 9)
        row.append(PersonalCycles::Reduce(da));
    row.append(da);
    row.removeIf([](double v) { return std::isnan(v); });
    return row;
}

QStringList LuckyNumbers::ReadingList(const QList<QDomElement> &items)
{
    QList<QPair<double, QString>> sorted;
    for (const QDomElement &item : items) {
        bool ok = false;
        const double num = item.firstChildElement(QStringLiteral("num")).text().trimmed().toDouble(&ok);
        // An unreadable num sorts last; equal keys keep their incoming order.
        sorted.append({ok ? num : std::numeric_limits<double>::infinity(),
                       item.firstChildElement(QStringLiteral("desc")).text()});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList list{QString()};
    for (const auto &entry : sorted)
        list << entry.second;
    return list;
}

QString LuckyNumbers::ReadingAt(const QStringList &list, double number)
{
    // The negated test refuses NaN as well as negative numbers.
    if (!(number >= 0) || number != std::floor(number) || number >= double(list.size()))
        return QString();
    return list.at(qsizetype(number));
}
