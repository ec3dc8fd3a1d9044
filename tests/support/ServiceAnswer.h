// One HTTP answer of corvane-service as a test sees it, with readers for the reply shapes of
// its protocol.
#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

struct ServiceAnswer
{
    int status = 0;
    QByteArray body;

    // The document element, or a null element when the body is not XML.
    QDomElement root() const;
    // The `item` children of `data` (the root itself, or the root's `data` child), each as
    // element name -> text.
    QList<QMap<QString, QString>> textItems() const;
    // The same items as variant maps.
    QList<QVariantMap> items() const;
    // The text of `data`, or a null string when there is no `data`.
    QString dataText() const;
    bool isWord(const QString &word) const { return status == 200 && body == word.toUtf8(); }
    bool isEmptyList() const
    {
        const QDomElement data = root().firstChildElement("data");
        return status == 200 && !data.isNull() && data.childNodes().isEmpty();
    }
};
