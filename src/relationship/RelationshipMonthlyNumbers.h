// The numbers of the relationship monthly forecast: this month and the next (January of the
// next year after December), both persons' personal years of those calendar years and their
// personal months, and the chain's six requests and progress texts as data. No cycles are
// stored on either person.
#pragma once

#include "RelationshipRequest.h"
#include "PersonalCycles.h"

#include <QList>
#include <QString>

class User;

class RelationshipMonthlyNumbers
{
public:
    static constexpr int kSteps = 6;

    // The dates from today of `cycles`, taken once.
    RelationshipMonthlyNumbers(const User &user, const User &partner, const PersonalCycles &cycles);

    int month = 0, year = 0;         // M, Y
    int nextMonth = 0, nextYear = 0; // M', Y'
    // Personal years of Y and Y' of the person (py1) and of the partner (py2).
    double py1 = 0, py1Next = 0, py2 = 0, py2Next = 0;
    // Personal months: a1, b1 the person's for M and M', a2, b2 the partner's.
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;

    // The four month texts (person this month and next, partner this month and next), then
    // the compatibility of this month and of the next.
    QList<RelationshipRequest> Requests() const;

    // "Personal Months" after a month text (steps 0-3), "Personal Months Forecast" after a
    // compatibility reply.
    static QString DetailText(int step);
    // "January" … "December" for 1-12.
    static QString MonthName(int month);
};
