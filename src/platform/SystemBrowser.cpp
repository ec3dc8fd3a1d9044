/*
 * Checks an address, records it and hands it to an opener, which is either the one set by the
 * caller or the platform's. The opener, the last address and the count live in one shared state
 * for the whole process, so they carry over between callers until replaced or reset. The functions
 * take no lock.
 */
#include "SystemBrowser.h"

#include "DebugLog.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

struct State
{
    SystemBrowser::Opener opener;
    QUrl last;
    int count = 0;
};

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
State &state()
{
    static State s;
    return s;
}

bool openWithPlatform(const QUrl &url)
{
    // Headless runs (the tests) have nobody to show a browser to: record, never launch one.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        DebugLog::write(QStringLiteral("Browser not started on the offscreen platform: %1").arg(url.toDisplayString()));
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

bool SystemBrowser::isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool SystemBrowser::open(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isOpenable(url)) {
        DebugLog::write(QStringLiteral("Not opening \"%1\" in the browser: not a web address")
                            .arg(url.toDisplayString()));
        return false;
    }
    State &s = state();
    // Recorded before the opener runs: an address that fails to open still counts, while a refused
    // one never gets here.
    s.last = url;
    ++s.count;
    const bool ok = s.opener ? s.opener(url) : openWithPlatform(url);
    if (!ok)
        DebugLog::write(QStringLiteral("The system browser could not open %1").arg(url.toDisplayString()));
    return ok;
}

void SystemBrowser::setOpener(Opener opener)
{
    state().opener = std::move(opener);
}

QUrl SystemBrowser::lastRequest()
{
    return state().last;
}

int SystemBrowser::requestCount()
{
    return state().count;
}

// Leaves the opener in place; setOpener() changes that separately.
void SystemBrowser::resetRequests()
{
    state().last = QUrl();
    state().count = 0;
}
