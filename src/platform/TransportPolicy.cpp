/*
 * Judges an address by its scheme and host without any name lookup: QHostAddress parses numeric
 * addresses only, so a host name fails setAddress().
 */
#include "TransportPolicy.h"

#include <QHostAddress>
#include <QUrl>

bool TransportPolicy::isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    QHostAddress host;
    return host.setAddress(url.host()) && host.isLoopback();
}
