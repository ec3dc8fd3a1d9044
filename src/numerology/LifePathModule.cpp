#include "LifePathModule.h"

#include "CoreNameModule.h"
#include "DateText.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "NumberText.h"
#include "User.h"

#include <cmath>

namespace {

constexpr double kNaN = User::NaN;

double crunch(double n)
{
    return GlobalNumUtilities::CrunchNumbers(n);
}

// The numbers that a life path keeps when its sum or its first pass is one of them.
bool isKeptLifePath(double n)
{
    return n == 11 || n == 13 || n == 14 || n == 16 || n == 19 || n == 22 || n == 33;
}

// A pinnacle: a sum of 9 or less or exactly 11, 22 or 33 stays; any other takes a pass and a
// second while still over 9, with no master tested after a pass (38 gives 2).
double reducePinnacle(double sum)
{
    if (sum <= 9 || GlobalNumUtilities::IsMasterNumber(sum))
        return sum;
    double v = crunch(sum);
    if (v > 9)
        v = crunch(v);
    return v;
}

} // namespace

void LifePathModule::OnGetUserValues(User &u)
{
    s_person = &u;
    u.PHYSICAL_VALUE = u.MENTAL_VALUE = u.EMOTIONAL_VALUE = u.INTUITIVE_VALUE = 0;
    u.chalArray.clear();
    u.PinCyclesArray.clear();
    u.PerCyclesArray.clear();

    GenerateBirthDateValues();
    u.PerCyclesArray = {u.MONTH_VALUE, u.DAY_VALUE, u.YEAR_VALUE};
    GenerateLifePath(u.MONTH_VALUE + u.DAY_VALUE + u.YEAR_VALUE);
    CoreNameModule::LoadName();
    GetChallenges();
    GenerateBridges();
    GenerateRationalThought();
    GenerateMaturity();
    GeneratePinnacles();
    s_person = nullptr;
}

void LifePathModule::GenerateBirthDateValues()
{
    User &u = *s_person;
    u.BIRTHDAY_STRING.clear();
    u.BIRTHDATE = u.MONTH_VALUE = u.DAY_VALUE = u.YEAR_VALUE = kNaN;
    u.MONTH_VALUE_STRING.clear();
    u.DAY_VALUE_STRING.clear();
    u.YEAR_VALUE_STRING.clear();

    // Only month/day/year text with a real month and a day of 1-31 has birth-date numbers;
    // anything else leaves them NaN, which spreads into every number built on them.
    const auto date = DateText::Split(u.DOB, QLatin1Char('/'));
    if (!date || date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31)
        return;

    u.BIRTHDAY_STRING = GlobalUtilities::monthNamesArray.at(int(date->month) - 1)
        + QLatin1Char(' ') + date->dayText + QStringLiteral(", ") + date->yearText;

    // Month: one pass over 9; November keeps 11.
    const double month = date->month;
    u.MONTH_VALUE_STRING = NumberText(month);
    u.MONTH_VALUE = month;
    if (month > 9) {
        const double pass = crunch(month);
        u.MONTH_VALUE_STRING += QLatin1Char('/') + NumberText(pass);
        u.MONTH_VALUE = month == 11 ? 11 : pass;
    }

    // Day: up to two passes; 11 and 22 kept at the day or after the first pass.
    const double day = date->day;
    u.BIRTHDATE = day;
    u.DAY_VALUE_STRING = NumberText(day);
    double first = kNaN;
    double last = day;
    if (day > 9) {
        first = last = crunch(day);
        u.DAY_VALUE_STRING += QLatin1Char('/') + NumberText(first);
        if (first > 9) {
            last = crunch(first);
            u.DAY_VALUE_STRING += QLatin1Char('/') + NumberText(last);
        }
    }
    if (day == 11 || day == 22)
        u.DAY_VALUE = day;
    else if (first == 11 || first == 22)
        u.DAY_VALUE = first;
    else
        u.DAY_VALUE = last;

    // Year: up to three passes; 11, 22 or 33 kept after the first or second pass. The text
    // shows the first pass only when it is a single digit.
    const double year = date->year;
    QList<double> passes;
    double v = year;
    while (v > 9 && passes.size() < 3) {
        v = crunch(v);
        passes.append(v);
    }
    u.YEAR_VALUE_STRING = NumberText(year);
    for (qsizetype i = 0; i < passes.size(); ++i) {
        if (i == 0 && passes[0] > 9)
            continue;
        u.YEAR_VALUE_STRING += QLatin1Char('/') + NumberText(passes[i]);
    }
    if (!passes.isEmpty() && GlobalNumUtilities::IsMasterNumber(passes[0]))
        u.YEAR_VALUE = passes[0];
    else if (passes.size() > 1 && GlobalNumUtilities::IsMasterNumber(passes[1]))
        u.YEAR_VALUE = passes[1];
    else
        u.YEAR_VALUE = v;
    if (std::isnan(u.YEAR_VALUE))
        u.YEAR_VALUE_STRING.clear();
}

