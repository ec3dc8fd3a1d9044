/*
 * Both lookups by position go through record(), which alone checks the range and logs a miss, so
 * its callers only handle null.
 */
#include "InfoPages.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"

namespace InfoPages {

PageRecord *record(int n)
{
    auto &pages = GlobalVarContainer::PAGES_ARRAY;
    if (n < 0 || n >= pages.size()) {
        DebugLog::write(QStringLiteral("Information page %1 is missing (%2 pages loaded)").arg(n).arg(pages.size()));
        return nullptr;
    }
    // Points into the shared list, so body()'s replacement persists; use it before the list
    // changes.
    return &pages[n];
}

QString title(int n)
{
    const PageRecord *page = record(n);
    return page ? page->title : QString();
}

QString body(int n)
{
    PageRecord *page = record(n);
    if (!page)
        return kUnavailable;
    // A "\r\n" pair becomes "<br/>\n".
    page->desc.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    return page->desc;
}

QString plain(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace InfoPages
