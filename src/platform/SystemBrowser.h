// Opens outside addresses in the system browser. Only web addresses (http, https) are opened;
// anything else is refused with a debug-log line. Tests replace the opener and read back what
// was asked for; on the offscreen platform the default opener only logs, so no browser starts.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class SystemBrowser
{
public:
    SystemBrowser() = delete;

    using Opener = std::function<bool(const QUrl &)>;

    // Opens `address` in a new window of the system browser. Returns false when the address is
    // refused or the platform could not open it.
    static bool open(const QString &address);

    // Replaces the opener (QDesktopServices::openUrl by default); an empty opener restores it.
    static void setOpener(Opener opener);

    // The last address given to the opener, and how many were given, since the last reset.
    static QUrl lastRequest();
    static int requestCount();
    static void resetRequests();

    static bool isOpenable(const QUrl &url);
};
