// Starts the web engine ahead of the first reading: its profile and one hidden page with an
// empty document, so that the engine's processes run, then a view of the kind the readings
// show, parked on the window out of sight, with a small document of their kind (headings,
// styled text, a JPEG picture, shown from files of the storage folder), gone once loaded; then
// the layout symbols, built and drawn once (LayoutWarmup). The first reading of the run then
// finds the engine, its renderer, the view machinery and its symbols' files and glyphs ready
// and builds as fast as later ones. Started by the application once its home tab shows (never
// by tests that do not ask for it); the hidden page lives with the application (made anew, with
// the parked view, after a reading closed, see renew()) and shows nowhere.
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
    // the user waits for first), then makes the hidden page and, once it has loaded, in a later
    // turn of the event loop, the parked view on `window`. Does nothing otherwise.
    static void start(QWidget *window);

    // Once the warm-up's page is made and its parked view gone: deletes the page and, in the next
    // turn, makes a new one and parks a view with the small document again. With one renderer
    // process for all pages, a renderer that no page uses any more ends, so the new page starts
    // a fresh one, warmed as the first was: called after a reading closed, once no other page
    // of the engine lives (one would keep the old renderer), to drop what the renderer kept of
    // the reading's document. Does nothing otherwise.
    static void renew();
    // True from renew() until the parked view has loaded its document in the new renderer.
    static bool isRenewing();
    // How many kB of its own (anonymous resident memory) the renderer of the hidden page holds
    // now beyond what it held when the warm-up's view had loaded; -1 when not known (no warm-up
    // done, a renewal running, or no /proc to read).
    static qint64 rendererGrowthKb();
    // The anonymous resident memory of process `pid` in kB, from /proc (-1 when not readable).
    static qint64 privateKb(qint64 pid);

    // The hidden page once made (a new one after renew()), until the application ends.
    static QWebEnginePage *page();
    // Whether the warm-up is done: the parked view's document has loaded (or there was no
    // window to park it on) and the layout symbols have been drawn.
    static bool isWarm();
};
