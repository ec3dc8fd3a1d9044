// Where a service gets its one-shot timers, so tests can run it in virtual time. A timer runs
// its action once, later, from the event loop; destroying the handle first cancels it.
#pragma once

#include <functional>
#include <memory>

class TimerSource
{
public:
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~TimerSource() = default;
    virtual std::unique_ptr<Timer> startOneShot(int ms, std::function<void()> action) = 0;

    // Real time, on QTimer.
    static TimerSource &real();
};
