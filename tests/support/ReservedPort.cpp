#include "ReservedPort.h"

#include <QHostAddress>

ReservedPort::ReservedPort()
{
    // Bound without address sharing: a later bind of the same port elsewhere fails while held.
    if (m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress))
        m_port = m_socket.localPort();
}
