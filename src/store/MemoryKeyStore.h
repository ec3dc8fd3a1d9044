// An in-process key store: keeps the key in memory for as long as the object lives. Used by
// tests and benchmarks in place of the platform's protected store; `setAvailable(false)` makes
// it behave like a machine on which no protected store answers.
#pragma once

#include "KeyStore.h"

class MemoryKeyStore : public KeyStore
{
    Q_OBJECT
public:
    explicit MemoryKeyStore(QObject *parent = nullptr) : KeyStore(parent) {}
    ~MemoryKeyStore() override;

    void readKey(ReadHandler handler) override;
    void writeKey(const QByteArray &key, WriteHandler handler) override;

    void setAvailable(bool available) { m_available = available; }
    bool hasKey() const { return !m_key.isEmpty(); }
    int reads() const { return m_reads; }
    int writes() const { return m_writes; }

private:
    QByteArray m_key;
    bool m_available = true;
    int m_reads = 0;
    int m_writes = 0;
};
