// Starts the web engine ahead of the first report: its profile and one hidden page with an
// empty document, so that the engine's processes run and the first web view of the run loads
// as fast as later ones. Started by the application once its home tab shows (never by tests
// that do not ask for it); the page lives with the application and shows nowhere.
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

    // The hidden page once made, until the application ends.
    static QWebEnginePage *page();
    // Whether its empty document has finished loading.
    static bool isWarm();
};
