/*
 * Sends a HEAD request to one address soon after init and then on timer ticks, and turns the
 * outcome into a reachable or unreachable verdict. All state sits in one shared Probe: init clears
 * and refills it, probeOnce sends the request, and the finished handler passes the verdict to
 * report, which sets NET_AVAILABLE before raising the event. A tick that finds a request still out
 * is dropped, so requests never overlap.
 */
#include "InternetMonitor.h"

#include "CV_Event.h"
#include "DebugLog.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// The QPointers turn null when the context is deleted, which probeOnce and running rely on to see
// that nothing is set up.
struct Probe
{
    QPointer<QObject> context; // owns the timer, the network manager and the replies
    QPointer<QTimer> timer;
    QPointer<QNetworkAccessManager> network;
    QPointer<QNetworkReply> inFlight;
    QUrl address;
    int timeoutMs = InternetMonitor::kProbeTimeoutMs;
    int done = 0;
    bool reported = false; // the first verdict is always reported, later ones on a change
};

Probe &probe()
{
    static Probe p;
    return p;
}

void report(bool reachable)
{
    Probe &p = probe();
    // Counted before the early return, so a verdict that changes nothing still shows in
    // probesDone.
    ++p.done;
    if (p.reported && reachable == InternetMonitor::NET_AVAILABLE)
        return;
    p.reported = true;
    InternetMonitor::NET_AVAILABLE = reachable;
    InternetMonitor::dispatchEvent(CV_Event(CV_Event::CONNECTION_CHANGED));
}

void probeOnce()
{
    Probe &p = probe();
    if (!p.network || p.inFlight)
        return; // the previous probe is still out
    QNetworkRequest request(p.address);
    request.setTransferTimeout(p.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = p.network->head(request);
    p.inFlight = reply;
    QObject::connect(reply, &QNetworkReply::finished, p.context, [reply] {
        reply->deleteLater();
        if (probe().inFlight != reply)
            return; // stopped meanwhile
        probe().inFlight = nullptr;
        // Any answer of the server, even an error status, means the network reaches it.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        report(answered);
    });
}

} // namespace

void InternetMonitor::init()
{
    init(Settings::value(Settings::PROBE_ADDRESS), kIntervalMs);
}

void InternetMonitor::init(const QString &address, int intervalMs, int probeTimeoutMs)
{
    // Runs before the address check, so an unusable address also ends the monitoring already in
    // progress.
    stop();
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        DebugLog::write(QStringLiteral("Connectivity monitor: no valid probe address (\"%1\"); not started")
                            .arg(address));
        return;
    }
    Probe &p = probe();
    p.context = new QObject(QCoreApplication::instance());
    p.network = new QNetworkAccessManager(p.context);
    p.timer = new QTimer(p.context);
    p.address = url;
    // A transfer timeout of 0 means no limit in Qt; an unanswered probe could then hold inFlight
    // and block the later ones.
    p.timeoutMs = qMax(1, probeTimeoutMs);
    p.done = 0;
    p.reported = false;
    p.timer->setInterval(qMax(1, intervalMs));
    QObject::connect(p.timer, &QTimer::timeout, p.context, &probeOnce);
    p.timer->start();
    QTimer::singleShot(0, p.context, &probeOnce);
}

void InternetMonitor::stop()
{
    Probe &p = probe();
    if (p.inFlight) {
        QNetworkReply *reply = p.inFlight;
        // Cleared before abort, which emits finished at once: the handler then finds another
        // pointer and returns instead of reporting the cancelled probe as unreachable.
        p.inFlight = nullptr;
        reply->abort();
    }
    delete p.context; // takes the timer, the network manager and any reply with it
    p = Probe();
    NET_AVAILABLE = false;
}

bool InternetMonitor::running()
{
    return probe().timer && probe().timer->isActive();
}

int InternetMonitor::probesDone()
{
    return probe().done;
}
