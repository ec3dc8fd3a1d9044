// The information pages of the web service (PAGES_ARRAY), taken by position, as the page,
// about and resource screens show them. A position the start-up reply did not fill gives an
// empty title and a short notice instead of a text, so those screens never read past the list.
#pragma once

#include <QString>

struct PageRecord;

namespace InfoPages {

inline const QString kUnavailable =
    QStringLiteral("This page is not available right now. Please try again later.");

// The page record at position `n`, or null when PAGES_ARRAY has none there.
PageRecord *record(int n);

// The page's title as it came, or empty for a missing page.
QString title(int n);

// The page's text with every "\r" turned into "<br/>" (stored back in the record, so a second
// call finds nothing left to replace), or the notice for a missing page.
QString body(int n);

// Markup typed in a title shows as typed: the title made safe for an HTML field.
QString plain(const QString &text);

} // namespace InfoPages
