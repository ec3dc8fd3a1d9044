// One request of a relationship reading's chain, as data: which service request and the two
// numbers it sends.
#pragma once

struct RelationshipRequest
{
    enum Kind {
        Compatibility, // GetCompatibility(one = a, two = b): the profile's variant in the
                       // profile, the relationship-forecast variant in the forecasts
        Reading,       // GetReadings(ref = a, num = b)
        SingleMonth,   // GetSingleMonths(year = a, a personal year; month = b, a calendar month)
        Chapters,      // GetChapters()
    };
    Kind kind;
    double a;
    double b;

    bool operator==(const RelationshipRequest &o) const { return kind == o.kind && a == o.a && b == o.b; }
};
