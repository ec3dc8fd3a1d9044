// One-shot timers in virtual time: nothing fires until the test advances the clock, and then
// every timer that has come due fires, in the order of its due time.
#pragma once

#include "TimerSource.h"

#include <QtGlobal>
#include <algorithm>
#include <list>
#include <memory>

class VirtualTimerSource : public TimerSource
{
    struct Entry
    {
        qint64 due;
        quint64 order;
        std::function<void()> action;
        bool alive = true;
    };

    class Handle : public Timer
    {
    public:
        explicit Handle(std::shared_ptr<Entry> e) : entry(std::move(e)) {}
        ~Handle() override { entry->alive = false; }
        std::shared_ptr<Entry> entry;
    };

public:
    std::unique_ptr<Timer> startOneShot(int ms, std::function<void()> action) override
    {
        auto e = std::make_shared<Entry>(Entry{m_now + qMax(0, ms), m_next++, std::move(action)});
        m_entries.push_back(e);
        return std::make_unique<Handle>(e);
    }

    // Moves the clock on by `ms`, firing what comes due on the way.
    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        for (;;) {
            m_entries.remove_if([](const std::shared_ptr<Entry> &e) { return !e->alive; });
            auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
                return a->due != b->due ? a->due < b->due : a->order < b->order;
            });
            if (next == m_entries.end() || (*next)->due > target)
                break;
            std::shared_ptr<Entry> e = *next;
            m_entries.erase(next);
            m_now = e->due;
            e->alive = false;
            e->action();
        }
        m_now = target;
    }

    qint64 now() const { return m_now; }
    int pending() const
    {
        return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto &e) { return e->alive; }));
    }

private:
    qint64 m_now = 0;
    quint64 m_next = 0;
    std::list<std::shared_ptr<Entry>> m_entries;
};
