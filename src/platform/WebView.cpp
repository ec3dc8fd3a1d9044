#include "WebView.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "MemoryRelease.h"
#include "WebContentPolicy.h"
#include "WebRequestGuard.h"
#include "WebViewPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGraphicsView>
#include <QSaveFile>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

namespace {

// Text documents are handed to the engine as data addresses, which it caps at 2 MB; longer
// ones go through a file in the storage folder.
constexpr qsizetype kInlineLimit = 1500 * 1024;

QUrl storageBase()
{
    return QUrl::fromLocalFile(AppPaths::storageFolder() + QLatin1Char('/'));
}

} // namespace

void WebView::prepareEnvironment()
{
    if (QCoreApplication::instance())
        DebugLog::write(QStringLiteral("WebView::prepareEnvironment called after the application was created"));
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    if (geteuid() == 0) {
        const QList<QByteArray> present = flags.split(' ');
        for (const QByteArray flag : {QByteArrayLiteral("--no-sandbox"), QByteArrayLiteral("--disable-gpu")}) {
            if (!present.contains(flag))
                flags += (flags.isEmpty() ? "" : " ") + flag;
        }
    }
    // The application shows one document at a time (and keeps one warm hidden page): one
    // renderer process serves them all, so a reading's page starts in the process already
    // running instead of a new one beside it.
    if (!flags.contains("--renderer-process-limit"))
        flags += QByteArray(flags.isEmpty() ? "" : " ") + "--renderer-process-limit=1";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // Without the GPU the engine draws its pages in software; its view then composes them in
    // software too. Composed through OpenGL, the view would turn the whole stage window into an
    // OpenGL surface, and a software OpenGL then redraws all of the window for every change,
    // even a line of text, long after the view has gone.
    const bool withoutGpu = flags.split(' ').contains(QByteArrayLiteral("--disable-gpu"));
    if (withoutGpu && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Then nothing in the application draws through OpenGL, yet the engine makes a shared OpenGL
    // context as the application starts; on X11 that loads the system's OpenGL driver, which
    // without a GPU is a software one holding some 50 MB (its shader compiler). Without an
    // OpenGL integration on X11 that context is not made.
    if (withoutGpu && !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

int WebView::s_instances = 0;
int WebView::s_disposedAlive = 0;

int WebView::instances()
{
    return s_instances;
}

int WebView::disposedNotDeleted()
{
    return s_disposedAlive;
}

WebView::WebView(QObject *owner) : QObject(owner)
{
    ++s_instances;
    // The widget has no parent until it is attached; this object deletes it.
    m_view = new QWebEngineView();
    m_view->hide();
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAcceptDrops(false);
    auto *page = new WebViewPage(
        [this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return decideNavigation(url, type, isMainFrame);
        },
        m_view);
    m_page = page;
    m_guard = new WebRequestGuard(page);
    page->setUrlRequestInterceptor(m_guard);
    QWebEngineSettings *s = page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view->setPage(page);
    connect(page, &QWebEnginePage::loadFinished, this, &WebView::onLoadFinished);
}

WebView::~WebView()
{
    --s_instances;
    if (m_disposed)
        --s_disposedAlive;
    // Nothing is raised while the engine's objects go.
    m_disposed = true;
    if (m_view)
        m_view->page()->disconnect(this);
    delete m_view.data();
    QFile::remove(spillFile());
    MemoryRelease::viewDeleted();
}

void WebView::attach(QWidget *stage)
{
    if (m_disposed || !m_view)
        return;
    if (!stage) {
        DebugLog::write(QStringLiteral("WebView::attach without a stage"));
        return;
    }
    if (m_view->parentWidget() != stage) {
        if (QWidget *previous = m_view->parentWidget())
            previous->removeEventFilter(this);
        m_view->setParent(stage);
        stage->installEventFilter(this);
    }
    m_attached = true;
    updateGeometry();
}

void WebView::attach(QGraphicsView *stage)
{
    attach(stage ? stage->viewport() : static_cast<QWidget *>(nullptr));
}

void WebView::detach()
{
    m_attached = false;
    m_parked = false;
    if (m_view) {
        if (QWidget *stage = m_view->parentWidget())
            stage->removeEventFilter(this);
        m_view->hide();
        m_view->setParent(nullptr);
    }
}

bool WebView::isAttached() const
{
    return m_attached && m_view && m_view->parentWidget();
}

void WebView::setRect(const QRectF &rect)
{
    m_rect = rect;
    updateGeometry();
}

void WebView::updateGeometry()
{
    if (!m_view)
        return;
    const QRect r = m_rect.toRect();
    QWidget *stage = isAttached() ? m_view->parentWidget() : nullptr;
    if (!stage) {
        m_view->hide();
        return;
    }
    if (r.isEmpty()) {
        park(stage);
        return;
    }
    m_parked = false;
    m_view->setGeometry(r);
    m_view->show();
    m_view->raise();
}

void WebView::park(QWidget *stage)
{
    // A hidden view would lay out and draw its page only once it is placed, so that a screen
    // placing it after its cover showed an empty rectangle for a moment. Parked, the view has
    // the stage's size and goes on working, left of the stage where no part of it shows and no
    // tap reaches it.
    m_parked = true;
    if (m_view->hasFocus())
        m_view->clearFocus();
    const QSize size = stage->size().isEmpty() ? QSize(1, 1) : stage->size();
    m_view->setGeometry(QRect(QPoint(-size.width(), 0), size));
    m_view->show();
    m_view->lower();
}

bool WebView::isShown() const
{
    return m_view && m_view->isVisible() && !m_parked;
}

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    // A parked view keeps the stage's size.
    if (event->type() == QEvent::Resize && m_parked && m_view && watched == m_view->parentWidget())
        park(m_view->parentWidget());
    return QObject::eventFilter(watched, event);
}

void WebView::loadString(const QString &html, const QString &mimeType)
{
    if (m_disposed || !m_view) {
        DebugLog::write(QStringLiteral("WebView: load into a disposed view ignored"));
        return;
    }
    const QByteArray bytes = html.toUtf8();
    if (bytes.size() > kInlineLimit) {
        QSaveFile file(spillFile());
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
            load(spillFile());
            return;
        }
        DebugLog::write(QStringLiteral("WebView: could not write the document to %1").arg(spillFile()));
        finishLater(false);
        return;
    }
    startLoad(QUrl());
    m_view->page()->setContent(bytes, mimeType + QStringLiteral(";charset=UTF-8"), storageBase());
}

void WebView::load(const QString &address)
{
    if (m_disposed || !m_view) {
        DebugLog::write(QStringLiteral("WebView: load into a disposed view ignored"));
        return;
    }
    QUrl url(address);
    if (QDir::isAbsolutePath(address))
        url = QUrl::fromLocalFile(address);
    if (!WebContentPolicy::isInsideFolder(url, AppPaths::storageFolder())) {
        DebugLog::write(QStringLiteral("WebView: refused to show %1 (not a file of the storage folder)")
                            .arg(url.toDisplayString(QUrl::RemoveQuery)));
        finishLater(false);
        return;
    }
    startLoad(url);
    m_view->page()->load(url);
}

void WebView::startLoad(const QUrl &expected)
{
    ++m_loadId;
    m_ownNavigationPending = true;
    m_expectedUrl = expected;
    m_completionPending = true;
    m_loadOk = false;
}

void WebView::finishLater(bool ok)
{
    // The completion of a refused load still comes later, never inside the call.
    ++m_loadId;
    m_ownNavigationPending = false;
    m_completionPending = true;
    const quint64 id = m_loadId;
    QTimer::singleShot(0, this, [this, id, ok] {
        if (id != m_loadId || !m_completionPending || m_disposed)
            return;
        m_completionPending = false;
        m_loadOk = ok;
        dispatchEvent(Event(COMPLETE));
    });
}

bool WebView::decideNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame)
{
    const bool byDocument = type == QWebEnginePage::NavigationTypeLinkClicked
        || type == QWebEnginePage::NavigationTypeFormSubmitted;
    if (m_ownNavigationPending && isMainFrame && !byDocument) {
        const bool expected = m_expectedUrl.isEmpty()
            ? url.scheme() == QLatin1String("data") || url == storageBase()
            : url.adjusted(QUrl::NormalizePathSegments) == m_expectedUrl.adjusted(QUrl::NormalizePathSegments);
        if (expected) {
            m_ownNavigationPending = false;
            return true;
        }
    }
    ++m_refusedNavigations;
    m_requested = url;
    DebugLog::write(QStringLiteral("WebView: navigation to %1 refused (type %2)")
                        .arg(url.toDisplayString(QUrl::RemoveQuery))
                        .arg(int(type)));
    if (!m_disposed)
        dispatchEvent(Event(LOCATION_CHANGING));
    return false;
}

void WebView::onLoadFinished(bool ok)
{
    if (!m_completionPending || m_disposed)
        return;
    m_completionPending = false;
    m_loadOk = ok;
    dispatchEvent(Event(COMPLETE));
}

QUrl WebView::location() const
{
    return m_view ? m_view->page()->url() : QUrl();
}

int WebView::refusedRequests() const
{
    return m_guard ? m_guard->refusedCount() : 0;
}

int WebView::refusedWindows() const
{
    return m_page ? m_page->refusedWindows() : 0;
}

void WebView::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    ++s_disposedAlive;
    m_completionPending = false;
    detach();
    if (m_view)
        m_view->page()->triggerAction(QWebEnginePage::Stop);
    deleteLater();
}

QString WebView::spillFile() const
{
    return QDir(AppPaths::storageFolder())
        .filePath(QStringLiteral(".webview-%1.html").arg(quintptr(this), 0, 16));
}
