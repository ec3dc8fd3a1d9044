// What distinguishes the three relationship readings in their shared frame, written once as
// data: header title and tint, the report type stored with each partner, the analytics page,
// where the form's cancel button stands and how far from the right edge the close button goes
// on a resize.
#pragma once

#include <QString>

struct RelationshipReading
{
    QString title;
    unsigned tint;
    int reportType;     // 0 profile, 1 yearly forecast, 2 monthly forecast
    QString page;       // sent as "/" + page
    bool cancelAtBirthPanel; // cancel at form x + birth panel x, else at form x
    double resizeMargin;     // close button at stage width - its width - margin after a resize

    static const RelationshipReading &Profile();
    static const RelationshipReading &YearlyForecast();
    static const RelationshipReading &MonthlyForecast();
};
