// Picture names that the web service sends (blog posts, news items, the advert) become one
// segment of a picture address. A name that could reach elsewhere is refused: empty, or holding
// "/", "\", "..", "?" or "#".
#pragma once

#include <QString>

namespace PictureName {

// Whether `name` may be used as one path segment; a refused name writes a debug-log line
// naming `where` (the screen that asked).
bool isSafe(const QString &name, const QString &where = QString());

// `base` followed by `folder` and `name` (e.g. PATH + "/blog_images/" + name), or an empty
// text when the name is refused.
QString address(const QString &base, const QString &folder, const QString &name,
                const QString &where = QString());

} // namespace PictureName
