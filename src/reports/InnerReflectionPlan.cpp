/*
 * Works out the order of a reading's requests from its nine picks. Make appends the groups one
 * after another to two parallel lists and records each group's start as the list size at that
 * moment, so a start also equals the number of texts that come before the group. HeadingAfter
 * relies on this to turn a count of received texts into a chapter.
 */
#include "InnerReflectionPlan.h"

#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"

#include <QString>
#include <cstdlib>

namespace {

enum Ref { First = 46, Centre = 47, MostPicked = 48, Last = 49, NeverPicked = 50, Difference = 51, Sum = 52 };

int digitSum(int n)
{
    return int(GlobalNumUtilities::CrunchNumbers(n));
}

// Appends (ref, v) for each value not yet taken in this group, in the order given.
void addDistinct(InnerReflectionPlan &plan, int ref, const QList<int> &values)
{
    QList<int> taken;
    for (const int v : values) {
        if (taken.contains(v))
            continue;
        taken << v;
        plan.RefArray << ref;
        plan.ResultsArray << v;
    }
}

} // namespace

QList<int> InnerReflectionPlan::ParsePicks(const QString &numbers)
{
    if (numbers.size() != 9)
        return {};
    QList<int> picks;
    for (const QChar c : numbers) {
        if (c < QLatin1Char('1') || c > QLatin1Char('9'))
            return {};
        picks << c.digitValue();
    }
    return picks;
}

InnerReflectionPlan InnerReflectionPlan::Make(const QList<int> &picks)
{
    InnerReflectionPlan plan;
    // Both checks return the plan before anything is appended, so isValid() is false for bad
    // picks.
    if (picks.size() != 9)
        return plan;
    for (const int p : picks)
        if (p < 1 || p > 9)
            return plan;
    const int first = picks.at(0);
    const int centre = picks.at(4);
    const int last = picks.at(8);

    plan.RefArray << First << Centre;
    plan.ResultsArray << first << centre;

    plan.HP_Place = int(plan.RefArray.size());
    QList<double> counted;
    for (const int p : picks)
        counted << p;
    for (const double n : CoreNameModule::searchArraysForCommonItems(counted)) {
        plan.RefArray << MostPicked;
        plan.ResultsArray << int(n);
    }

    plan.L_Place = int(plan.RefArray.size());
    plan.RefArray << Last;
    plan.ResultsArray << last;

    plan.KL_Place = int(plan.RefArray.size());
    for (int n = 1; n <= 9; ++n) {
        if (!picks.contains(n)) {
            plan.RefArray << NeverPicked;
            plan.ResultsArray << n;
        }
    }

    plan.CH_Place = int(plan.RefArray.size());
    const int d1 = std::abs(first - centre);
    const int d2 = std::abs(last - centre);
    // With first 5, centre 1 and last 8 the values are 4, 7, 3 and 3; the second 3 is dropped and
    // three requests remain.
    addDistinct(plan, Difference, {d1, d2, std::abs(d1 - d2), std::abs(last - first)});

    plan.PIN_Place = int(plan.RefArray.size());
    const int s1 = digitSum(first + centre);
    const int s2 = digitSum(last + centre);
    addDistinct(plan, Sum, {s1, s2, digitSum(s1 + s2), digitSum(last + first)});

    for (const int p : picks)
        plan.MasterSum += p;
    plan.TotalSteps = int(plan.RefArray.size()) + 1;
    return plan;
}

// The order of the tests matters because starts can coincide. With no most-picked number L_Place
// is 2, and chapter 80 wins over 72.
int InnerReflectionPlan::HeadingAfter(int k) const
{
    if (k == 1)
        return 79;
    if (k == L_Place)
        return 80;
    if (k == 2)
        return 72;
    if (k == KL_Place && KL_Place != CH_Place)
        return 0;
    if (k == CH_Place)
        return 74;
    if (k == PIN_Place)
        return 75;
    return 0;
}
