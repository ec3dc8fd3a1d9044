/*
 * Supplies the compared numbers as lists that share one order: the table, the Index enum, a
 * person's numbers and the reduced pairs all correspond by position. Reordering one means
 * reordering all of them, since callers look entries up by index alone.
 */
#include "RelationshipNumbers.h"

#include "GlobalNumUtilities.h"
#include "PersonalCycles.h"
#include "User.h"

const QList<RelationshipNumbers::Number> &RelationshipNumbers::Table()
{
    static const QList<Number> table = {
        {QStringLiteral("Life Path"), QStringLiteral("LP"), 66},
        {QStringLiteral("Expression"), QStringLiteral("EXP"), 68},
        {QStringLiteral("Heart's Desire"), QStringLiteral("HD"), 69},
        {QStringLiteral("Personality"), QStringLiteral("PERS"), 70},
        {QStringLiteral("Hidden Passion"), QStringLiteral("HP"), 23},
        {QStringLiteral("Birth Day Number"), QStringLiteral("BDay"), 67},
        {QStringLiteral("Maturity Number"), QStringLiteral("MAT"), 14},
    };
    return table;
}

double RelationshipNumbers::CrunchNumbers(double n)
{
    // One pass can leave two digits: 29 becomes 11 first, and only the second pass brings it to 2.
    return GlobalNumUtilities::CrunchNumbers(GlobalNumUtilities::CrunchNumbers(n));
}

double RelationshipNumbers::GetSunValue(const User &user)
{
    // Month plus day is at most 43, which two digit sums always bring to 1-9: the personal
    // cycles' full reduction gives the same digit.
    return PersonalCycles::SunNumber(user);
}

QList<double> RelationshipNumbers::NumbersOf(const User &user)
{
    // first() must not be called on an empty list, hence the check before it.
    const double passion = user.HIDDENPASSION_VALUE.isEmpty() ? 0 : user.HIDDENPASSION_VALUE.first();
    return {user.LIFEPATH_VALUE,    user.EXPRESSION_VALUE, user.HEARTSDESIRE_VALUE,
            user.PERSONALITY_VALUE, passion,               GetSunValue(user),
            user.MATURITY_VALUE};
}

QList<RelationshipNumbers::Pair> RelationshipNumbers::matchArray(const User &user, const User &partner)
{
    const QList<double> mine = NumbersOf(user);
    const QList<double> theirs = NumbersOf(partner);
    QList<Pair> pairs;
    // NumbersOf returns kCount entries for both persons, which keeps the unchecked indexing in
    // range. Numbers 11 and 22 give the pair 2 and 4.
    for (int i = 0; i < kCount; ++i)
        pairs.append({CrunchNumbers(mine[i]), CrunchNumbers(theirs[i])});
    return pairs;
}
