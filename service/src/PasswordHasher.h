// Argon2id password hashes (libsodium) and their verification. A verification that succeeded
// is remembered under a keyed hash of the address, the password and the stored hash (never the
// password itself), so that the many requests of a signed-in session do not each pay for a full
// Argon2id run. A changed password has a new stored hash, so old entries never match again.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

class PasswordHasher
{
public:
    PasswordHasher();

    // The libsodium hash string of `password`, or nothing when hashing failed (out of memory).
    std::optional<std::string> hash(const std::string &password);
    // True when `password` is the one `storedHash` was made from.
    bool verify(const std::string &email, const std::string &password, const std::string &storedHash);

private:
    std::string cacheKey(const std::string &email, const std::string &password, const std::string &storedHash) const;
    void acquire();
    void release();

    unsigned char m_key[32];
    std::mutex m_cacheMutex;
    std::unordered_set<std::string> m_verified;

    // Argon2id takes tens of megabytes per run: only a few run at once.
    std::mutex m_slotMutex;
    std::condition_variable m_slotFree;
    int m_freeSlots;
};
