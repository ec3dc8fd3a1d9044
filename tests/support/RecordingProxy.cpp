/*
 * Accepts loopback connections, opens a matching socket to the service for each, and copies bytes
 * both ways while a second copy of the client's bytes is cut into requests and logged. The sockets
 * of a pair meet in a Link owned by the client socket, so deleting that socket ends the whole
 * pair. Changes to the target, refusing and holding go through onRelayThread() and so run between
 * socket events on the relaying thread, whereas the request log has a mutex because callers read
 * it directly.
 */
#include "RecordingProxy.h"

#include "PhpUtility.h"
#include "Settings.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

struct RecordingProxy::Link : QObject
{
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> upstream;
    QByteArray pending; // bytes from the client not yet parsed into requests
    QByteArray queued;  // bytes for the service sent before it was connected
    QByteArray held;    // bytes of the service kept while replies are held
    // Remembers that the service closed during a hold, so that releaseReplies() can hand over the
    // held bytes before it drops the client.
    bool closedWhileHeld = false;

    void toClient(const QByteArray &bytes)
    {
        if (client)
            client->write(bytes);
    }
    void dropClient()
    {
        if (client) {
            client->flush();
            // Closes after pending writes have gone out, so the end of a reply just written is not
            // cut off.
            client->disconnectFromHost();
        }
    }
};

void RecordingProxy::holdReplies()
{
    onRelayThread([this] { m_holding = true; });
}

void RecordingProxy::releaseReplies()
{
    onRelayThread([this] {
        m_holding = false;
        const QList<QPointer<Link>> links = m_links;
        for (const QPointer<Link> &link : links) {
            // A Link goes with its client socket and leaves a null entry here until onConnection()
            // clears it out.
            if (!link)
                continue;
            // Held bytes go out before the close. Later bytes cannot overtake them, since they are
            // read on this same thread.
            link->toClient(link->held);
            link->held.clear();
            if (link->closedWhileHeld)
                link->dropClient();
        }
    });
}

RecordingProxy::RecordingProxy(QObject *parent)
    : QObject(parent)
{
    // The server is the context, so that new connections are taken on its thread.
    connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
}

RecordingProxy::~RecordingProxy()
{
    if (!m_thread)
        return;
    // The connections go on the thread they live on; the server comes back to be destroyed
    // with this object.
    QThread *home = thread();
    onRelayThread([this, home] {
        m_server.close();
        // Deleting the client sockets takes their Links and upstream sockets along, as those are
        // their children.
        qDeleteAll(m_server.findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly));
        // An object can be moved only from the thread it lives on, so this has to happen inside
        // the relayed work.
        m_server.moveToThread(home);
    });
    m_thread->quit();
    // A QThread must have finished before it is destroyed, and m_thread is destroyed right after
    // this body.
    m_thread->wait();
}

void RecordingProxy::relayOnOwnThread()
{
    if (m_thread || m_server.isListening())
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("relay"));
    m_server.moveToThread(m_thread.get());
    m_thread->start();
}

void RecordingProxy::onRelayThread(const std::function<void()> &work)
{
    // A blocking queued call to the current thread would deadlock, so work already on the relaying
    // thread runs directly. Without a thread of its own the relay runs it on the caller's.
    if (!m_thread || QThread::currentThread() == m_thread.get())
        work();
    else
        QMetaObject::invokeMethod(&m_server, work, Qt::BlockingQueuedConnection);
}

bool RecordingProxy::listen(int targetPort)
{
    bool ok = false;
    // Capturing by reference works because onRelayThread() returns after the work has run.
    onRelayThread([&] {
        m_target = targetPort;
        ok = m_server.listen(QHostAddress::LocalHost, 0);
        m_port = m_server.serverPort();
    });
    return ok;
}

void RecordingProxy::setTarget(int targetPort)
{
    // Links already open keep the service port they connected to.
    onRelayThread([this, targetPort] { m_target = targetPort; });
}

QList<RecordingProxy::Request> RecordingProxy::requests() const
{
    QMutexLocker lock(&m_requestsLock);
    return m_requests;
}

void RecordingProxy::clear()
{
    QMutexLocker lock(&m_requestsLock);
    m_requests.clear();
}

