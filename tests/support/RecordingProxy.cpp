#include "RecordingProxy.h"

#include "PhpUtility.h"
#include "Settings.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

struct RecordingProxy::Link : QObject
{
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> upstream;
    QByteArray pending; // bytes from the client not yet parsed into requests
    QByteArray queued;  // bytes for the service sent before it was connected
    QByteArray held;    // bytes of the service kept while replies are held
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
            client->disconnectFromHost();
        }
    }
};

void RecordingProxy::holdReplies()
{
    m_holding = true;
}

void RecordingProxy::releaseReplies()
{
    m_holding = false;
    const QList<QPointer<Link>> links = m_links;
    for (const QPointer<Link> &link : links) {
        if (!link)
            continue;
        link->toClient(link->held);
        link->held.clear();
        if (link->closedWhileHeld)
            link->dropClient();
    }
}

RecordingProxy::RecordingProxy(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingProxy::onConnection);
}

bool RecordingProxy::listen(int targetPort)
{
    m_target = targetPort;
    return m_server.listen(QHostAddress::LocalHost, 0);
}

int RecordingProxy::port() const
{
    return m_server.serverPort();
}

QString RecordingProxy::baseAddress() const
{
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
    for (const Request &r : m_requests) {
        if (r.method == "POST" && r.path.endsWith(QLatin1Char('/') + script))
            out << r;
    }
    return out;
}

void RecordingProxy::setRefusing(bool on)
{
    m_refusing = on;
    if (!on)
        return;
    // The client's kept-alive connections go too, so its next post needs a new one.
    for (QTcpSocket *client : m_server.findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly)) {
        client->abort();
        client->deleteLater();
    }
}

void RecordingProxy::onConnection()
{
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
            parse(link);
            if (link->upstream && link->upstream->state() == QAbstractSocket::ConnectedState)
                link->upstream->write(bytes);
            else
                link->queued += bytes;
        });
        connect(upstream, &QTcpSocket::connected, link, [link] {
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
        connect(upstream, &QTcpSocket::errorOccurred, link, drop);
        upstream->connectToHost(QHostAddress::LocalHost, quint16(m_target));
    }
}

void RecordingProxy::parse(Link *link)
{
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
        const qsizetype total = headerEnd + 4 + length;
        if (link->pending.size() < total)
            return;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request r;
        r.method = requestLine.value(0);
        r.path = QUrl(QString::fromLatin1(requestLine.value(1))).path();
        const QByteArray body = link->pending.mid(headerEnd + 4, length);
        QUrlQuery form(QString::fromLatin1(body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        for (const auto &pair : form.queryItems(QUrl::FullyDecoded))
            r.fields.insert(pair.first, pair.second);
        link->pending.remove(0, total);
        m_requests << r;
        emit requestRecorded();
    }
}
