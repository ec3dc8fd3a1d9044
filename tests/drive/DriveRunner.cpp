// Runs one driver script through the real application: starts a fresh corvane-service on a
// free port with a fresh data folder, gives the application a fresh storage folder, points
// every service address at that service, and runs the application with CORVANE_DRIVE. Its
// status is the application's, or, with --expect-failure TEXT, success only when the run
// failed with a message containing TEXT (for checks of the driver's own error reports).
// With --no-service the addresses point at a free port where nothing answers. With --memory,
// each shot the script takes as memory_before.png, memory_open.png or memory_closed.png is a
// mark: the resident memory of the application and its web engine's processes is read as the
// shot appears and a second later (the script holds still after it), and the figures are
// printed at the end.
//
//   corvane-drive --app PATH --script FILE --out DIR [--today YYYY-MM-DD] [--size WxH]
//                 [--expect-failure TEXT] [--no-service] [--memory]
#include "ReservedPort.h"
#include "ResidentMemory.h"
#include "ServiceProcess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int stop(const QString &message)
{
    std::fprintf(stderr, "corvane-drive: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption appOption(QStringLiteral("app"), QStringLiteral("The application."), QStringLiteral("path"));
    const QCommandLineOption scriptOption(QStringLiteral("script"), QStringLiteral("The driver script."), QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for shots and dumps."), QStringLiteral("dir"));
    const QCommandLineOption todayOption(QStringLiteral("today"), QStringLiteral("The application's date."), QStringLiteral("date"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("The first window size."), QStringLiteral("WxH"));
    const QCommandLineOption failOption(QStringLiteral("expect-failure"), QStringLiteral("The run must fail with this text."), QStringLiteral("text"));
    const QCommandLineOption downOption(QStringLiteral("no-service"), QStringLiteral("Start no service."));
    const QCommandLineOption memoryOption(QStringLiteral("memory"), QStringLiteral("Read the memory at the script's marks."));
    parser.addOptions({appOption, scriptOption, outOption, todayOption, sizeOption, failOption, downOption, memoryOption});
    parser.process(app);
    if (!parser.isSet(appOption) || !parser.isSet(scriptOption) || !parser.isSet(outOption))
        return stop(QStringLiteral("--app, --script and --out are needed"));

    const QString out = parser.value(outOption);
    if (!QDir().mkpath(out))
        return stop(QStringLiteral("cannot make the folder ") + out);
    ServiceProcess service;
    const ReservedPort down; // held for the whole run: nothing answers there
    QUrl base = QUrl(QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()));
    if (!parser.isSet(downOption)) {
        if (!service.start())
            return stop(QStringLiteral("the service did not start: ") + QString::fromUtf8(service.output()));
        base = service.base();
    }
    QTemporaryDir storage;
    if (!storage.isValid())
        return stop(QStringLiteral("no storage folder"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_DRIVE"), QDir(QDir::currentPath()).absoluteFilePath(parser.value(scriptOption)));
    env.insert(QStringLiteral("CORVANE_STORAGE_DIR"), storage.path());
    env.insert(QStringLiteral("CORVANE_IGNORE_USER_SETTINGS"), QStringLiteral("1"));
    env.insert(QStringLiteral("CORVANE_SERVICE_BASE_ADDRESS"), base.toString());
    env.insert(QStringLiteral("CORVANE_ANALYTICS_COLLECTOR"), base.resolved(QUrl(QStringLiteral("/collect"))).toString());
    env.insert(QStringLiteral("CORVANE_PROBE_ADDRESS"), base.toString());
    if (parser.isSet(todayOption))
        env.insert(QStringLiteral("CORVANE_TODAY"), parser.value(todayOption));
    if (parser.isSet(sizeOption))
        env.insert(QStringLiteral("CORVANE_WINDOW_SIZE"), parser.value(sizeOption));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QStringList marks{QStringLiteral("before"), QStringLiteral("open"), QStringLiteral("closed")};
    // Marks of an earlier run in the same folder are not this run's.
    for (const QString &mark : marks)
        QFile::remove(QDir(out).filePath(QStringLiteral("memory_%1.png").arg(mark)));
    QProcess corvane;
    corvane.setProcessEnvironment(env);
    corvane.setWorkingDirectory(out);
    corvane.setProcessChannelMode(QProcess::MergedChannels);
    corvane.start(parser.value(appOption), {});
    if (!corvane.waitForStarted(10000))
        return stop(QStringLiteral("cannot start the application: ") + corvane.errorString());
    QByteArray output;
    // Each mark is read as its shot appears and again a second later, within the script's hold:
    // what the step before started (a close hands memory back and starts a new renderer) has
    // then run its course. The later reading is the figure; the one at the mark is printed too.
    QMap<QString, ResidentMemory::Reading> atMark, settled;
    QMap<QString, QDeadlineTimer> settleAt;
    constexpr int kSettleMs = 1000;
    auto readMarks = [&] {
        for (const QString &mark : marks) {
            if (!atMark.contains(mark)) {
                if (QFileInfo::exists(QDir(out).filePath(QStringLiteral("memory_%1.png").arg(mark)))) {
                    atMark.insert(mark, ResidentMemory::read(corvane.processId()));
                    settleAt.insert(mark, QDeadlineTimer(kSettleMs));
                }
            } else if (!settled.contains(mark) && settleAt.value(mark).hasExpired()) {
                settled.insert(mark, ResidentMemory::read(corvane.processId()));
            }
        }
    };
    constexpr int kRunLimitMs = 240000;
    QDeadlineTimer limit(kRunLimitMs);
    while (corvane.state() != QProcess::NotRunning && !limit.hasExpired()) {
        corvane.waitForReadyRead(parser.isSet(memoryOption) ? 50 : 200);
        if (parser.isSet(memoryOption))
            readMarks();
        const QByteArray chunk = corvane.readAll();
        std::fwrite(chunk.constData(), 1, size_t(chunk.size()), stdout);
        std::fflush(stdout);
        output += chunk;
    }
    if (corvane.state() != QProcess::NotRunning) {
        corvane.kill();
        corvane.waitForFinished(5000);
        return stop(QStringLiteral("the application was still running after %1 ms").arg(kRunLimitMs));
    }
    const QByteArray rest = corvane.readAll();
    std::fwrite(rest.constData(), 1, size_t(rest.size()), stdout);
    output += rest;
    const bool normal = corvane.exitStatus() == QProcess::NormalExit;
    const int status = normal ? corvane.exitCode() : 1;
    if (!normal)
        std::fprintf(stderr, "corvane-drive: the application crashed\n");

    if (parser.isSet(memoryOption)) {
        auto marked = [&](const QMap<QString, ResidentMemory::Reading> &at) {
            return ResidentMemory::Marks{at.value(QStringLiteral("before")), at.value(QStringLiteral("open")),
                                         at.value(QStringLiteral("closed"))};
        };
        const ResidentMemory::Marks read = marked(settled), first = marked(atMark);
        const QStringList lines = ResidentMemory::figureLines(read);
        std::printf("%s: %s\n", qPrintable(QFileInfo(parser.value(scriptOption)).baseName()), qPrintable(lines.first()));
        for (int i = 1; i < lines.size(); ++i)
            std::printf("%s\n", qPrintable(lines.at(i)));
        auto mb = [](double v) { return v < 0 ? QStringLiteral("unread") : QStringLiteral("%1 MB").arg(v, 0, 'f', 0); };
        std::printf("  pages held read at the marks themselves, %d ms earlier: before %s, open %s, closed %s\n", kSettleMs,
                    qPrintable(mb(first.before.heldMb)), qPrintable(mb(first.open.heldMb)),
                    qPrintable(mb(first.closed.heldMb)));
        std::printf("  goals: %s\n", qPrintable(ResidentMemory::goals(read)));
    }

    if (parser.isSet(failOption)) {
        const QString wanted = parser.value(failOption);
        if (normal && status != 0 && QString::fromUtf8(output).contains(wanted))
            return 0;
        return stop(QStringLiteral("expected a failed run saying \"%1\", got status %2").arg(wanted).arg(status));
    }
    if (status != 0)
        std::fprintf(stderr, "corvane-drive: the application ended with status %d\n", status);
    return status;
}
