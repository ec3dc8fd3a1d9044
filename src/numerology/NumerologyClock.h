// Where the numerology engine reads the local date and time. The application runs on the
// system clock; tests, the fuzzer and tools hand in a fixed clock so ages, daily hits and
// personal cycles come out the same on every run.
#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

class NumerologyClock
{
public:
    using Source = std::function<QDateTime()>;

    // The system clock, in local time.
    NumerologyClock() = default;
    explicit NumerologyClock(Source source);

    // A clock that always reads the given local moment (or noon of the given day).
    static NumerologyClock Fixed(const QDateTime &moment);
    static NumerologyClock Fixed(const QDate &day);
    // A clock that stays on the given day while its time of day runs with the system clock
    // (a demonstration or test run that starts on a chosen date; midnight never changes it).
    static NumerologyClock OnDay(const QDate &day);

    QDateTime Now() const;
    QDate Today() const;

    // The clock read by the helpers that take no clock (GetCurrentDate, GetAgeFromDateString
    // and User::Create without one). Starts as the system clock.
    static NumerologyClock Default();
    static void SetDefault(const NumerologyClock &clock);
    static void ResetDefault();

private:
    Source m_source;
};
