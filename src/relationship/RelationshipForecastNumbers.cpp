/*
 * Derives both persons' personal years from one date and describes the six service requests and
 * their progress texts. Requests fixes the order of the replies; DetailText and the document's
 * reply indexes follow that order, so a change to one needs the others changed too.
 */
#include "RelationshipForecastNumbers.h"

#include "GlobalNumUtilities.h"
#include "User.h"

RelationshipForecastNumbers::RelationshipForecastNumbers(const User &user, User &partner,
                                                         const PersonalCycles &cycles)
{
    const QList<int> today = cycles.Today();
    year = today.value(2);
    // Must come before p2 is read: this call refreshes the cycles on the partner, and p2 is taken
    // from there. The user is const here and gets a computed value instead.
    cycles.StoreTodaysCycles(partner);
    p1 = PersonalCycles::PersonalYearOf(user, year);
    p2 = partner.PERSONAL_YEAR_VALUE;
    p1Next = Next(p1);
    p2Next = Next(p2);
}

double RelationshipForecastNumbers::Next(double n)
{
    // 7 becomes 8, while 9 becomes 10, whose digits add up to 1.
    return GlobalNumUtilities::CrunchNumbers(n + 1);
}

QList<RelationshipRequest> RelationshipForecastNumbers::Requests() const
{
    return {{RelationshipRequest::Compatibility, p1, p2},
            {RelationshipRequest::Compatibility, p1Next, p2Next},
            {RelationshipRequest::Reading, kYearTextReference, p1},
            {RelationshipRequest::Reading, kYearTextReference, p1Next},
            {RelationshipRequest::Reading, kYearTextReference, p2},
            {RelationshipRequest::Reading, kYearTextReference, p2Next}};
}

QString RelationshipForecastNumbers::DetailText(int step, const QString &userFirstName,
                                                const QString &partnerName)
{
    // Steps 0 and 1 are the compatibility replies, 2 and 3 the user's texts, 4 and 5 the
    // partner's.
    if (step < 2)
        return QStringLiteral("Personal Year") + QStringLiteral("s Forecast");
    const QString &name = step < 4 ? userFirstName : partnerName;
    return name + QStringLiteral("'s ") + QStringLiteral("Personal Year") + QStringLiteral(" Reading");
}
