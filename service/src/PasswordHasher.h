// Argon2id password hashes (libsodium) and their verification. A verification that succeeded
// is remembered under a keyed hash of the address, the password and the stored hash (never the
// password itself), so that the many requests of a signed-in session do not each pay for a full
// Argon2id run. A changed password has a new stored hash, so old entries never match again.
//
// Argon2id runs only on threads whose ThreadRole allows it (the service's few hashing threads,
// so a burst of logins takes neither the other threads nor much memory); elsewhere hash() and
// verify() throw ThreadRole::Deferred before they start one.
#pragma once

#include <shared_mutex>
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

    unsigned char m_key[32];
    std::shared_mutex m_cacheMutex; // many threads look up at once
    std::unordered_set<std::string> m_verified;
};
