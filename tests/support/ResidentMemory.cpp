#include "ResidentMemory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

qint64 residentKb(const QString &pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

double ResidentMemory::withWebEngineMb(qint64 pid)
{
    QHash<QString, QStringList> children;
    QHash<QString, QString> names;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (entry.isEmpty() || !entry.at(0).isDigit())
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        names.insert(entry, QString::fromLatin1(stat.mid(open + 1, close - open - 1)));
        children[QString::fromLatin1(stat.mid(close + 2).split(' ').value(1))] << entry;
    }
    const QString root = QString::number(pid);
    qint64 kb = residentKb(root);
    QStringList todo = children.value(root);
    while (!todo.isEmpty()) {
        const QString child = todo.takeFirst();
        if (!names.value(child).startsWith(QLatin1String("QtWebEngine")))
            continue;
        kb += residentKb(child);
        todo << children.value(child);
    }
    return kb / 1024.0;
}
