#include "MemoryRelease.h"

#include "WebEngineWarmup.h"
#include "WebView.h"

#include <QCoreApplication>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The renderer's own memory, beyond its level when the warm page had loaded, above which a
// closed reading has the renderer renewed.
constexpr qint64 kRenewAboveKb = 6 * 1024;

bool g_pending = false;
bool g_waitingForViews = false;

void release()
{
    // A disposed web view still holds its page, which would keep the old renderer: the release
    // waits for its deletion (viewDeleted).
    if (WebView::disposedNotDeleted() > 0) {
        g_waitingForViews = true;
        return;
    }
    g_pending = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    // A fresh renderer makes the next document's load some 5-10 ms slower (its caches are
    // empty), so the renderer is renewed only when the closed documents left more of its own
    // memory than that is worth: a talent compatibility reading leaves 9-20 MB, a profile or
    // diamond 2-5 MB (which add up over several readings until they pass the mark). A view
    // still open (another screen's) keeps the renderer; the warm page stays then.
    if (WebView::instances() == 0 && WebEngineWarmup::rendererGrowthKb() > kRenewAboveKb)
        WebEngineWarmup::renew();
}

void releaseLater()
{
    // A zero timer fires once the events already posted (the closed reading's deferred
    // deletions among them) have been delivered.
    QTimer::singleShot(0, QCoreApplication::instance(), release);
}

} // namespace

void MemoryRelease::afterReadingClosed()
{
    if (g_pending || !QCoreApplication::instance())
        return;
    g_pending = true;
    releaseLater();
}

void MemoryRelease::viewDeleted()
{
    if (!g_waitingForViews || WebView::disposedNotDeleted() > 0 || !QCoreApplication::instance())
        return;
    g_waitingForViews = false;
    releaseLater();
}

bool MemoryRelease::isPending()
{
    return g_pending || WebEngineWarmup::isRenewing();
}
