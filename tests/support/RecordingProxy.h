// A loopback HTTP relay between the application's web-service client and the real
// corvane-service: it passes every byte through unchanged in both directions and records each
// request it relays (method, path and URL-encoded form fields), in the order they arrive. When
// the service is gone, the client's connection is dropped as the service's would be. It can
// also refuse connections for a while, as an unreachable service would.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class RecordingProxy : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QString path;                 // without the query
        QMap<QString, QString> fields; // the form body, decoded
    };

    explicit RecordingProxy(QObject *parent = nullptr);

    // Listens on a free loopback port and relays to 127.0.0.1:targetPort.
    bool listen(int targetPort);
    int port() const;
    // Relays new connections to another port (a service started again elsewhere).
    void setTarget(int targetPort) { m_target = targetPort; }
    // While on, every connection is dropped at once (those open now too), without relaying or
    // recording anything.
    void setRefusing(bool on);

    // "http://127.0.0.1:PORT/admin/", the base address the client is given.
    QString baseAddress() const;
    // Makes the web-service client post through this relay.
    void useForClient() const;

    // Every request relayed so far, oldest first.
    const QList<Request> &requests() const { return m_requests; }
    // The posts to `script` ("profile_builder.php"), oldest first.
    QList<Request> posts(const QString &script) const;
    void clear() { m_requests.clear(); }

    // While held, what the service answers is kept at the relay instead of reaching the
    // client (a connection the service closes stays open); released, it goes on in order.
    // A test holds the replies to act while a request is certainly out.
    void holdReplies();
    void releaseReplies();
    bool holding() const { return m_holding; }

signals:
    void requestRecorded();

private:
    struct Link;
    void onConnection();
    void parse(Link *link);

    QTcpServer m_server;
    int m_target = 0;
    bool m_refusing = false;
    QList<Request> m_requests;
    bool m_holding = false;
    QList<QPointer<Link>> m_links;
};
