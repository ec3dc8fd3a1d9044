/*
 * Supplies one constant description per relationship reading, built on the first call and then
 * shared, so a caller may keep the reference.
 */
#include "RelationshipReading.h"

namespace {
// The three readings share the report's tint and analytics page.
constexpr unsigned kTint = 0xC9293C;
const QString kPage = QStringLiteral("Relationship Report");
} // namespace

const RelationshipReading &RelationshipReading::Profile()
{
    // The values are positional and must stay in the struct's member order.
    static const RelationshipReading r{QStringLiteral("RELATIONSHIP REPORT"), kTint, 0, kPage, true, 20};
    return r;
}

const RelationshipReading &RelationshipReading::YearlyForecast()
{
    static const RelationshipReading r{QStringLiteral("RELATIONSHIP FORECAST"), kTint, 1, kPage, false, 5};
    return r;
}

const RelationshipReading &RelationshipReading::MonthlyForecast()
{
    static const RelationshipReading r{QStringLiteral("RELATIONSHIP MONTHLY FORECAST"), kTint, 2, kPage, false, 5};
    return r;
}
