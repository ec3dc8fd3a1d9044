#include "XmlReading.h"

namespace XmlReading {

bool parse(const QString &text, QDomDocument &doc, QString *error)
{
    QString message;
    int line = 0;
    int column = 0;
    // The service marks line breaks in its texts with a lone "\r", which an XML parser would
    // turn into "\n"; written as a character reference it survives. "\r\n" is a plain line end.
    QString prepared = text;
    prepared.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    prepared.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    // QDomDocument drops whitespace-only text nodes unless told to keep them.
    if (!doc.setContent(prepared, false, &message, &line, &column)) {
        doc = QDomDocument();
        if (error)
            *error = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return false;
    }
    return true;
}

QDomElement dataElement(const QDomDocument &doc)
{
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return {};
    const QDomElement child = root.firstChildElement(QStringLiteral("data"));
    if (!child.isNull())
        return child;
    if (root.tagName() == QLatin1String("data"))
        return root;
    return {};
}

QList<QDomElement> children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out.append(e);
    return out;
}

QString childText(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name).text();
}

QString ownText(const QDomElement &element)
{
    QString out;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText() || n.isCDATASection())
            out += n.toCharacterData().data();
    }
    return out;
}

} // namespace XmlReading
