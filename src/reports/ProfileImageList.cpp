/*
 * Turns the parsed picture list into plain entries in the order of the file, which the profile
 * build later uses as its saving order.
 */
#include "ProfileImageList.h"

#include "AppPaths.h"

#include <QDomDocument>
#include <QDomElement>

QString ProfileImageList::FilePath()
{
    return AppPaths::dataPath(QStringLiteral("xml/images.xml"));
}

QList<ProfileImageEntry> ProfileImageList::Read(const QDomDocument &doc)
{
    QList<ProfileImageEntry> entries;
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("data"))
        return entries;
    // A missing "iset" gives a null element whose first child is null too, so the loop never
    // starts.
    const QDomElement iset = root.firstChildElement(QStringLiteral("iset"));
    for (QDomElement item = iset.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        ProfileImageEntry e;
        // A missing child element reads as an empty text; the entry is still added.
        e.id = item.firstChildElement(QStringLiteral("id")).text().trimmed();
        e.iclass = item.firstChildElement(QStringLiteral("iclass")).text().trimmed();
        e.path = item.firstChildElement(QStringLiteral("path")).text().trimmed();
        entries.append(e);
    }
    return entries;
}
