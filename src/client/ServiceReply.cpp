/*
 * Parses the reply once, on construction, and serves the element reads from that one document.
 * Lookups on a missing element yield null elements or empty text, so callers can chain them
 * without checks.
 */
#include "ServiceReply.h"

#include "XmlReading.h"

ServiceReply::ServiceReply(const QString &raw)
    : m_raw(raw)
{
    m_isXml = XmlReading::parse(raw, m_doc);
}

ServiceReply ServiceReply::failed()
{
    ServiceReply r;
    r.m_failed = true;
    return r;
}

QString ServiceReply::text() const
{
    if (!m_isXml)
        return m_raw.trimmed();
    const QDomElement r = root();
    // "<r>success</r>" has no child element and gives "success"; "<r><data/></r>" has one and
    // falls through to the raw markup.
    if (r.firstChildElement().isNull())
        return r.text().trimmed();
    return m_raw.trimmed();
}

QDomElement ServiceReply::data() const
{
    return XmlReading::dataElement(m_doc);
}

QString ServiceReply::dataText() const
{
    return XmlReading::ownText(data()).trimmed();
}

QList<QDomElement> ServiceReply::items() const
{
    return XmlReading::children(data(), QStringLiteral("item"));
}

QString ServiceReply::firstItemText(const QString &field) const
{
    return XmlReading::childText(data().firstChildElement(QStringLiteral("item")), field);
}

QDomElement ServiceReply::rootItem() const
{
    return root().firstChildElement(QStringLiteral("item"));
}
