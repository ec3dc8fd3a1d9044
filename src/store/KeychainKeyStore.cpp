#include "KeychainKeyStore.h"

#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// Calls the handler once: with the job's answer, or with the time-out's, whichever comes first.
template <class Handler>
struct OneAnswer
{
    Handler handler;
    bool answered = false;
};

} // namespace

KeychainKeyStore::KeychainKeyStore(QObject *parent, const QString &service, const QString &entry,
                                   int answerTimeoutMs)
    : KeyStore(parent), m_service(service), m_entry(entry), m_timeoutMs(answerTimeoutMs)
{
}

void KeychainKeyStore::readKey(ReadHandler handler)
{
    auto answer = std::make_shared<OneAnswer<ReadHandler>>();
    answer->handler = std::move(handler);

    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(m_entry);
    connect(job, &QKeychain::Job::finished, this, [this, answer](QKeychain::Job *j) {
        auto *read = static_cast<QKeychain::ReadPasswordJob *>(j);
        const QKeychain::Error error = read->error();
        const QByteArray key = error == QKeychain::NoError ? read->binaryData() : QByteArray();
        const QString text = read->errorString();
        // Some back ends answer inside start(); hand the answer on from the event loop.
        QTimer::singleShot(0, this, [answer, error, key, text] {
            if (answer->answered)
                return;
            answer->answered = true;
            if (error == QKeychain::NoError)
                answer->handler(ReadStatus::Found, key, QString());
            else if (error == QKeychain::EntryNotFound)
                answer->handler(ReadStatus::NotFound, QByteArray(), QString());
            else
                answer->handler(ReadStatus::Unavailable, QByteArray(), text);
        });
    });
    QTimer::singleShot(m_timeoutMs, this, [answer] {
        if (answer->answered)
            return;
        answer->answered = true;
        answer->handler(ReadStatus::Unavailable, QByteArray(),
                        QStringLiteral("the protected store did not answer in time"));
    });
    job->start();
}

void KeychainKeyStore::writeKey(const QByteArray &key, WriteHandler handler)
{
    auto answer = std::make_shared<OneAnswer<WriteHandler>>();
    answer->handler = std::move(handler);

    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(m_entry);
    job->setBinaryData(key);
    connect(job, &QKeychain::Job::finished, this, [this, answer](QKeychain::Job *j) {
        const bool ok = j->error() == QKeychain::NoError;
        const QString text = j->errorString();
        QTimer::singleShot(0, this, [answer, ok, text] {
            if (answer->answered)
                return;
            answer->answered = true;
            answer->handler(ok, ok ? QString() : text);
        });
    });
    QTimer::singleShot(m_timeoutMs, this, [answer] {
        if (answer->answered)
            return;
        answer->answered = true;
        answer->handler(false, QStringLiteral("the protected store did not answer in time"));
    });
    job->start();
}
