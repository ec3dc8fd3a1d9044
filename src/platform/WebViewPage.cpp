/*
 * Leaves each navigation decision to the function given at construction, refusing if that function
 * is empty, and counts and logs the windows it refuses.
 */
#include "WebViewPage.h"

#include "DebugLog.h"

WebViewPage::WebViewPage(Decider decider, QObject *parent)
    : QWebEnginePage(parent), m_decider(std::move(decider))
{
}

bool WebViewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_decider && m_decider(url, type, isMainFrame);
}

QWebEnginePage *WebViewPage::createWindow(WebWindowType)
{
    ++m_refusedWindows;
    DebugLog::write(QStringLiteral("WebView: new window refused"));
    return nullptr;
}
