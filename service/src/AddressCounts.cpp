/*
 * Keeps one count per address under a mutex, raised by take() and lowered by give().
 */
#include "AddressCounts.h"

bool AddressCounts::take(const std::string &address, int limit)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    int &count = m_counts[address];
    if (limit > 0 && count >= limit) {
        if (count == 0)
            m_counts.erase(address);
        return false;
    }
    ++count;
    return true;
}

void AddressCounts::give(const std::string &address)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto it = m_counts.find(address);
    // An address without an entry is ignored, and a count that reaches zero loses its entry.
    if (it != m_counts.end() && --it->second <= 0)
        m_counts.erase(it);
}
