/*
 * Turns events and page views into form-encoded hits and posts them from a first-in, first-out
 * queue. Both public calls build a field map and hand it to send(), which adds the common fields
 * and either queues the map or, when the constructor made no network manager, only logs it.
 * sendNext() posts the head of the queue, and the finished signal of its reply leads through
 * onReplyFinished() to the next one. A failed hit is logged and not retried.
 */
#include "AnalyticsClient.h"

#include "DebugLog.h"
#include "Settings.h"
#include "TransportPolicy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace {

constexpr int kTimeoutMs = 15000;

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 gives "0.3", and keep
// 1234567 out of the exponent form that the default of six digits would give.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

AnalyticsClient::AnalyticsClient(const QString &propertyId, QObject *parent)
    : AnalyticsClient(propertyId, Settings::value(Settings::ANALYTICS_COLLECTOR), parent)
{
}

AnalyticsClient::AnalyticsClient(const QString &propertyId, const QString &collector, QObject *parent)
    : QObject(parent), m_propertyId(propertyId)
{
    const QString address = collector.trimmed();
    // Returning here or at the refusal below leaves m_network null and m_collector empty, and the
    // null manager is what send() tests before queueing.
    if (address.isEmpty()) {
        DebugLog::write(QStringLiteral("Analytics: no collector address; hits go to the debug log only"));
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!isAllowedCollector(url)) {
        DebugLog::write(QStringLiteral("Analytics: collector %1 refused (https, or http to a loopback "
                                       "address only); hits go to the debug log only")
                            .arg(url.toDisplayString()));
        return;
    }
    m_collector = url;
    m_network = new QNetworkAccessManager(this);
}

// Made on the first call and kept in a function-local static, so it lasts until the process ends
// and a new run gets a new one.
QString AnalyticsClient::clientId()
{
    static const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return id;
}

bool AnalyticsClient::isAllowedCollector(const QUrl &url)
{
    return TransportPolicy::isAllowed(url);
}

// The map iterates in key order, not insertion order. Encoding keeps separators inside values from
// splitting the form: el = "a b&c" with t = "event" gives "el=a%20b%26c&t=event".
QByteArray AnalyticsClient::encodeForm(const Fields &fields)
{
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

void AnalyticsClient::event(const QString &category, const QString &action, const QString &label,
                            double value)
{
    send({{QStringLiteral("t"), QStringLiteral("event")},
          {QStringLiteral("ec"), category},
          {QStringLiteral("ea"), action},
          {QStringLiteral("el"), label},
          {QStringLiteral("ev"), numberText(value)}});
}

void AnalyticsClient::pageView(const QString &path)
{
    send({{QStringLiteral("t"), QStringLiteral("pageview")}, {QStringLiteral("dp"), path}});
}

void AnalyticsClient::send(Fields fields)
{
    // These inserts replace any value the caller put under the same keys.
    fields.insert(QStringLiteral("v"), QStringLiteral("1"));
    fields.insert(QStringLiteral("tid"), m_propertyId);
    fields.insert(QStringLiteral("cid"), clientId());
    if (!m_network) {
        DebugLog::write(QStringLiteral("Analytics hit (not sent): ") + DebugLog::redactedFields(fields));
        return;
    }
    m_queue.append(fields);
    if (!m_inFlight)
        sendNext();
}

void AnalyticsClient::sendNext()
{
    if (m_queue.isEmpty())
        return;
    const Fields fields = m_queue.takeFirst();
    QNetworkRequest request(m_collector);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A stalled transfer is aborted and still emits finished, so a silent collector cannot hold up
    // the queue for good.
    request.setTransferTimeout(kTimeoutMs);
    m_inFlight = m_network->post(request, encodeForm(fields));
    connect(m_inFlight, &QNetworkReply::finished, this, &AnalyticsClient::onReplyFinished);
}

void AnalyticsClient::onReplyFinished()
{
    QNetworkReply *reply = m_inFlight;
    // Cleared before the signal below, so a listener that reads pendingCount() no longer counts
    // the answered hit.
    m_inFlight.clear();
    bool ok = false;
    if (reply) {
        // Without an HTTP response the attribute is invalid and reads as 0, which fails the 2xx
        // test.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (!ok)
            DebugLog::write(QStringLiteral("Analytics hit to %1 failed: %2 (HTTP %3)")
                                .arg(m_collector.toDisplayString(), reply->errorString())
                                .arg(status));
        // Deletion waits for the event loop because this slot runs inside the reply's own signal.
        reply->deleteLater();
    }
    emit hitFinished(ok);
    sendNext();
}
