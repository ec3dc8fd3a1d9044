#include "ResidentMemory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

// The kB of the line `key` ("VmRSS:") of /proc/PID/`file`.
qint64 procKb(const QString &pid, const char *file, const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Process `pid` and the web engine's processes below it.
QStringList withWebEngine(qint64 pid)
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
    QStringList all{root};
    QStringList todo = children.value(root);
    while (!todo.isEmpty()) {
        const QString child = todo.takeFirst();
        if (!names.value(child).startsWith(QLatin1String("QtWebEngine")))
            continue;
        all << child;
        todo << children.value(child);
    }
    return all;
}

double sumMb(qint64 pid, const char *file, const QByteArray &key)
{
    qint64 kb = 0;
    for (const QString &p : withWebEngine(pid))
        kb += procKb(p, file, key);
    return kb / 1024.0;
}

} // namespace

double ResidentMemory::withWebEngineMb(qint64 pid)
{
    return sumMb(pid, "status", QByteArrayLiteral("VmRSS:"));
}

double ResidentMemory::withWebEngineProportionalMb(qint64 pid)
{
    return sumMb(pid, "smaps_rollup", QByteArrayLiteral("Pss:"));
}
