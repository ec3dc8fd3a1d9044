/*
 * Builds requests as plain bytes and reads answers by parsing everything received so far each time
 * more arrives. A test opens the socket with connect, makes the bytes with formPost and hands both
 * to exchange, which loops over parse. All waiting is done by the socket's blocking calls, so no
 * event loop is needed.
 */
#include "RawHttp.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

namespace RawHttp {

QByteArray formPost(const QString &path, const QByteArray &body, const QByteArray &headers)
{
    return "POST " + path.toUtf8() +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

bool connect(QTcpSocket &socket, int port, const QString &source)
{
    // Binding before connecting fixes the source address; port 0 lets the system choose a free
    // one.
    if (!socket.bind(QHostAddress(source), 0))
        return false;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(5000);
}

bool parse(const QByteArray &data, Answer &out)
{
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QList<QByteArray> lines = data.left(end).split('\n');
    Answer a;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    a.status = first.value(1).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            a.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = a.headers.value("content-length", "0").toInt();
    // With end at 40 and a length of 5, 49 bytes are needed; until then out stays untouched.
    if (data.size() < end + 4 + length)
        return false;
    a.body = data.mid(end + 4, length);
    out = a;
    return true;
}

Answer exchange(QTcpSocket &socket, const QByteArray &request, int timeoutMs)
{
    socket.write(request);
    QByteArray data;
    Answer answer;
    QElapsedTimer clock;
    clock.start();
    while (!parse(data, answer) && clock.elapsed() < timeoutMs) {
        // Gives up early only when the connection is gone and no received bytes are left to read.
        if (!socket.waitForReadyRead(50) && socket.state() != QAbstractSocket::ConnectedState &&
            socket.bytesAvailable() == 0)
            break;
        data += socket.readAll();
    }
    return answer;
}

} // namespace RawHttp
