/*
 * Builds each cycle on the one before it: sun number and year give the personal year, which feeds
 * the month, which feeds the day. NaN marks unreadable input and runs through Reduce into the
 * later results. StoreTodaysCycles derives the sun number from DOB and stores it; both
 * CyclesForDate forms read the stored SUN_VALUE, so it must be set before they are called.
 */
#include "PersonalCycles.h"

#include "CoreNameModule.h"
#include "DateText.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "NumberText.h"
#include "User.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kNaN = User::NaN;

PersonalCycles::DateCycles cyclesOf(double sun, const QList<int> &date)
{
    const bool valid = date.size() == 3 && date[0] >= 1 && date[0] <= 12 && date[1] >= 1
                       && date[1] <= 31 && date[2] >= 1;
    if (!valid)
        return {kNaN, kNaN, kNaN};
    // With sun number 8 and the date 3/5/2026: 2026 gives 10, then 1, so the year is 9; 9 + 3 = 12
    // gives month 3; 3 + 5 gives day 8.
    const double year = PersonalCycles::Reduce(sun + PersonalCycles::Reduce(date[2]));
    const double month = PersonalCycles::Reduce(year + PersonalCycles::Reduce(date[0]));
    const double day = PersonalCycles::Reduce(month + PersonalCycles::Reduce(date[1]));
    return {year, month, day};
}

} // namespace

PersonalCycles::PersonalCycles(NumerologyClock clock) : m_clock(std::move(clock)) {}

QList<int> PersonalCycles::Today() const
{
    return GlobalUtilities::GetCurrentDate(m_clock);
}

void PersonalCycles::StoreTodaysCycles(User &user) const
{
    const double sun = SunNumber(user);
    const DateCycles today = cyclesOf(sun, Today());
    user.SetField(QStringLiteral("SUN_VALUE"), sun);
    user.SetField(QStringLiteral("SUN_VALUE_STRING"), NumberText(sun));
    user.SetField(QStringLiteral("PERSONAL_YEAR_VALUE"), today.personalYear);
    user.SetField(QStringLiteral("PERSONAL_MONTH_VALUE"), today.personalMonth);
    user.SetField(QStringLiteral("PERSONAL_DAY_VALUE"), today.personalDay);
}

double PersonalCycles::Reduce(double n)
{
    // Written as a negation so that NaN, which fails every comparison, is refused here too.
    if (!(n >= 1) || n != std::floor(n))
        return kNaN;
    while (n > 9)
        n = GlobalNumUtilities::CrunchNumbers(n);
    return n;
}

double PersonalCycles::SunNumber(const User &user)
{
    const auto pieces = DateText::Split(user.DOB, QLatin1Char('/'));
    return pieces ? Reduce(pieces->month + pieces->day) : kNaN;
}

PersonalCycles::DateCycles PersonalCycles::CyclesForDate(const User &user, const QList<int> &date)
{
    return cyclesOf(user.SUN_VALUE, date);
}

PersonalCycles::DateCycles PersonalCycles::CyclesForDate(const User &user, const QString &dateText)
{
    return cyclesOf(user.SUN_VALUE, DateOf(dateText));
}

QList<int> PersonalCycles::DateOf(const QString &dateText)
{
    const auto pieces = DateText::Split(dateText, QLatin1Char('/'));
    // The upper bounds keep the int conversions below in range; months and days that no calendar
    // has still pass and are refused by cyclesOf.
    if (!pieces || pieces->month > 9999 || pieces->day > 9999 || pieces->year > 999999)
        return {};
    return {int(pieces->month), int(pieces->day), int(pieces->year)};
}

double PersonalCycles::PersonalYearOf(const User &user, int year)
{
    // A kept master counts by its digit sum: day 22, month 11 and year 2026 give 4 + 2 + 1 = 7.
    const double dayDigit = GlobalNumUtilities::CrunchNumbers(user.DAY_VALUE);
    const double monthDigit = GlobalNumUtilities::CrunchNumbers(user.MONTH_VALUE);
    return Reduce(dayDigit + monthDigit + Reduce(year));
}

QString PersonalCycles::PersonalYearTextOf(const User &user, int year)
{
    return NumberText(PersonalYearOf(user, year));
}

double PersonalCycles::PersonalMonthOf(const User &user, int year, int month)
{
    if (month < 1 || month > 12)
        return kNaN;
    return Reduce(PersonalYearOf(user, year) + month);
}

PersonalCycles::Essence PersonalCycles::EssenceAt(const User &user, double position,
                                                  EssenceVariant variant)
{
    Essence e{CoreNameModule::EssenceSumAt(user, position), kNaN, QString()};
    CoreNameModule::ReduceEssence(e.sum, e.value, e.text);
    // Only a kept number can be over 9 here; a missing essence is NaN, compares false and leaves
    // the text alone.
    const bool kept = e.value > 9;
    switch (variant) {
    case EssenceVariant::KeptWithDigit:
        break;
    case EssenceVariant::KeptBare:
        // "19/1" is the one kept number that keeps its digit in this form.
        if (kept && e.value != 19)
            e.text = NumberText(e.value);
        break;
    case EssenceVariant::DigitOnly:
        // Starts again from the unreduced sum, so a kept 19 goes on through 10 to 1.
        e.value = Reduce(e.sum);
        e.text = NumberText(e.value);
        break;
    }
    return e;
}
