// The numbers of the relationship yearly forecast: both persons' personal years of this
// calendar year and the next, taken from one date, the partner's cycles stored for today, and
// the chain's six requests and progress texts as data.
#pragma once

#include "RelationshipRequest.h"
#include "PersonalCycles.h"

#include <QList>
#include <QString>

class User;

class RelationshipForecastNumbers
{
public:
    // The reference of the personal-year texts.
    static constexpr int kYearTextReference = 35;
    static constexpr int kSteps = 6;

    // Taken at chain start: today's year Y from `cycles`, the partner's cycles for today
    // stored on `partner`, and P1 the person's personal year of Y by the calendar-year rule
    // (the value the home tab stored, unless it was stored in another year).
    RelationshipForecastNumbers(const User &user, User &partner, const PersonalCycles &cycles);

    int year = 0;       // Y
    double p1 = 0;      // the person's personal year in Y
    double p2 = 0;      // the partner's
    double p1Next = 0;  // one digit sum of P1 + 1: 9 is followed by 1
    double p2Next = 0;

    // Compatibility this year and next, then the person's two texts, then the partner's.
    QList<RelationshipRequest> Requests() const;

    // The loading cover's detail text after reply `step` (0-5): "Personal Years Forecast"
    // after a compatibility reply, else the owner's name + "'s Personal Year Reading", the
    // person named by the birth first name, the partner by the profile name.
    static QString DetailText(int step, const QString &userFirstName, const QString &partnerName);

    // One digit sum of n + 1.
    static double Next(double n);
};
