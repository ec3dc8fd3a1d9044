// Argon2id password hashes (libsodium) and their verification. A verification that succeeded
// is remembered under a keyed hash of the account, the password and the stored hash (never the
// password itself), so that the many requests of a signed-in session do not each pay for a full
// Argon2id run, however the address is typed. A changed password has a new stored hash, so old
// entries never match again. When full, the entry used least lately makes room.
//
// Argon2id runs only on threads whose ThreadRole allows it (the service's few hashing threads,
// so a burst of logins takes neither the other threads nor much memory); elsewhere hash() and
// verify() throw ThreadRole::Deferred before they start one.
#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

class PasswordHasher
{
public:
    explicit PasswordHasher(std::size_t remembered = 4096);

    // The libsodium hash string of `password`, or nothing when hashing failed (out of memory).
    std::optional<std::string> hash(const std::string &password);
    // True when `password` of `account` was verified against `storedHash` lately (no hashing).
    bool remembered(long long account, const std::string &password, const std::string &storedHash);
    // True when `password` is the one `storedHash` was made from.
    bool verify(long long account, const std::string &password, const std::string &storedHash);

private:
    std::string cacheKey(long long account, const std::string &password, const std::string &storedHash) const;

    unsigned char m_key[32];
    const std::size_t m_capacity;
    std::mutex m_cacheMutex;
    std::list<std::string> m_recent; // most recently used first
    std::unordered_map<std::string, std::list<std::string>::iterator> m_verified;
};
