// The profile's picture list "xml/images.xml": one entry per chart picture, in saving order,
// naming the piece (`iclass`) and the file the picture is saved as (`path`).
#pragma once

#include <QList>
#include <QString>

class QDomDocument;

struct ProfileImageEntry
{
    QString id;     // the position as written in the file (not used for ordering)
    QString iclass; // the piece's name
    QString path;   // the picture's file name
};

class ProfileImageList
{
public:
    ProfileImageList() = delete;

    // The list's path as XMLUtil::LoadMXL takes it ("bin/xml/images.xml" on desktop builds).
    static QString FilePath();

    // Every `item` of the root's `iset`, in file order, with its texts trimmed. Empty for a
    // document that is no picture list (empty, another root, no `iset`, no items).
    static QList<ProfileImageEntry> Read(const QDomDocument &doc);
};
