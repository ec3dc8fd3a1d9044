/*
 * Reads the XML of a reply body into maps and text. Each reader parses the body again through
 * root(), so nothing is cached and a changed `body` is seen at the next call.
 */
#include "ServiceAnswer.h"

#include <QDomDocument>

QDomElement ServiceAnswer::root() const
{
    QDomDocument doc;
    if (!doc.setContent(body))
        return QDomElement();
    return doc.documentElement();
}

QList<QMap<QString, QString>> ServiceAnswer::textItems() const
{
    // Most replies wrap `data` in `response`; the collector's recent hits are a bare `data`.
    const QDomElement top = root();
    // Without a `data` element this is null, and the loop below yields an empty list.
    const QDomElement data = top.tagName() == QLatin1String("data") ? top : top.firstChildElement("data");
    QList<QMap<QString, QString>> out;
    for (QDomElement item = data.firstChildElement("item"); !item.isNull(); item = item.nextSiblingElement("item")) {
        QMap<QString, QString> fields;
        // When an item repeats an element name, the last text wins.
        for (QDomElement f = item.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
            fields.insert(f.tagName(), f.text());
        out.append(fields);
    }
    return out;
}

QList<QVariantMap> ServiceAnswer::items() const
{
    QList<QVariantMap> out;
    for (const auto &fields : textItems()) {
        QVariantMap map;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            map.insert(it.key(), it.value());
        out.append(map);
    }
    return out;
}

QString ServiceAnswer::dataText() const
{
    // The text directly inside `data`, as the application reads it (not its items' texts).
    QString out;
    const QDomElement data = root().firstChildElement("data");
    for (QDomNode n = data.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Text around child elements is joined: "a", an item, then "b" gives "ab".
        if (n.isText() || n.isCDATASection())
            out += n.nodeValue();
    }
    return out;
}
