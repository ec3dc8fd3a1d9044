#include "ServiceChannel.h"

#include "DebugLog.h"
#include "TransportPolicy.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslError>
#include <QUrl>
#include <utility>

ServiceChannel::ServiceChannel(const QString &name, Completion completion, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_completion(std::move(completion))
    , m_manager(new QNetworkAccessManager(this))
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ServiceChannel::attempt);
    connect(m_manager, &QNetworkAccessManager::finished, this, &ServiceChannel::onFinished);
    // Certificate problems are logged and never ignored: the attempt then fails.
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply *, const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            DebugLog::write(QStringLiteral("PhpUtility: certificate error: ") + e.errorString());
    });
}

QString ServiceChannel::attemptAddress(const QString &baseAddress, const QString &script)
{
    const quint32 n = QRandomGenerator::global()->bounded(10000000u);
    QString base = baseAddress;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + script + QStringLiteral("?ran=") + QString::number(n);
}

bool ServiceChannel::isAllowedBase(const QString &baseAddress)
{
    return TransportPolicy::isAllowed(QUrl(baseAddress, QUrl::StrictMode));
}

void ServiceChannel::post(const ServiceRequest &request, const QString &baseAddress, quint64 mark)
{
    m_queue.enqueue(Pending{request, baseAddress, mark});
    if (!m_busy)
        startNext();
}

void ServiceChannel::startNext()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.dequeue();
    m_busy = true;
    m_attempt = 0;
    DebugLog::write(QStringLiteral("PhpUtility (%1): posting %2 %3")
                        .arg(m_name, m_current.request.script,
                             DebugLog::redactedFields(m_current.request.fields)));
    if (!m_current.request.isValid()) {
        DebugLog::write(QStringLiteral("PhpUtility: refusing the script name \"%1\"")
                            .arg(m_current.request.script));
        // Never inside the call that made the request: report from the event loop.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("InvalidScriptError")); });
        return;
    }
    if (!isAllowedBase(m_current.base)) {
        DebugLog::write(QStringLiteral("PhpUtility: refusing the service address \"%1\": it must "
                                       "be https (plain http only to a loopback address)")
                            .arg(m_current.base));
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("InsecureAddressError")); });
        return;
    }
    attempt();
}

void ServiceChannel::attempt()
{
    ++m_attempt;
    QNetworkRequest req{QUrl(attemptAddress(m_current.base, m_current.request.script))};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    req.setTransferTimeout(m_policy.transferTimeoutMs);
    // Redirects are followed only within the same scheme, host and port.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    // Every reserved character is percent-encoded ("+" included, which a form reads as a blank).
    QByteArray encoded;
    for (auto it = m_current.request.fields.cbegin(); it != m_current.request.fields.cend(); ++it) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    // Certificate errors are not ignored: such an attempt fails like any other.
    m_loader = m_manager->post(req, encoded);
    // The access manager hands the transfer to its network thread from the event loop, and the
    // next pass of the loop often repaints the screen first (a cover's texts change just before
    // each request). Started here, the request travels while the interface thread paints.
    m_starting = true;
    QCoreApplication::sendPostedEvents(m_loader, QEvent::MetaCall);
    m_starting = false;
}

void ServiceChannel::onFinished(QNetworkReply *reply)
{
    if (m_starting) {
        // Finished while being started (refused at once): reported from the event loop, never
        // inside the call that made the request.
        QTimer::singleShot(0, this, [this, held = QPointer<QNetworkReply>(reply)] {
            if (held)
                onFinished(held);
        });
        return;
    }
    reply->deleteLater();
    if (reply != m_loader)
        return; // an attempt that was given up already
    m_loader.clear();
    if (reply->error() != QNetworkReply::NoError) {
        const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        fail(key ? QString::fromLatin1(key) : QStringLiteral("NetworkError"));
        return;
    }
    // Said before the completion, so a screen's next step follows the line put back.
    if (std::exchange(m_failedSinceAnswer, false))
        emit answeredAgain();
    complete(ServiceReply(QString::fromUtf8(reply->readAll())));
}

void ServiceChannel::fail(const QString &failureType)
{
    DebugLog::write(QStringLiteral("Error caught: ") + failureType);
    m_failedSinceAnswer = true;
    emit attemptFailed();
    const bool canRetry = m_current.request.isValid() && isAllowedBase(m_current.base)
        && m_attempt <= m_policy.retryDelaysMs.size();
    if (canRetry && m_attempt > 0) {
        const int delay = m_policy.retryDelaysMs.at(m_attempt - 1);
        DebugLog::write(QStringLiteral("PhpUtility (%1): posting %2 again in %3 ms (attempt %4 of %5)")
                            .arg(m_name, m_current.request.script)
                            .arg(delay)
                            .arg(m_attempt + 1)
                            .arg(m_policy.retryDelaysMs.size() + 1));
        m_retryTimer.start(delay);
        return;
    }
    DebugLog::write(QStringLiteral("PhpUtility (%1): %2 failed; completing with an empty reply")
                        .arg(m_name, m_current.request.script));
    complete(ServiceReply::failed());
}

void ServiceChannel::complete(const ServiceReply &reply)
{
    const quint64 mark = m_current.mark;
    m_busy = false;
    m_current = Pending();
    // The next request goes out before the completion is reported, so a request the handler
    // makes queues behind those already waiting.
    if (!m_queue.isEmpty())
        startNext();
    m_completion(reply, mark);
}
