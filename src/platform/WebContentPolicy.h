// What an embedded web view may read: local files inside the storage folder, and inline data.
// Remote addresses and files elsewhere are refused.
#pragma once

#include <QString>
#include <QUrl>

class WebContentPolicy
{
public:
    WebContentPolicy() = delete;

    // True when `url` is a local file address of a file inside `folder` (or below it). Links and
    // ".." are resolved first, so a way out of the folder is not inside it.
    static bool isInsideFolder(const QUrl &url, const QString &folder);

    // True when a document shown in the view may load `url` (a picture, a style sheet, a frame):
    // inline data and files inside `storageFolder`.
    static bool allowsResource(const QUrl &url, const QString &storageFolder);
};
