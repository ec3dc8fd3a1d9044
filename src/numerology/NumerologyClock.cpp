/*
 * Serves moments through a stored function, so Now and Today read a fixed, day-bound or system
 * clock alike. SetDefault overwrites one shared default clock. Default hands out a copy of it, so
 * a clock taken earlier keeps its source.
 */
#include "NumerologyClock.h"

#include <utility>

namespace {
NumerologyClock &defaultClock()
{
    static NumerologyClock clock;
    return clock;
}
} // namespace

NumerologyClock::NumerologyClock(Source source) : m_source(std::move(source)) {}

NumerologyClock NumerologyClock::Fixed(const QDateTime &moment)
{
    return NumerologyClock([moment] { return moment; });
}

NumerologyClock NumerologyClock::Fixed(const QDate &day)
{
    const QDateTime noon(day, QTime(12, 0));
    return Fixed(noon);
}

NumerologyClock NumerologyClock::OnDay(const QDate &day)
{
    return NumerologyClock([day] { return QDateTime(day, QDateTime::currentDateTime().time()); });
}

QDateTime NumerologyClock::Now() const
{
    // An empty source means the system clock, which is how ResetDefault restores it.
    return m_source ? m_source() : QDateTime::currentDateTime();
}

QDate NumerologyClock::Today() const
{
    return Now().toLocalTime().date();
}

NumerologyClock NumerologyClock::Default()
{
    return defaultClock();
}

void NumerologyClock::SetDefault(const NumerologyClock &clock)
{
    defaultClock() = clock;
}

void NumerologyClock::ResetDefault()
{
    defaultClock() = NumerologyClock();
}
