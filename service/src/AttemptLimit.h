// Counts events per client address within a sliding window (failed logins, registrations,
// password-reset requests) and tells an address that has had its share how long to wait.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class AttemptLimit
{
public:
    using Clock = std::chrono::steady_clock;

    // `allowed` events per `windowSeconds` for each address; 0 allows any number.
    AttemptLimit(int allowed, int windowSeconds);

    // Seconds until `address` may try again (at least 1), or 0 when it may now.
    int retryAfter(const std::string &address);
    // Records one more event when the address may have it and returns 0 (with the event's time
    // in `stamp`); otherwise records nothing and returns the seconds to wait.
    int take(const std::string &address, Clock::time_point *stamp = nullptr);
    // Takes back the event that take() recorded at `stamp` (it turned out not to count).
    void giveBack(const std::string &address, Clock::time_point stamp);

private:
    int waitLocked(std::deque<Clock::time_point> &events, Clock::time_point now) const;
    void forgetOld(Clock::time_point now);

    const int m_allowed;
    const Clock::duration m_window;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<Clock::time_point>> m_events;
    std::atomic<size_t> m_addresses{0}; // m_events.size(): none, and a look-up needs no lock
    Clock::time_point m_lastSweep;
};
