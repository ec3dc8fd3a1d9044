/*
 * Turns a person's numbers into nine strengths and rates talent items by them. GetNumberStrengths
 * fills the strengths, with ReduceToDigit choosing the slot for each number. Score then sums the
 * strengths an item's digits point to and divides by a length-dependent divisor. GetGroupLevel and
 * HighestScore read the resulting perc, so items must be scored first. No state is held between
 * calls.
 */
#include "TalentScoring.h"

#include "GlobalNumUtilities.h"
#include "User.h"

#include <cmath>

namespace {

double entry(const QList<double> &list, int position)
{
    // Positions count from 1. A list too short for the position gives NaN, which add ignores, so a
    // person with incomplete numbers can still be scored.
    return position >= 1 && position <= list.size() ? list.at(position - 1) : User::NaN;
}

// The nineteen weighted attributes in the order they are read; the weights total 73.
struct Attribute
{
    double (*value)(const User &);
    double weight;
};

// The rows take positions 1 and 3 of PerCyclesArray, which LifePathModule fills with the month and
// year values; the day value and life path at positions 2 and 4 already have rows of their own.
const Attribute kAttributes[] = {
    {[](const User &u) { return u.LIFEPATH_VALUE; }, 13},
    {[](const User &u) { return u.DAY_VALUE; }, 8},
    {[](const User &u) { return u.EXPRESSION_VALUE; }, 10},
    {[](const User &u) { return u.MINOR_EXPRESSION_VALUE; }, 3},
    {[](const User &u) { return u.HEARTSDESIRE_VALUE; }, 9},
    {[](const User &u) { return u.MINOR_HEARTSDESIRE_VALUE; }, 3},
    {[](const User &u) { return u.PERSONALITY_VALUE; }, 6},
    {[](const User &u) { return u.MINOR_PERSONALITY_VALUE; }, 2},
    {[](const User &u) { return u.MATURITY_VALUE; }, 4},
    {[](const User &u) { return u.BALANCE_VALUE; }, 3},
    {[](const User &u) { return u.RATIONAL_VALUE; }, 2},
    {[](const User &u) { return GlobalNumUtilities::GetKeyValue(u.CORNERSTONE_VALUE_STRING); }, 2},
    {[](const User &u) { return GlobalNumUtilities::GetKeyValue(u.FIRST_VOWEL_STRING); }, 2},
    {[](const User &u) { return entry(u.PerCyclesArray, 1); }, 1},
    {[](const User &u) { return entry(u.PerCyclesArray, 3); }, 1},
    {[](const User &u) { return entry(u.PinCyclesArray, 1); }, 1},
    {[](const User &u) { return entry(u.PinCyclesArray, 2); }, 1},
    {[](const User &u) { return entry(u.PinCyclesArray, 3); }, 1},
    {[](const User &u) { return entry(u.PinCyclesArray, 4); }, 1},
};

constexpr double kStart = 2;
constexpr double kPassionShare = 7;
constexpr double kChallengeWeight = 2;
constexpr int kThirdChallenge = 3;
constexpr int kShortCodex = 7;
constexpr double kLongDivisor = 250;
constexpr double kShortDivisor = 190;
constexpr double kLowBelow = 26;
constexpr double kMediumBelow = 71;

void add(TalentScoring::Strengths &s, double v, double weight)
{
    // A result of 0 means there is no number to credit; skipping it also keeps the index n - 1
    // from going below the array.
    if (const int n = TalentScoring::ReduceToDigit(v))
        s[n - 1] += weight;
}

} // namespace

int TalentScoring::ReduceToDigit(double v)
{
    if (!(v >= 1) || !std::isfinite(v) || v != std::floor(v))
        return 0;
    // Taking 1 off before the remainder and adding it back keeps 9 as 9 instead of 0: 9 gives 1 +
    // 8 = 9, 11 gives 1 + 1 = 2, 22 gives 1 + 3 = 4.
    return 1 + int(std::fmod(v - 1, 9));
}

TalentScoring::Strengths TalentScoring::GetNumberStrengths(const User &person)
{
    Strengths s;
    // When every attribute, a passion and the third challenge count, the total is 9 x 2 + 73 + 7 +
    // 2 = 100; whatever is missing lowers it.
    s.fill(kStart);
    for (const Attribute &a : kAttributes)
        add(s, a.value(person), a.weight);
    const QList<double> &passions = person.HIDDENPASSION_VALUE;
    // Two passions receive 3.5 each. With an empty list the body never runs, so nothing is divided
    // by zero.
    for (const double p : passions)
        add(s, p, kPassionShare / passions.size());
    double c = entry(person.chalArray, kThirdChallenge);
    // A challenge of 0 is a real result, the difference of two equal numbers, but add would drop
    // it, so it is credited to 9. A missing challenge is NaN and stays uncredited.
    if (c == 0)
        c = 9;
    add(s, c, kChallengeWeight);
    return s;
}

double TalentScoring::HighestStrength(const Strengths &strengths)
{
    double best = 0;
    for (const double v : strengths)
        if (v > best)
            best = v;
    return best;
}

TalentItem TalentScoring::MakeItem(const QString &codex, const QString &title, int group)
{
    TalentItem item;
    item.codex = codex;
    item.title = title;
    item.group = group;
    for (const QChar c : codex)
        item.numberArray << (c >= QLatin1Char('1') && c <= QLatin1Char('9') ? c.digitValue() : 0);
    return item;
}

double TalentScoring::GetCodexValue(const TalentItem &item, const Strengths &strengths)
{
    double value = 0;
    for (const int n : item.numberArray)
        if (n >= 1 && n <= 9)
            value += strengths[n - 1];
    return value;
}

double TalentScoring::ItemScore(double value, int digitCount)
{
    // The same value scores lower on a long codex: 95 gives 0.5 with 7 characters and 0.38 with 8.
    return value / (digitCount > kShortCodex ? kLongDivisor : kShortDivisor);
}

void TalentScoring::Score(TalentItem &item, const Strengths &strengths)
{
    item.value = GetCodexValue(item, strengths);
    // The length comes from codex, so characters that add no strength still count towards the
    // longer divisor.
    item.perc = ItemScore(item.value, int(item.codex.size()));
}

double TalentScoring::HighestScore(const QList<TalentItem> &items)
{
    double best = 0;
    for (const TalentItem &item : items)
        if (item.perc > best)
            best = item.perc;
    return best;
}

int TalentScoring::GetGroupLevel(const QList<TalentItem> &group)
{
    if (group.isEmpty())
        return 0;
    double sum = 0;
    for (const TalentItem &item : group)
        sum += item.perc * 100;
    // Scores are fractions, scaled by 100 above to match the limits: items of 0.2 and 0.4 give a
    // mean of 30, level 2.
    const double mean = sum / group.size();
    if (mean < kLowBelow)
        return 1;
    return mean < kMediumBelow ? 2 : 3;
}

QString TalentScoring::TwoDecimals(double strength)
{
    if (!std::isfinite(strength))
        return QStringLiteral("0");
    // Hundredths, an exact half up; the small lift keeps 2.675 (stored as 2.67499...) a half.
    const double hundredths = std::floor(strength * 100 + 0.5 + 1e-7);
    QString text = QString::number(hundredths / 100, 'f', 2);
    // The decimal point stops this loop, so zeros of the whole part survive: "10.00" becomes "10."
    // and then "10".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString TalentScoring::StrengthLabel(double strength)
{
    return TwoDecimals(strength) + QLatin1Char('%');
}
