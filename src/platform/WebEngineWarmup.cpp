#include "WebEngineWarmup.h"

#include "DebugLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWidget>

namespace {

struct WarmupState
{
    bool enabled = false;
    bool started = false;
    bool warm = false;
    bool renewing = false;
    qint64 rendererKb = -1;
    QPointer<QWebEnginePage> page;
};

WarmupState &state()
{
    static WarmupState s;
    return s;
}

void makePage()
{
    WarmupState &s = state();
    if (s.page || !QCoreApplication::instance())
        return;
    // The profile every web view uses, and a page of it with nothing to run or fetch.
    auto *page = new QWebEnginePage(QWebEngineProfile::defaultProfile(), QCoreApplication::instance());
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [page](bool) {
        state().warm = true;
        state().renewing = false;
        state().rendererKb = WebEngineWarmup::privateKb(page->renderProcessPid());
    });
    s.page = page;
    page->setHtml(QStringLiteral("<html><body></body></html>"));
    // The engine releases its profile in a routine run as the application ends, before the
    // application's children go; routines run newest first, so the page goes just before.
    static bool routineAdded = false;
    if (!routineAdded)
        qAddPostRoutine([] { delete state().page.data(); });
    routineAdded = true;
}

// Makes the page in the turn after the window's next paint.
class AfterPaint : public QObject
{
public:
    explicit AfterPaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), makePage);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void WebEngineWarmup::setEnabled(bool enabled)
{
    state().enabled = enabled;
}

bool WebEngineWarmup::isEnabled()
{
    return state().enabled;
}

void WebEngineWarmup::start(QWidget *window)
{
    WarmupState &s = state();
    if (!s.enabled || s.started)
        return;
    s.started = true;
    if (!window) {
        QTimer::singleShot(0, QCoreApplication::instance(), makePage);
        return;
    }
    new AfterPaint(window);
    window->update();
}

void WebEngineWarmup::renew()
{
    WarmupState &s = state();
    if (!s.page || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    delete s.page.data();
    s.warm = false;
    s.renewing = true;
    QTimer::singleShot(0, QCoreApplication::instance(), makePage);
}

qint64 WebEngineWarmup::privateKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 WebEngineWarmup::rendererGrowthKb()
{
    WarmupState &s = state();
    if (!s.page || !s.warm || s.rendererKb < 0)
        return -1;
    const qint64 now = privateKb(s.page->renderProcessPid());
    return now < 0 ? -1 : now - s.rendererKb;
}

bool WebEngineWarmup::isRenewing()
{
    return state().renewing;
}

QWebEnginePage *WebEngineWarmup::page()
{
    return state().page;
}

bool WebEngineWarmup::isWarm()
{
    return state().warm;
}
