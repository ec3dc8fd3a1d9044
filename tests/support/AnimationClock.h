// A clock for every animation (and so every tween) of the process that moves only when a test
// advances it: while one is alive, a tween is exactly as far along as the milliseconds handed
// to advance() say, however slow or loaded the machine. Timers (a tween's delay, one-shot
// timers) still run on the wall clock.
//
//     AnimationClock clock;
//     Tween::to(menu, "y", 0, 500);
//     QVERIFY(AnimationClock::waitUntilRunning(menu)); // it began (tweens start from the event loop)
//     clock.advance(150);                    // 150 ms into the slide
//
// Animations running when it goes are handed back to the real clock and go on from there.
#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <algorithm>

#include "SceneInput.h"

class AnimationClock : public QAnimationDriver
{
public:
    AnimationClock()
    {
        install();
        // Animations already running were on the real clock until now: one tick here takes
        // them up to this moment, so that from here on only advance() moves anything.
        QAnimationDriver::advance();
    }
    ~AnimationClock() override { uninstall(); }

    qint64 elapsed() const override { return m_now; }

    // Moves every running animation on by `ms`, in frames of at most 16 ms as the real clock
    // would.
    void advance(int ms)
    {
        while (ms > 0) {
            const int step = ms < kFrameMs ? ms : kFrameMs;
            m_now += step;
            ms -= step;
            QAnimationDriver::advance();
        }
    }

    // Once an animation of `target` runs on the clock (a tween begins from the event loop,
    // after its delay): the animation has started, and the queued calls that hand a started
    // animation to the clock have been made.
    static bool waitUntilRunning(const QObject *target, int ms = SceneInput::kDefaultWaitMs)
    {
        const bool started = SceneInput::waitFor([target] {
            const QList<QAbstractAnimation *> all = target->findChildren<QAbstractAnimation *>();
            return std::any_of(all.cbegin(), all.cend(),
                               [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
        }, ms, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return started;
    }

protected:
    // Each run of the clock (from no animation to some) starts at zero, as the real one's does.
    void start() override
    {
        m_now = 0;
        QAnimationDriver::start();
    }

private:
    static constexpr int kFrameMs = 16;
    qint64 m_now = 0;
};
