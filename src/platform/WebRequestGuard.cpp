/*
 * Checks each address the page asks for against the content policy; a refused one is blocked,
 * counted and logged without its query.
 */
#include "WebRequestGuard.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "WebContentPolicy.h"

void WebRequestGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (WebContentPolicy::allowsResource(url, AppPaths::storageFolder()))
        return;
    info.block(true);
    ++m_refused;
    DebugLog::write(QStringLiteral("Web view refused to load %1").arg(url.toDisplayString(QUrl::RemoveQuery)));
}
