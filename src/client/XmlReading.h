// Reading helpers shared by the reply parsers, the data-file loader and the reply slot: one
// parse rule for the whole application and null-safe reads of child elements.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

namespace XmlReading {

// Parses `text` into `doc`. Text nodes that hold only whitespace are dropped (the rule every
// parse of the application follows, so indentation never shows up as content). On failure
// `doc` is left empty and `error` (when given) says what and where. A lone "\r" in a text
// (the service's line break) is kept as "\r".
bool parse(const QString &text, QDomDocument &doc, QString *error = nullptr);

// The `data` element of a reply: a `data` child of the root, or the root itself when it is
// named `data`. Null when there is none (an empty or malformed reply).
QDomElement dataElement(const QDomDocument &doc);

// Direct child elements of `parent` named `name`, in document order (empty for a null parent).
QList<QDomElement> children(const QDomElement &parent, const QString &name);
// The text of the first direct child named `name`; empty when there is none.
QString childText(const QDomElement &parent, const QString &name);
// The element's own text: its direct text and character-data children, not its descendants'.
QString ownText(const QDomElement &element);

} // namespace XmlReading
