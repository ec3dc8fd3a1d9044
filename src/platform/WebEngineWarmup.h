// Starts the web engine ahead of the first report: its profile and one hidden page with an
// empty document, so that the engine's processes run and the first web view of the run loads
// as fast as later ones. Started by the application once its home tab shows (never by tests
// that do not ask for it); the page lives with the application (made anew after a reading
// closed, see renew()) and shows nowhere.
#pragma once

#include <QObject>
#include <QPointer>

class QWebEnginePage;
class QWidget;

class WebEngineWarmup
{
public:
    WebEngineWarmup() = delete;

    // Allows start(); the application calls it in main(), after WebView::prepareEnvironment.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    // Once enabled and not yet started: waits until `window` has painted its next frame (what
    // the user waits for first), then makes the hidden page. Does nothing otherwise.
    static void start(QWidget *window);

    // Once the hidden page is made: deletes it and, in the next turn, makes a new one. With one
    // renderer process for all pages, a renderer that no page uses any more ends, so the new
    // page starts a fresh one: called after a reading closed, once no other page of the engine
    // lives (one would keep the old renderer), to drop what the renderer kept of the reading's
    // document. Does nothing before the page was made.
    static void renew();
    // True from renew() until the new page has loaded.
    static bool isRenewing();
    // How many kB of its own (anonymous resident memory) the renderer of the hidden page holds
    // now beyond what it held when the page had loaded; -1 when not known (no page yet, or no
    // /proc to read).
    static qint64 rendererGrowthKb();
    // The anonymous resident memory of process `pid` in kB, from /proc (-1 when not readable).
    static qint64 privateKb(qint64 pid);

    // The hidden page once made (a new one after renew()), until the application ends.
    static QWebEnginePage *page();
    // Whether its empty document has finished loading.
    static bool isWarm();
};
