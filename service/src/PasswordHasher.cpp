#include "PasswordHasher.h"

#include "ThreadRole.h"

#include <sodium.h>

#include <mutex>

namespace {
constexpr size_t kMaxCached = 4096;
} // namespace

PasswordHasher::PasswordHasher()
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

std::string PasswordHasher::cacheKey(const std::string &email, const std::string &password,
                                     const std::string &storedHash) const
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, m_key, sizeof m_key, crypto_generichash_BYTES);
    // Lengths first, so that no two different triples feed the same bytes.
    for (const std::string *part : {&email, &password, &storedHash}) {
        const unsigned long long len = part->size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(&len), sizeof len);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(part->data()), part->size());
    }
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash_final(&state, digest, sizeof digest);
    return std::string(reinterpret_cast<const char *>(digest), sizeof digest);
}

bool PasswordHasher::verify(const std::string &email, const std::string &password, const std::string &storedHash)
{
    const std::string key = cacheKey(email, password, storedHash);
    {
        std::shared_lock<std::shared_mutex> lock(m_cacheMutex);
        if (m_verified.count(key))
            return true;
    }
    ThreadRole::require(ThreadRole::Hash);
    const bool ok = crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
    if (ok) {
        std::unique_lock<std::shared_mutex> lock(m_cacheMutex);
        if (m_verified.size() >= kMaxCached)
            m_verified.clear();
        m_verified.insert(key);
    }
    return ok;
}
