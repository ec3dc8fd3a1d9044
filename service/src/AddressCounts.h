// How many of something (open connections, requests waiting for a hash) each client address
// holds right now, so that one address cannot take more than its share.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

class AddressCounts
{
public:
    // One more for `address`, unless it holds `limit` already (0: no limit); false then.
    bool take(const std::string &address, int limit);
    // One less for `address` (after a take() that succeeded).
    void give(const std::string &address);

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_counts; // only addresses that hold some
};
