// A timer that runs an action once after a time and then goes away. It belongs to its owner:
// when the owner is destroyed first, the action never runs.
//
//     m_fade = OneShotTimer::start(this, 4000, [this] { FadeMessage(); });
//     ... if (m_fade) m_fade->cancel();
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class OneShotTimer : public QObject
{
    Q_OBJECT
public:
    static OneShotTimer *start(QObject *owner, int ms, std::function<void()> action);

    // The action will not run; the timer deletes itself.
    void cancel();
    int remainingMs() const { return m_timer.remainingTime(); }

private:
    OneShotTimer(QObject *owner, int ms, std::function<void()> action);

    QTimer m_timer;
    std::function<void()> m_action;
};
