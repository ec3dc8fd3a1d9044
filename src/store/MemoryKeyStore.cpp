/*
 * Answers key reads and writes from a member, but through a zero-delay timer, so a handler runs
 * from the event loop and not inside the call that passed it.
 */
#include "MemoryKeyStore.h"

#include <QTimer>

MemoryKeyStore::~MemoryKeyStore()
{
    m_key.fill('\0');
}

void MemoryKeyStore::readKey(ReadHandler handler)
{
    ++m_reads;
    QTimer::singleShot(0, this, [this, handler = std::move(handler)] {
        if (!m_available)
            handler(ReadStatus::Unavailable, QByteArray(), QStringLiteral("no protected store"));
        else if (m_key.isEmpty())
            handler(ReadStatus::NotFound, QByteArray(), QString());
        else
            handler(ReadStatus::Found, m_key, QString());
    });
}

void MemoryKeyStore::writeKey(const QByteArray &key, WriteHandler handler)
{
    ++m_writes;
    // The key is captured by value because the caller's reference may be gone when the timer
    // fires. Availability is tested at that moment too, and a refused write leaves the old key in
    // place.
    QTimer::singleShot(0, this, [this, key, handler = std::move(handler)] {
        if (!m_available) {
            handler(false, QStringLiteral("no protected store"));
            return;
        }
        m_key = key;
        handler(true, QString());
    });
}
