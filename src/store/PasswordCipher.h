// Protects a saved password with the store's key: libsodium's authenticated secret box
// (XSalsa20-Poly1305) with a fresh random nonce per value, kept as base64 text of nonce + box.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace PasswordCipher {

// False when libsodium could not be initialised; then nothing can be protected.
bool ready();

int keySize();
// A new random key of keySize() bytes (empty when not ready()).
QByteArray newKey();

// The protected text of `password`; empty when the key has the wrong size or not ready().
QString seal(const QString &password, const QByteArray &key);
// The password again; nothing when the text was not sealed with this key or was altered.
std::optional<QString> open(const QString &sealed, const QByteArray &key);

} // namespace PasswordCipher
