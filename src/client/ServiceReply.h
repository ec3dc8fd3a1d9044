// One reply of the web service as the callers read it: the parsed document together with the
// text it came from. A bare status word ("success") compares equal to that word; a reply that
// is not XML reads as its text, and every element or list read on it is empty.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

class ServiceReply
{
public:
    ServiceReply() = default;
    explicit ServiceReply(const QString &raw);
    // The reply a request completes with when every attempt to post it failed: empty.
    static ServiceReply failed();

    const QString &raw() const { return m_raw; }
    const QDomDocument &document() const { return m_doc; }
    operator const QDomDocument &() const { return m_doc; }
    bool isXml() const { return m_isXml; }
    // True only for the empty reply of a request whose every attempt failed.
    bool transportFailed() const { return m_failed; }

    // The reply's text value: the root's text when the root holds only text (or nothing), the
    // raw text (trimmed) when the reply is not XML, else the whole markup.
    QString text() const;
    bool operator==(const QString &word) const { return text() == word; }
    bool operator!=(const QString &word) const { return text() != word; }

    QDomElement root() const { return m_doc.documentElement(); }
    // The `data` element (null when missing), its own text, and its `item` entries in order.
    QDomElement data() const;
    QString dataText() const;
    QList<QDomElement> items() const;
    // A single-text reply: the text of `field` of the first item; empty when there is no item.
    QString firstItemText(const QString &field) const;
    // The first `item` directly under the root (a successful login carries the account there).
    QDomElement rootItem() const;

private:
    QString m_raw;
    QDomDocument m_doc;
    bool m_isXml = false;
    bool m_failed = false;
};

inline bool operator==(const QString &word, const ServiceReply &reply) { return reply == word; }
inline bool operator!=(const QString &word, const ServiceReply &reply) { return reply != word; }
