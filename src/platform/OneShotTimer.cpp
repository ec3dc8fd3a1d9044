/*
 * Arms a single-shot timer held by a child object of the owner, which schedules its own deletion
 * on firing or on cancel.
 */
#include "OneShotTimer.h"

OneShotTimer *OneShotTimer::start(QObject *owner, int ms, std::function<void()> action)
{
    if (!owner)
        return nullptr;
    return new OneShotTimer(owner, ms, std::move(action));
}

OneShotTimer::OneShotTimer(QObject *owner, int ms, std::function<void()> action)
    : QObject(owner), m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Held in a local, the action outlives this object if it deletes the owner.
        std::function<void()> act = std::move(m_action);
        deleteLater();
        if (act)
            act();
    });
    m_timer.start(qMax(0, ms));
}

void OneShotTimer::cancel()
{
    m_timer.stop();
    m_action = nullptr;
    deleteLater();
}
