// What the web-service client posted, read back from its debug log: the form fields of each
// request to one script and `ui`, in the order they were posted.
#pragma once

#include "DebugLog.h"

#include <QList>
#include <QMap>
#include <QString>

namespace RequestLog {

inline QList<QMap<QString, QString>> posted(const QString &script, const QString &ui)
{
    QList<QMap<QString, QString>> out;
    const QString mark = QStringLiteral("posting ") + script + QLatin1Char(' ');
    for (const QString &line : DebugLog::recent()) {
        const int at = line.indexOf(mark);
        if (!line.startsWith(QStringLiteral("PhpUtility (")) || at < 0)
            continue;
        QMap<QString, QString> fields;
        for (const QString &pair : line.mid(at + mark.size()).split(QLatin1Char('&')))
            fields.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        if (fields.value(QStringLiteral("ui")) == ui)
            out << fields;
    }
    return out;
}

} // namespace RequestLog
