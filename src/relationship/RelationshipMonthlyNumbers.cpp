/*
 * Derives every value of the forecast from a single reading of today's date, then lays the values
 * out as the chain's requests, so that dates, requests and headings agree with each other.
 */
#include "RelationshipMonthlyNumbers.h"

#include "GlobalUtilities.h"

RelationshipMonthlyNumbers::RelationshipMonthlyNumbers(const User &user, const User &partner,
                                                       const PersonalCycles &cycles)
{
    const QList<int> today = cycles.Today();
    month = today.value(0);
    year = today.value(2);
    // Month 12 of 2030 gives month 1 of 2031; month 5 gives month 6 of the same year, and then
    // each person's two personal years are equal.
    nextMonth = month == 12 ? 1 : month + 1;
    nextYear = month == 12 ? year + 1 : year;
    py1 = PersonalCycles::PersonalYearOf(user, year);
    py1Next = PersonalCycles::PersonalYearOf(user, nextYear);
    py2 = PersonalCycles::PersonalYearOf(partner, year);
    py2Next = PersonalCycles::PersonalYearOf(partner, nextYear);
    a1 = PersonalCycles::PersonalMonthOf(user, year, month);
    b1 = PersonalCycles::PersonalMonthOf(user, nextYear, nextMonth);
    a2 = PersonalCycles::PersonalMonthOf(partner, year, month);
    b2 = PersonalCycles::PersonalMonthOf(partner, nextYear, nextMonth);
}

QList<RelationshipRequest> RelationshipMonthlyNumbers::Requests() const
{
    // RelationshipMonthlyDocument::InputsFrom reads the replies by this order, and kSteps must
    // stay equal to the number of entries.
    return {{RelationshipRequest::SingleMonth, py1, double(month)},
            {RelationshipRequest::SingleMonth, py1Next, double(nextMonth)},
            {RelationshipRequest::SingleMonth, py2, double(month)},
            {RelationshipRequest::SingleMonth, py2Next, double(nextMonth)},
            {RelationshipRequest::Compatibility, a1, a2},
            {RelationshipRequest::Compatibility, b1, b2}};
}

QString RelationshipMonthlyNumbers::DetailText(int step)
{
    return step < 4 ? QStringLiteral("Personal Months")
                    : QStringLiteral("Personal Month") + QStringLiteral("s Forecast");
}

QString RelationshipMonthlyNumbers::MonthName(int month)
{
    // Months count from 1 and the array from 0; a month outside the array gives an empty name.
    return GlobalUtilities::monthNamesArray.value(month - 1);
}