QString RecordingProxy::baseAddress() const
{
    // The port is known after listen(); before that it is 0.
    return QStringLiteral("http://127.0.0.1:%1/admin/").arg(port());
}

void RecordingProxy::useForClient() const
{
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", baseAddress().toUtf8());
    Settings::reload();
    PhpUtility::ReadSettings();
}

QList<RecordingProxy::Request> RecordingProxy::posts(const QString &script) const
{
    QList<Request> out;
    for (const Request &r : requests()) {
        // The slash makes the whole file name match: "builder.php" does not find
        // "/admin/profile_builder.php".
        if (r.method == "POST" && r.path.endsWith(QLatin1Char('/') + script))
            out << r;
    }
    return out;
}

void RecordingProxy::setRefusing(bool on)
{
    onRelayThread([this, on] {
        m_refusing = on;
        if (!on)
            return;
        // The client's kept-alive connections go too, so its next post needs a new one.
        for (QTcpSocket *client : m_server.findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly)) {
            client->abort();
            client->deleteLater();
        }
    });
}

void RecordingProxy::onConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        if (m_refusing) {
            client->abort();
            client->deleteLater();
            continue;
        }
        auto *link = new Link;
        link->setParent(client);
        link->client = client;
        auto *upstream = new QTcpSocket(client);
        link->upstream = upstream;
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QTcpSocket::readyRead, link, [this, link] {
            const QByteArray bytes = link->client->readAll();
            link->pending += bytes;
            // Parsed before it is forwarded, so a request is in the log before the service can
            // have answered it.
            parse(link);
            if (link->upstream && link->upstream->state() == QAbstractSocket::ConnectedState)
                link->upstream->write(bytes);
            else
                link->queued += bytes;
        });
        connect(upstream, &QTcpSocket::connected, link, [link] {
            // Sends what the client wrote while the connection was being made, ahead of anything
            // read later.
            link->upstream->write(link->queued);
            link->queued.clear();
        });
        m_links.removeAll(nullptr);
        m_links << link;
        connect(upstream, &QTcpSocket::readyRead, link, [this, link] {
            const QByteArray bytes = link->upstream->readAll();
            if (m_holding)
                link->held += bytes;
            else
                link->toClient(bytes);
        });
        // The service went away or never answered: the client sees its connection drop.
        auto drop = [this, link] {
            if (m_holding)
                link->closedWhileHeld = true;
            else
                link->dropClient();
        };
        connect(upstream, &QTcpSocket::disconnected, link, drop);
        // A failed connect reports an error without a disconnect, so both signals are needed. When
        // both come, the second drop changes nothing.
        connect(upstream, &QTcpSocket::errorOccurred, link, drop);
        upstream->connectToHost(QHostAddress::LocalHost, quint16(m_target));
    }
}

void RecordingProxy::parse(Link *link)
{
    // One read may bring part of a request or several at once, so complete ones are taken off the
    // front and the rest waits in `pending`.
    for (;;) {
        const int headerEnd = link->pending.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = link->pending.left(headerEnd).split('\n');
        qsizetype length = 0;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With headerEnd 40 and a length of 3 the request
        // takes 47 bytes; at 45 it waits for more. Without a Content-Length it ends at the blank
        // line.
        const qsizetype total = headerEnd + 4 + length;
        if (link->pending.size() < total)
            return;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request r;
        r.method = requestLine.value(0);
        r.path = QUrl(QString::fromLatin1(requestLine.value(1))).path();
        const QByteArray body = link->pending.mid(headerEnd + 4, length);
        // Plus signs become blanks before percent-decoding, so "a+b%2Bc" reads as "a b+c"; the
        // other order would lose the real plus.
        QUrlQuery form(QString::fromLatin1(body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        for (const auto &pair : form.queryItems(QUrl::FullyDecoded))
            r.fields.insert(pair.first, pair.second);
        link->pending.remove(0, total);
        {
            QMutexLocker lock(&m_requestsLock);
            m_requests << r;
        }
        // Emitted with the lock released, since a receiver called directly may ask for requests(),
        // which takes the same lock.
        emit requestRecorded();
    }
}
