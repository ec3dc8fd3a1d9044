// A reading text of the service as the reading documents take it: an empty one becomes
// "No Data Entered" in red; every "~first~" becomes the person's name (escaped); with
// `lineBreaks`, every "\r" becomes "<br/>". The service's own markup stays.
#pragma once

#include <QString>

namespace ReadingText {

QString Prepare(const QString &desc, const QString &profileName, bool lineBreaks);

} // namespace ReadingText
