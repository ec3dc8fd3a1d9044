#include "XmlReading.h"

namespace XmlReading {

namespace {

// Stands in for a lone "\r" inside a character-data section while the parser runs; a
// character reference would be taken literally there.
constexpr QChar kCdataReturn(0xF8FF);

bool startsWithAt(const QString &text, int i, QLatin1String what)
{
    return QStringView(text).mid(i).startsWith(what);
}

// The service marks line breaks in its texts with a lone "\r", which an XML parser would turn
// into "\n". Inside element text it is written as a character reference, inside a CDATA
// section as a stand-in restored after parsing; in markup and between elements it is plain
// white space. "\r\n" is an ordinary line end everywhere.
QString protectLoneReturns(const QString &text)
{
    enum State { Text, Tag, Comment, Instruction, Cdata };
    State state = Text;
    QChar quote;
    int depth = 0; // open elements: text outside the root must stay white space
    QString out;
    out.reserve(text.size() + 16);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue; // the "\n" that follows is the line end
            if (state == Text && depth > 0)
                out += QLatin1String("&#13;");
            else if (state == Cdata)
                out += kCdataReturn;
            else
                out += QLatin1Char('\n');
            continue;
        }
        out += c;
        switch (state) {
        case Text:
            if (c != QLatin1Char('<'))
                break;
            if (startsWithAt(text, i, QLatin1String("<![CDATA["))) {
                state = Cdata;
                out += text.mid(i + 1, 8);
                i += 8;
            } else if (startsWithAt(text, i, QLatin1String("<!--"))) {
                state = Comment;
            } else if (startsWithAt(text, i, QLatin1String("<?"))) {
                state = Instruction;
            } else {
                state = Tag;
                quote = QChar();
                if (startsWithAt(text, i, QLatin1String("</")))
                    --depth;
                else if (!startsWithAt(text, i, QLatin1String("<!")))
                    ++depth; // an empty element ("/>") takes it back below
            }
            break;
        case Tag:
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                if (i > 0 && text.at(i - 1) == QLatin1Char('/'))
                    --depth;
                state = Text;
            }
            break;
        case Comment:
            if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char('-') && text.at(i - 2) == QLatin1Char('-'))
                state = Text;
            break;
        case Instruction:
            if (c == QLatin1Char('>') && i >= 1 && text.at(i - 1) == QLatin1Char('?'))
                state = Text;
            break;
        case Cdata:
            if (c == QLatin1Char('>') && i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']'))
                state = Text;
            break;
        }
    }
    return out;
}

void restoreCdataReturns(QDomNode node)
{
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isCDATASection() || n.isText()) {
            // nodeValue, not toCharacterData(): the latter is null for a CDATA section.
            QString value = n.nodeValue();
            if (value.contains(kCdataReturn))
                n.setNodeValue(value.replace(kCdataReturn, QLatin1Char('\r')));
        } else if (n.hasChildNodes()) {
            restoreCdataReturns(n);
        }
    }
}

} // namespace

bool parse(const QString &text, QDomDocument &doc, QString *error)
{
    QString message;
    int line = 0;
    int column = 0;
    const QString prepared = protectLoneReturns(text);
    // QDomDocument drops whitespace-only text nodes unless told to keep them.
    if (!doc.setContent(prepared, false, &message, &line, &column)) {
        doc = QDomDocument();
        if (error)
            *error = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return false;
    }
    if (prepared.contains(kCdataReturn))
        restoreCdataReturns(doc);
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
            out += n.nodeValue(); // toCharacterData() is null for a CDATA section
    }
    return out;
}

} // namespace XmlReading
