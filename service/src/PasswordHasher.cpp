/*
 * Checks passwords with costly Argon2id runs and keeps a least-recently-used cache of the checks
 * that passed. verify() asks remembered() first, and only a miss goes on to the thread check and
 * the hash run. The list m_recent and the map m_verified hold the same keys and change together
 * under m_cacheMutex, which is not held while hashing.
 */
#include "PasswordHasher.h"

#include "ThreadRole.h"

#include <sodium.h>

// A capacity of 0 becomes 1, because verify() makes room before it inserts and would otherwise
// call back() on an empty list.
PasswordHasher::PasswordHasher(std::size_t remembered) : m_capacity(remembered > 0 ? remembered : 1)
{
    randombytes_buf(m_key, sizeof m_key); // sodium_init() ran in main
}

std::optional<std::string> PasswordHasher::hash(const std::string &password)
{
    ThreadRole::require(ThreadRole::Hash);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out);
}

std::string PasswordHasher::cacheKey(long long account, const std::string &password,
                                     const std::string &storedHash) const
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, m_key, sizeof m_key, crypto_generichash_BYTES);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(&account), sizeof account);
    // Lengths first, so that no two different pairs feed the same bytes.
    for (const std::string *part : {&password, &storedHash}) {
        const unsigned long long len = part->size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(&len), sizeof len);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(part->data()), part->size());
    }
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash_final(&state, digest, sizeof digest);
    return std::string(reinterpret_cast<const char *>(digest), sizeof digest);
}

bool PasswordHasher::remembered(long long account, const std::string &password, const std::string &storedHash)
{
    const std::string key = cacheKey(account, password, storedHash);
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    const auto it = m_verified.find(key);
    if (it == m_verified.end())
        return false;
    // splice moves the node itself, so the iterator kept in m_verified stays valid.
    m_recent.splice(m_recent.begin(), m_recent, it->second);
    return true;
}

bool PasswordHasher::verify(long long account, const std::string &password, const std::string &storedHash)
{
    if (remembered(account, password, storedHash))
        return true;
    ThreadRole::require(ThreadRole::Hash);
    // A mismatch is not cached, so a wrong password costs a full run each time.
    if (crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) != 0)
        return false;
    const std::string key = cacheKey(account, password, storedHash);
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    // Another thread may have added this key while this one hashed without the lock; a second
    // push_front would leave a list node that the map does not point to.
    if (m_verified.count(key))
        return true;
    if (m_verified.size() >= m_capacity) {
        // The map entry goes first, since its key is read from the list node that pop_back
        // destroys.
        m_verified.erase(m_recent.back());
        m_recent.pop_back();
    }
    m_recent.push_front(key);
    m_verified.emplace(key, m_recent.begin());
    return true;
}
