// An embedded web view for report documents, placed over the stage by a rectangle in stage units.
// It shows an HTML string or a local file of the storage folder, raises COMPLETE when a load has
// finished (loadSucceeded() tells how), runs no JavaScript, reads local files only from the
// storage folder, loads nothing remote and refuses every navigation that the shown document
// starts (LOCATION_CHANGING is raised for it; the document stays). Created by a screen when it
// needs one, owned by that screen, and disposed of on close:
//     m_webView = new WebView(this);
//     m_webView->attach(GlobalVarContainer::MainStage);
//     m_webView->addEventListener(WebView::COMPLETE, this, &ProfileModule::onHtmlLoaded);
//     m_webView->setRect(QRectF(0, headerHeight, ScreenW, ScreenH - headerHeight));
//     m_webView->load(AppPaths::storageFile(name));      // or loadString(html)
//     ...
//     void CloseWebview() { if (m_webView) m_webView->dispose(); }   // QPointer<WebView>
#pragma once

#include "EventDispatcher.h"
#include "WebRequestGuard.h"
#include "WebViewPage.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class QGraphicsView;
class QWidget;

class WebView : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString LOCATION_CHANGING = QStringLiteral("locationChanging");

    explicit WebView(QObject *owner = nullptr);
    ~WebView() override;

    // Call in main() before the QApplication is created: shares OpenGL contexts as the web
    // engine needs and, only when running as root, gives Chromium its no-sandbox (and no-GPU)
    // flags, without which it does not start under root. Without the GPU, the view composes
    // its pages in software (QT_QUICK_BACKEND=software, unless that is set already) and no
    // OpenGL driver is loaded on X11 (QT_XCB_GL_INTEGRATION=none, unless set). For every
    // user the engine runs one renderer process for all pages (unless the flags set a limit).
    static void prepareEnvironment();
    // How many web views exist now (made and not yet deleted), and how many of them have been
    // disposed of and wait for their deletion.
    static int instances();
    static int disposedNotDeleted();

    // Puts the view on the stage: a child widget of `stage` (the stage's viewport), above the
    // scene. The view shows once it also has a non-empty rectangle.
    void attach(QWidget *stage);
    void attach(QGraphicsView *stage);
    // Takes the view off the stage; it keeps its document and can be attached again.
    void detach();
    bool isAttached() const;

    // The rectangle in stage units. With an empty one nothing of the view shows and no tap
    // reaches it, but an attached view still loads and lays out its document at the stage's
    // size, so that it shows at once when it is placed.
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    // Whether the view shows on the stage: attached and placed by a non-empty rectangle.
    bool isShown() const;

    // Shows an HTML document given as text; relative addresses in it resolve in the storage folder.
    void loadString(const QString &html, const QString &mimeType = QStringLiteral("text/html"));
    // Shows a local file of the storage folder, by file address ("file:///...") or absolute path.
    // A file elsewhere is refused: COMPLETE follows with loadSucceeded() false.
    void load(const QString &address);

    // Takes the view off the stage and deletes it (and this object) once control returns to the
    // event loop. A second call does nothing.
    void dispose();
    bool isDisposed() const { return m_disposed; }

    // After COMPLETE: whether the last load succeeded, and the address now shown.
    bool loadSucceeded() const { return m_loadOk; }
    QUrl location() const;
    // During LOCATION_CHANGING: where the document wanted to go.
    QUrl requestedLocation() const { return m_requested; }
    int refusedNavigations() const { return m_refusedNavigations; }
    int refusedRequests() const;
    int refusedWindows() const;

    QWebEngineView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static int s_instances;
    static int s_disposedAlive;
    void park(QWidget *stage);
    bool decideNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    void startLoad(const QUrl &expected);
    void finishLater(bool ok);
    void onLoadFinished(bool ok);
    void updateGeometry();
    QString spillFile() const;

    QPointer<QWebEngineView> m_view;
    QPointer<WebRequestGuard> m_guard;
    QPointer<WebViewPage> m_page;
    QRectF m_rect;
    bool m_attached = false;
    // Attached without a rectangle: shown outside the stage's visible area.
    bool m_parked = false;
    bool m_disposed = false;
    // A load of ours is under way: its main-frame navigation is let through once.
    bool m_ownNavigationPending = false;
    QUrl m_expectedUrl;
    bool m_completionPending = false;
    bool m_loadOk = false;
    QUrl m_requested;
    int m_refusedNavigations = 0;
    quint64 m_loadId = 0;
};
