// A loopback port held for a test: bound, never listening, so a connection to it is refused at
// once, and no other program (another suite's service started beside this one) can take it
// while it is held. release() frees it for a service the test starts on it later.
//
//     ReservedPort down;
//     useBase(QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()));  // nothing answers
//     ...
//     down.release();
//     QVERIFY(late.start(down.port()));
#pragma once

#include <QTcpSocket>

class ReservedPort
{
public:
    ReservedPort();
    // 0 when no port could be held.
    int port() const { return m_port; }
    void release() { m_socket.close(); }

private:
    QTcpSocket m_socket;
    int m_port = 0;
};
