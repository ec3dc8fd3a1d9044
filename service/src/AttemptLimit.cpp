/*
 * Keeps a queue of event times per address, oldest first, under one mutex. take() drops expired
 * times, then either appends the present one or returns a wait; retryAfter() asks the same
 * question without recording, and giveBack() removes one recorded time by its stamp. A refused
 * take() adds nothing to the queue, so repeated tries do not lengthen the wait.
 */
#include "AttemptLimit.h"

#include <algorithm>
#include <iterator>

AttemptLimit::AttemptLimit(int allowed, int windowSeconds)
    : m_allowed(allowed), m_window(std::chrono::seconds(std::max(1, windowSeconds))), m_lastSweep(Clock::now())
{
}

// The caller holds m_mutex and has ruled out m_allowed <= 0; with that, a queue that reaches
// front() below is never empty.
int AttemptLimit::waitLocked(std::deque<Clock::time_point> &events, Clock::time_point now) const
{
    while (!events.empty() && now - events.front() >= m_window)
        events.pop_front();
    if (static_cast<int>(events.size()) < m_allowed)
        return 0;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(events.front() + m_window - now).count();
    // The cast drops the fraction, so one second is added: with a 60 s window and an oldest event
    // 12.3 s old, 47.7 s becomes 47 and then 48.
    return static_cast<int>(std::max<long long>(1, left + 1));
}

void AttemptLimit::forgetOld(Clock::time_point now)
{
    // Addresses whose events have all left the window are dropped once per window, so the
    // table holds only the addresses seen lately.
    if (now - m_lastSweep < m_window)
        return;
    m_lastSweep = now;
    for (auto it = m_events.begin(); it != m_events.end();) {
        if (it->second.empty() || now - it->second.back() >= m_window)
            it = m_events.erase(it);
        else
            ++it;
    }
    m_addresses = m_events.size();
}

int AttemptLimit::retryAfter(const std::string &address)
{
    if (m_allowed <= 0 || m_addresses.load(std::memory_order_relaxed) == 0)
        return 0;
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_events.find(address);
    return it == m_events.end() ? 0 : waitLocked(it->second, Clock::now());
}

int AttemptLimit::take(const std::string &address, Clock::time_point *stamp)
{
    if (m_allowed <= 0)
        return 0;
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto now = Clock::now();
    // Must come before the entry is looked up: the sweep erases empty queues, and `events` would
    // be left dangling.
    forgetOld(now);
    auto &events = m_events[address];
    m_addresses = m_events.size();
    if (const int wait = waitLocked(events, now))
        return wait;
    events.push_back(now);
    if (stamp)
        *stamp = now;
    return 0;
}

void AttemptLimit::giveBack(const std::string &address, Clock::time_point stamp)
{
    if (m_allowed <= 0)
        return;
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_events.find(address);
    if (it == m_events.end())
        return;
    auto &events = it->second;
    const auto at = std::find(events.rbegin(), events.rend(), stamp);
    // base() of a reverse iterator points one element further on, so next() steps back to the
    // element that was found.
    if (at != events.rend())
        events.erase(std::next(at).base());
}
