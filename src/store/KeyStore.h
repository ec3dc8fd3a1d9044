// Where the saved-login store keeps the key that protects saved passwords: a protected store of
// the platform. Both operations answer later, on the application thread, never inside the call.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class KeyStore : public QObject
{
    Q_OBJECT
public:
    enum class ReadStatus {
        Found,       // the key is in `key`
        NotFound,    // the store answered and holds no key yet
        Unavailable, // no protected store answered (or it refused); `error` says why
    };
    using ReadHandler = std::function<void(ReadStatus status, const QByteArray &key, const QString &error)>;
    using WriteHandler = std::function<void(bool ok, const QString &error)>;

    explicit KeyStore(QObject *parent = nullptr) : QObject(parent) {}

    virtual void readKey(ReadHandler handler) = 0;
    virtual void writeKey(const QByteArray &key, WriteHandler handler) = 0;
};
