// A loopback HTTP relay between the application's web-service client and the real
// corvane-service: it passes every byte through unchanged in both directions and records each
// request it relays (method, path and URL-encoded form fields), in the order they arrive. When
// the service is gone, the client's connection is dropped as the service's would be. It can
// also refuse connections for a while, as an unreachable service would.
//
// By default it relays on the thread that made it, so it waits for that thread's event loop
// between a request and its reply. A timed run, which measures the application against the
// service as its users get it, has it relay on a thread of its own (relayOnOwnThread).
#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;
class QThread;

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
    ~RecordingProxy() override;

    // Relays on a thread of its own, so that relaying a request and its reply waits for no
    // event loop of the thread that made the relay. Called before listen(); requestRecorded
    // then reaches that thread's receivers queued.
    void relayOnOwnThread();

    // Listens on a free loopback port and relays to 127.0.0.1:targetPort.
    bool listen(int targetPort);
    int port() const { return m_port; }
    // Relays new connections to another port (a service started again elsewhere).
    void setTarget(int targetPort);
    // While on, every connection is dropped at once (those open now too), without relaying or
    // recording anything.
    void setRefusing(bool on);

    // "http://127.0.0.1:PORT/admin/", the base address the client is given.
    QString baseAddress() const;
    // Makes the web-service client post through this relay.
    void useForClient() const;

    // Every request relayed so far, oldest first.
    QList<Request> requests() const;
    // The posts to `script` ("profile_builder.php"), oldest first.
    QList<Request> posts(const QString &script) const;
    void clear();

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
    // Runs `work` on the relaying thread, and returns once it has run.
    void onRelayThread(const std::function<void()> &work);

    QTcpServer m_server;
    std::unique_ptr<QThread> m_thread;
    int m_port = 0;
    int m_target = 0;
    mutable QMutex m_requestsLock;
    bool m_refusing = false;
    QList<Request> m_requests;
    bool m_holding = false;
    QList<QPointer<Link>> m_links;
};
