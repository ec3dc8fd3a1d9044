// One request of a relationship forecast's chain, as data: which service request and the two
// numbers it sends.
#pragma once

struct ForecastRequest
{
    enum Kind {
        Compatibility, // GetCompatibility(one = a, two = b, relationship-forecast variant)
        Reading,       // GetReadings(ref = a, num = b)
        SingleMonth,   // GetSingleMonths(year = a, a personal year; month = b, a calendar month)
    };
    Kind kind;
    double a;
    double b;

    bool operator==(const ForecastRequest &o) const { return kind == o.kind && a == o.a && b == o.b; }
};
