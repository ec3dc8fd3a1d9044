/*
 * Runs each one-shot on a QTimer held inside the returned handle, so destroying the handle stops
 * the timer and drops its connection before the action can run.
 */
#include "TimerSource.h"

#include <QTimer>

namespace {

class RealTimer : public TimerSource::Timer
{
public:
    RealTimer(int ms, std::function<void()> action) : m_action(std::move(action))
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The action may destroy this handle: run a copy.
            std::function<void()> act = m_action;
            if (act)
                act();
        });
        // A negative delay counts as 0, and even then the action waits for the event loop.
        m_timer.start(ms < 0 ? 0 : ms);
    }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};

class RealTimerSource : public TimerSource
{
public:
    std::unique_ptr<Timer> startOneShot(int ms, std::function<void()> action) override
    {
        return std::make_unique<RealTimer>(ms, std::move(action));
    }
};

} // namespace

TimerSource &TimerSource::real()
{
    static RealTimerSource source;
    return source;
}
