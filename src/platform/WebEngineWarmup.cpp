#include "WebEngineWarmup.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "LayoutWarmup.h"
#include "WebView.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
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
    bool renewing = false;
    qint64 rendererKb = -1; // the renderer's own memory once warm
    QPointer<QWebEnginePage> page;
    QPointer<QWidget> window;
    QPointer<WebView> view;
};

WarmupState &state()
{
    static WarmupState s;
    return s;
}

// A small document made as the readings' are: headings, styled and plain text, a rule and a
// JPEG picture of a chart's size beside it in the storage folder, shown from there as a file, so
// that showing it goes through what a reading's first document would do for the first time (the
// engine's file loading, text layout and fonts, its picture decoding, the view's drawing). The
// two files are hidden and go once the view has loaded them.
const QString kDocumentName = QStringLiteral(".warmup.html");
const QString kPictureName = QStringLiteral(".warmup.jpg");

QString storageFile(const QString &name)
{
    return QDir(AppPaths::storageFolder()).filePath(name);
}

bool writeWarmFiles()
{
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor(0x1f, 0x29, 0x63));
    QSaveFile jpeg(storageFile(kPictureName));
    if (!jpeg.open(QIODevice::WriteOnly) || !picture.save(&jpeg, "JPG") || !jpeg.commit())
        return false;
    const QByteArray html = QByteArrayLiteral(
        "<html><body><h2 style=\"color:#303030\">Reading</h2><h3 style=\"color:#1f2963\">Numbers</h3>"
        "<b>Name: </b><span style=\"color:#333333\">Text 1 2 3</span><br/>"
        "<i style=\"color:#333333\">More text.</i><hr/><img src=\"") + kPictureName.toUtf8()
        + QByteArrayLiteral("\" width=\"640\" height=\"400\"/></body></html>");
    QSaveFile document(storageFile(kDocumentName));
    return document.open(QIODevice::WriteOnly) && document.write(html) == html.size() && document.commit();
}

void removeWarmFiles()
{
    QFile::remove(storageFile(kDocumentName));
    QFile::remove(storageFile(kPictureName));
}

// The view goes, and its files; the layout symbols follow, one per turn of the event loop (once
// in the run: a renewal only makes the page and the view again).
void finish()
{
    WarmupState &s = state();
    if (s.view)
        s.view->dispose();
    removeWarmFiles();
    s.rendererKb = s.page ? WebEngineWarmup::privateKb(s.page->renderProcessPid()) : -1;
    if (s.renewing) {
        s.renewing = false;
        return;
    }
    LayoutWarmup::start();
}

// A view of the kind a reading shows, parked on the window where nothing of it shows, loading
// the small document; it goes once the document has loaded. The first reading's view then
// finds the view machinery started.
void showDocument()
{
    WarmupState &s = state();
    if (!s.window || !QCoreApplication::instance()) {
        finish();
        return;
    }
    if (!writeWarmFiles()) {
        DebugLog::write(QStringLiteral("Web engine warm-up: could not write its document in %1").arg(AppPaths::storageFolder()));
        finish();
        return;
    }
    auto *view = new WebView(QCoreApplication::instance());
    s.view = view;
    view->attach(s.window.data());
    view->addEventListener(WebView::COMPLETE, view, [](Event &) { finish(); });
    view->load(storageFile(kDocumentName));
}

void makePage()
{
    WarmupState &s = state();
    if (s.page || !QCoreApplication::instance())
        return;
    // The profile every web view uses, and a page of it with nothing to run or fetch: it keeps
    // the engine's renderer running for the readings' pages.
    auto *page = new QWebEnginePage(QWebEngineProfile::defaultProfile(), QCoreApplication::instance());
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    // Its load done, the view follows in a later turn of the event loop, so each step is short.
    QObject::connect(page, &QWebEnginePage::loadFinished, page,
                     [] { QTimer::singleShot(0, QCoreApplication::instance(), showDocument); });
    s.page = page;
    page->setHtml(QStringLiteral("<html><body></body></html>"));
    // The engine releases its profile in a routine run as the application ends, before the
    // application's children go; routines run newest first, so the page and the view go just
    // before.
    static bool routineAdded = false;
    if (!routineAdded) {
        qAddPostRoutine([] {
            delete state().view.data();
            delete state().page.data();
        });
    }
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
    s.window = window;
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
    if (!s.page || s.view || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    delete s.page.data();
    s.renewing = true;
    s.rendererKb = -1;
    QTimer::singleShot(0, QCoreApplication::instance(), makePage);
}

bool WebEngineWarmup::isRenewing()
{
    return state().renewing;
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
    if (!s.page || s.renewing || s.rendererKb < 0)
        return -1;
    const qint64 now = privateKb(s.page->renderProcessPid());
    return now < 0 ? -1 : now - s.rendererKb;
}

QWebEnginePage *WebEngineWarmup::page()
{
    return state().page;
}

bool WebEngineWarmup::isWarm()
{
    // The layout steps start once the page and the view are done, so their end is the end of
    // the whole warm-up.
    return LayoutWarmup::isDone();
}
