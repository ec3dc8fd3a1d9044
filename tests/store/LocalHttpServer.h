// A small HTTP/1.1 server on a free loopback port for tests: answers each request with the
// body registered for its path (404 otherwise), or, when silent, accepts connections and never
// answers. An answer registered for a path without a query also serves that path with any
// query. Counts the requests and connections it saw.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class LocalHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray contentType = "text/plain";
        QByteArray body;
    };

    bool silent = false;
    int requests = 0;
    int connections = 0;
    QList<QByteArray> methods;

    bool listen(quint16 port = 0)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                m_sockets << socket;
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return m_server.listen(QHostAddress::LocalHost, port);
    }
    void close()
    {
        m_server.close();
        for (const QPointer<QTcpSocket> &s : std::as_const(m_sockets))
            if (s)
                s->abort();
        m_sockets.clear();
    }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }
    void serve(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }

private:
    void onData(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        ++requests;
        const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
        methods << line.value(0);
        if (silent)
            return;
        const QByteArray path = line.value(1);
        // An answer registered for the path without its query serves every query.
        const Answer missing{404, "text/plain", "not found"};
        const Answer answer = m_answers.value(path, m_answers.value(path.left(path.indexOf('?')), missing));
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Type: "
            + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
            + "\r\nConnection: close\r\n\r\n";
        if (line.value(0) != "HEAD")
            reply += answer.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QByteArray, Answer> m_answers;
};
