/*
 * Decides by scheme and by real location what a web view may load. allowsResource() accepts inline
 * schemes, passes file addresses to isInsideFolder() and refuses the rest; isInsideFolder()
 * resolves folder and target alike before comparing them as text.
 */
#include "WebContentPolicy.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The real location of `path`: links resolved where the file exists, else the cleaned path with
// its deepest existing folder resolved.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString parent = info.absolutePath();
    // The root is its own parent, which ends the recursion.
    if (parent == path)
        return QDir::cleanPath(path);
    return QDir::cleanPath(realPath(parent) + QLatin1Char('/') + info.fileName());
}

} // namespace

bool WebContentPolicy::isInsideFolder(const QUrl &url, const QString &folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return false;
    const QString host = url.host();
    // With another host, toLocalFile() would give a network path of the form //host/path.
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return false;
    const QString local = url.toLocalFile();
    if (local.isEmpty() || !QDir::isAbsolutePath(local))
        return false;
    const QString root = realPath(QDir::cleanPath(folder));
    const QString target = realPath(QDir::cleanPath(local));
    // The added slash keeps siblings out: with root /a/store, /a/store2/x does not match.
    return target == root || target.startsWith(root + QLatin1Char('/'));
}

bool WebContentPolicy::allowsResource(const QUrl &url, const QString &storageFolder)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about"))
        return true;
    if (scheme == QLatin1String("file"))
        return isInsideFolder(url, storageFolder);
    return false;
}
