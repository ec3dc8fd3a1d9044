// HTTP/1.1 spoken by hand over a QTcpSocket, for tests that need what a network access manager
// hides: the connection itself (its source address, keep-alive, a request sent byte by byte)
// and the answer's headers.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class QTcpSocket;

namespace RawHttp {

struct Answer
{
    int status = 0; // 0: no whole answer came
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// A keep-alive form post of `body` to `path`; `headers` are further "Name: value\r\n" lines.
QByteArray formPost(const QString &path, const QByteArray &body, const QByteArray &headers = QByteArray());
// Connects to 127.0.0.1:`port` from `source` (a loopback address); false when it could not.
bool connect(QTcpSocket &socket, int port, const QString &source = QStringLiteral("127.0.0.1"));
// True with the answer in `out` when `data` holds a whole one.
bool parse(const QByteArray &data, Answer &out);
// Sends `request` and reads one answer (with a Content-Length body), waiting up to `timeoutMs`.
Answer exchange(QTcpSocket &socket, const QByteArray &request, int timeoutMs = 10000);

} // namespace RawHttp
