// The page behind a WebView: it asks its view about every navigation, so that only the
// program's own loads pass and a navigation the document starts (a tapped link) is refused.
#pragma once

#include <QWebEnginePage>
#include <functional>

class WebViewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using Decider = std::function<bool(const QUrl &, NavigationType, bool isMainFrame)>;

    WebViewPage(Decider decider, QObject *parent);

    int refusedWindows() const { return m_refusedWindows; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // Windows the document asks for (target="_blank") are never opened.
    QWebEnginePage *createWindow(WebWindowType) override;

private:
    Decider m_decider;
    int m_refusedWindows = 0;
};
