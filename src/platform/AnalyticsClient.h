// The usage-analytics client: events and page views posted as URL-encoded forms to the collector
// address (setting analytics/collector) under one property id, one hit at a time, in the order
// they were sent. An empty collector address sends nothing and writes each hit to the debug log;
// a collector that is neither https nor http to a loopback address is refused the same way.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QNetworkReply>

class QNetworkAccessManager;

class AnalyticsClient : public QObject
{
    Q_OBJECT
public:
    using Fields = QMap<QString, QString>;

    // The collector is read from the settings.
    explicit AnalyticsClient(const QString &propertyId, QObject *parent = nullptr);
    AnalyticsClient(const QString &propertyId, const QString &collector, QObject *parent = nullptr);

    void event(const QString &category, const QString &action, const QString &label, double value);
    void pageView(const QString &path);

    QString propertyId() const { return m_propertyId; }
    // The collector hits go to; empty when nothing is sent.
    QUrl collector() const { return m_collector; }
    // Hits queued or in flight.
    int pendingCount() const { return m_queue.size() + (m_inFlight ? 1 : 0); }

    // The random client id of this run, shared by every client.
    static QString clientId();
    // https anywhere, or http to 127.0.0.0/8 or ::1: TransportPolicy.
    static bool isAllowedCollector(const QUrl &url);
    // The form body of a hit: every key and value percent-encoded.
    static QByteArray encodeForm(const Fields &fields);

signals:
    // A hit has been answered (ok: a 2xx reply) or has failed.
    void hitFinished(bool ok);

private:
    void send(Fields fields);
    void sendNext();
    void onReplyFinished();

    QString m_propertyId;
    QUrl m_collector;
    QNetworkAccessManager *m_network = nullptr;
    QList<Fields> m_queue;
    QPointer<QNetworkReply> m_inFlight;
};
