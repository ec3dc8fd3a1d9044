/*
 * Encrypts a password into base64 text and decrypts it again with the same key. Both directions
 * depend on one byte layout, nonce first and then the box with its tag, and both refuse a key of
 * the wrong size before touching the data.
 */
#include "PasswordCipher.h"

#include <sodium.h>

namespace PasswordCipher {

bool ready()
{
    // The static runs sodium_init once and keeps its result for the whole run. Zero means
    // initialised now and 1 means it already was; only a negative result is failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

int keySize()
{
    return crypto_secretbox_KEYBYTES;
}

QByteArray newKey()
{
    if (!ready())
        return QByteArray();
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

QString seal(const QString &password, const QByteArray &key)
{
    if (!ready() || key.size() != crypto_secretbox_KEYBYTES)
        return QString();
    const QByteArray clear = password.toUtf8();
    // The buffer is the nonce, the tag and the UTF-8 bytes: 24 + 16 + 8 = 48 bytes for eight ASCII
    // characters, which become 64 base64 characters. An empty password still gives 40 bytes, so
    // its sealed text is not empty.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(),
                   Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(clear.constData()),
                          static_cast<unsigned long long>(clear.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return QString::fromLatin1(out.toBase64());
}

std::optional<QString> open(const QString &sealed, const QByteArray &key)
{
    if (!ready() || key.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    // Strict decoding turns a stray character into a refusal instead of skipping it.
    const auto decoded = QByteArray::fromBase64Encoding(sealed.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray &box = *decoded;
    const int minimum = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Without this test the size of `clear` below could go negative. Exactly the minimum is
    // accepted and opens to an empty password, which the optional keeps apart from a failure.
    if (box.size() < minimum)
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray clear(box.size() - minimum, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(clear.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(box.size() - crypto_secretbox_NONCEBYTES),
                                   nonce, reinterpret_cast<const unsigned char *>(key.constData()))
        != 0)
        return std::nullopt;
    QString password = QString::fromUtf8(clear);
    // fromUtf8 made its own copy, so wiping the decrypted bytes leaves the returned password
    // intact.
    sodium_memzero(clear.data(), static_cast<size_t>(clear.size()));
    return password;
}

} // namespace PasswordCipher