void LifePathModule::GenerateLifePath(double tot)
{
    if (!s_person)
        return;
    User &u = *s_person;
    QString text = NumberText(tot);
    double v = tot;
    double first = kNaN;
    for (int pass = 0; pass < 2 && v > 9; ++pass) {
        v = crunch(v);
        if (pass == 0)
            first = v;
        text += QLatin1Char('/') + NumberText(v);
    }
    if (isKeptLifePath(tot))
        u.LIFEPATH_VALUE = tot;
    else if (isKeptLifePath(first))
        u.LIFEPATH_VALUE = first;
    else
        u.LIFEPATH_VALUE = v;
    if (u.LIFEPATH_VALUE == 19)
        text = QStringLiteral("19/1");
    u.LIFEPATH_VALUE_STRING = std::isnan(u.LIFEPATH_VALUE) ? QString() : text;
    u.PerCyclesArray.append(u.LIFEPATH_VALUE);
}

void LifePathModule::GetChallenges()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // One pass each: a kept master counts by its digit sum (11 as 2, 22 as 4, 33 as 6).
    const double mo = crunch(u.MONTH_VALUE);
    const double da = crunch(u.DAY_VALUE);
    const double ye = crunch(u.YEAR_VALUE);
    const double first = CompareNumbers(mo, da);
    const double second = CompareNumbers(da, ye);
    u.chalArray = {first, second, CompareNumbers(first, second), CompareNumbers(mo, ye)};
}

void LifePathModule::GenerateBridges()
{
    User &u = *s_person;
    // A life path of 19 counts 10 here: one pass, not a full reduction.
    const double lifePath = crunch(u.LIFEPATH_VALUE);
    u.LPBDB_VALUE = CompareNumbers(lifePath, reduceMasters(u.DAY_VALUE));
    u.LPBDB_VALUE_STRING = NumberText(u.LPBDB_VALUE);
    u.LPEB_VALUE = CompareNumbers(lifePath, crunch(CoreNameModule::GetResult(
                                                QStringLiteral("EXPRESSION_VALUE"))));
    u.LPEB_VALUE_STRING = NumberText(u.LPEB_VALUE);
}

void LifePathModule::GenerateRationalThought()
{
    User &u = *s_person;
    u.RATIONAL_VALUE = crunch(crunch(u.DAY_VALUE) + crunch(u.FIRST_NAME.TOTAL_VALUE));
    u.RATIONAL_VALUE_STRING = NumberText(u.RATIONAL_VALUE);
}

void LifePathModule::GenerateMaturity()
{
    User &u = *s_person;
    const double sum = crunch(u.EXPRESSION_VALUE) + crunch(u.LIFEPATH_VALUE);
    u.MATURITY_VALUE = crunch(crunch(sum));
    u.MATURITY_VALUE_STRING = NumberText(u.MATURITY_VALUE);
}

void LifePathModule::GeneratePinnacles()
{
    User &u = *s_person;
    const double first = reducePinnacle(u.MONTH_VALUE + u.DAY_VALUE);
    const double second = reducePinnacle(u.YEAR_VALUE + u.DAY_VALUE);
    const double third = reducePinnacle(first + second);
    const double fourth = reducePinnacle(u.MONTH_VALUE + u.YEAR_VALUE);
    u.PinCyclesArray = {first, second, third, fourth};
}

double LifePathModule::CompareNumbers(double a, double b)
{
    return std::fabs(a - b);
}

double LifePathModule::reduceMasters(double n)
{
    if (n == 11)
        return 2;
    if (n == 22)
        return 4;
    return n;
}
