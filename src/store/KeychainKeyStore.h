// The key store of a real machine: the platform's protected store (Secret Service, Keychain,
// Keystore or Credential Store) reached through QtKeychain's asynchronous jobs. A store that
// does not answer within the time limit counts as unavailable, so start-up never waits on it.
#pragma once

#include "KeyStore.h"

class KeychainKeyStore : public KeyStore
{
    Q_OBJECT
public:
    // `service` and `entry` name the key in the platform store.
    explicit KeychainKeyStore(QObject *parent = nullptr,
                              const QString &service = QStringLiteral("Corvane"),
                              const QString &entry = QStringLiteral("saved-login-key"),
                              int answerTimeoutMs = 15000);

    void readKey(ReadHandler handler) override;
    void writeKey(const QByteArray &key, WriteHandler handler) override;

private:
    QString m_service;
    QString m_entry;
    int m_timeoutMs;
};
