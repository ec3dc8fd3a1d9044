// The debug log. Lines go to stderr (qDebug) and to a short in-memory history that tests read.
// Nothing here ever writes a password: field sets are logged through redactedFields().
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace DebugLog {

void write(const QString &line);

// "key=value&..." with the value of every key that names a password replaced by "***".
QString redactedFields(const QMap<QString, QString> &fields);
bool isSecretKey(const QString &key);

// The most recent lines (at most a few thousand), oldest first; clear() empties it.
QStringList recent();
void clear();

} // namespace DebugLog
