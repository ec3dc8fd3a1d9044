/*
 * Sends each line to qDebug and appends it to one process-wide list, which recent() copies out and
 * clear() empties.
 */
#include "DebugLog.h"

#include <QDebug>

namespace {

QStringList &history()
{
    static QStringList lines;
    return lines;
}

constexpr int kHistoryLimit = 4000;

} // namespace

namespace DebugLog {

void write(const QString &line)
{
    qDebug().noquote() << line;
    QStringList &h = history();
    h.append(line);
    // Drops the oldest lines beyond the limit: at 4001 lines, one goes from the front.
    if (h.size() > kHistoryLimit)
        h.erase(h.begin(), h.begin() + (h.size() - kHistoryLimit));
}

bool isSecretKey(const QString &key)
{
    const QString k = key.toLower();
    // Matches anywhere in the lowered key, so "UserPassWord" and "old_pwd" both count.
    return k.contains(QStringLiteral("password")) || k.contains(QStringLiteral("pass"))
        || k.contains(QStringLiteral("pwd"));
}

QString redactedFields(const QMap<QString, QString> &fields)
{
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + (isSecretKey(it.key()) ? QStringLiteral("***") : it.value());
    return parts.join(QLatin1Char('&'));
}

QStringList recent()
{
    return history();
}

void clear()
{
    history().clear();
}

} // namespace DebugLog
