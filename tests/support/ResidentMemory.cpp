#include "ResidentMemory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr quint64 kPresent = quint64(1) << 63;
constexpr quint64 kFrameMask = (quint64(1) << 55) - 1;

QByteArray readProc(const QString &pid, const char *file)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The kB of the line `key` ("VmRSS:") of /proc/PID/status.
qint64 statusKb(const QString &pid, const QByteArray &key)
{
    for (const QByteArray &line : readProc(pid, "status").split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The engine process's type from its command line: "renderer", "zygote", "utility:network"...
QString engineKind(const QString &pid)
{
    QString type, sub;
    // The engine rewrites its command line as one text, so it is split at blanks too.
    QByteArray cmdline = readProc(pid, "cmdline");
    cmdline.replace('\0', ' ');
    for (const QByteArray &arg : cmdline.split(' ')) {
        if (arg.startsWith("--type="))
            type = QString::fromLatin1(arg.mid(7));
        else if (arg.startsWith("--utility-sub-type="))
            sub = QString::fromLatin1(arg.mid(19)).section(QLatin1Char('.'), 0, 0);
    }
    if (type.isEmpty())
        type = QStringLiteral("engine");
    return sub.isEmpty() ? type : type + QLatin1Char(':') + sub;
}

// The parent of process `pid`, from /proc/PID/stat.
QString parentOf(const QString &pid)
{
    const QByteArray stat = readProc(pid, "stat");
    const int close = stat.lastIndexOf(')');
    return close < 0 ? QString() : QString::fromLatin1(stat.mid(close + 2).split(' ').value(1));
}

// Process `pid` and the web engine's processes below it.
QStringList withWebEngine(qint64 pid)
{
    QHash<QString, QStringList> children;
    QHash<QString, QString> names;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (entry.isEmpty() || !entry.at(0).isDigit())
            continue;
        const QByteArray stat = readProc(entry, "stat");
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        names.insert(entry, QString::fromLatin1(stat.mid(open + 1, close - open - 1)));
        children[QString::fromLatin1(stat.mid(close + 2).split(' ').value(1))] << entry;
    }
    const QString root = QString::number(pid);
    if (!names.contains(root))
        return {};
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

// Appends the page frames resident in `pid` to `frames`: the mappings with resident pages (from
// smaps) looked up in its pagemap. False when the frames cannot be read (no privilege: the
// kernel then gives every frame as 0); a process that ended meanwhile adds nothing.
bool addFrames(const QString &pid, std::vector<quint64> &frames)
{
    const int fd = ::open(QStringLiteral("/proc/%1/pagemap").arg(pid).toLocal8Bit().constData(), O_RDONLY);
    if (fd < 0)
        return true; // the process ended: it holds nothing
    const long pageSize = sysconf(_SC_PAGESIZE);
    bool sawFrame = false, sawPresent = false;
    quint64 start = 0, end = 0;
    std::vector<quint64> entries;
    for (const QByteArray &line : readProc(pid, "smaps").split('\n')) {
        // A mapping's first line is "start-end perms ...", its fields are "Name: value kB".
        const QByteArray first = line.left(line.indexOf(' '));
        if (!first.isEmpty() && !first.endsWith(':')) {
            const int dash = first.indexOf('-');
            bool okStart = false, okEnd = false;
            start = first.left(dash).toULongLong(&okStart, 16);
            end = first.mid(dash + 1).toULongLong(&okEnd, 16);
            if (dash < 0 || !okStart || !okEnd)
                start = end = 0;
            continue;
        }
        if (!line.startsWith("Rss:") || end <= start)
            continue;
        if (line.mid(4).trimmed().split(' ').value(0).toLongLong() == 0)
            continue;
        // Read the mapping's entries in slices, so a large, sparsely used reservation costs
        // memory in proportion to one slice.
        constexpr quint64 kSlice = 65536;
        for (quint64 page = start / pageSize; page < end / pageSize; page += kSlice) {
            const quint64 count = qMin(kSlice, end / pageSize - page);
            entries.resize(count);
            const ssize_t got = pread(fd, entries.data(), count * sizeof(quint64), off_t(page * sizeof(quint64)));
            if (got <= 0)
                break;
            for (size_t i = 0; i < size_t(got) / sizeof(quint64); ++i) {
                if (!(entries[i] & kPresent))
                    continue;
                sawPresent = true;
                if (const quint64 frame = entries[i] & kFrameMask) {
                    sawFrame = true;
                    frames.push_back(frame);
                }
            }
        }
        start = end = 0;
    }
    ::close(fd);
    return sawFrame || !sawPresent;
}

} // namespace

ResidentMemory::Reading ResidentMemory::read(qint64 pid)
{
    Reading reading;
    const QStringList pids = withWebEngine(pid);
    QHash<QString, QString> kinds;
    for (const QString &p : pids) {
        Process process;
        process.pid = p.toLongLong();
        process.kind = p == pids.first() ? QStringLiteral("application") : engineKind(p);
        // A renderer forked by the zygote may still carry the zygote's command line.
        if (process.kind == QLatin1String("zygote") && kinds.value(parentOf(p)) == QLatin1String("zygote"))
            process.kind = QStringLiteral("renderer");
        kinds.insert(p, process.kind);
        process.rssMb = statusKb(p, QByteArrayLiteral("VmRSS:")) / 1024.0;
        if (process.rssMb <= 0 && !reading.processes.isEmpty())
            continue; // ended since the list was made
        reading.summedRssMb += process.rssMb;
        reading.processes << process;
    }
    if (pids.isEmpty())
        return reading;
    // The frames are collected in one vector reserved at once (room for every resident page
    // and some growth) and counted after sorting, so that a process reading itself changes
    // its own heap as little as can be.
    const double pageSize = double(sysconf(_SC_PAGESIZE));
    std::vector<quint64> frames;
    frames.reserve(size_t(reading.summedRssMb * 1.25 * 1024.0 * 1024.0 / pageSize) + 4096);
    bool framesRead = true;
    for (const QString &p : pids)
        framesRead = addFrames(p, frames) && framesRead;
    if (framesRead) {
        std::sort(frames.begin(), frames.end());
        const auto distinct = std::unique(frames.begin(), frames.end()) - frames.begin();
        reading.heldMb = double(distinct) * pageSize / (1024.0 * 1024.0);
    }
    return reading;
}

QString ResidentMemory::describe(const Reading &reading)
{
    QStringList parts;
    for (const Process &p : reading.processes)
        parts << QStringLiteral("%1 %2").arg(p.kind).arg(p.rssMb, 0, 'f', 0);
    return parts.join(QStringLiteral(", "));
}

QStringList ResidentMemory::figureLines(const Marks &marks)
{
    auto mb = [](double v) { return v < 0 ? QStringLiteral("unread") : QStringLiteral("%1 MB").arg(v, 0, 'f', 0); };
    return {
        QStringLiteral("memory open %1, closed %2 (pages held by the application and its web engine together, "
                       "each page counted once; before opening %3)")
            .arg(mb(marks.open.heldMb), mb(marks.closed.heldMb), mb(marks.before.heldMb)),
        QStringLiteral("  resident sets summed (a shared page counted once per process): before %1, open %2, closed %3")
            .arg(mb(marks.before.summedRssMb), mb(marks.open.summedRssMb), mb(marks.closed.summedRssMb)),
        QStringLiteral("  processes, MB resident: before: %1; open: %2; closed: %3")
            .arg(describe(marks.before), describe(marks.open), describe(marks.closed)),
    };
}

QString ResidentMemory::goals(const Marks &marks)
{
    if (marks.open.heldMb < 0 || marks.closed.heldMb < 0 || marks.before.heldMb < 0)
        return QStringLiteral("memory goals not read (page frames need root)");
    return QStringLiteral("open at most 300 MB: %1; closed within 20 MB of the %2 MB before opening: %3")
        .arg(marks.open.heldMb <= 300 ? "met" : "missed")
        .arg(marks.before.heldMb, 0, 'f', 0)
        .arg(marks.closed.heldMb <= marks.before.heldMb + 20 ? "met" : "missed");
}
