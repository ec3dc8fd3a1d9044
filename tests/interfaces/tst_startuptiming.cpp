// A timed run of the start-up, printing its figures (no limits are checked). Side by side in
// the same run, each as a new process of this program started the same way: the application
// with a saved login under a key store, from the process start to the first person's forecast
// drawn on the home tab, and a bare window, to its first frame drawn. In this process too: the
// application made again after a first run, and when the web engine started behind the home
// tab is warm. Waits run the event loop until the awaited event.
#include "DailyForecastModule.h"
#include "DailyInterface.h"
#include "ReadingFigures.h"
#include "ShellScene.h"
#include "WebEngineWarmup.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Notes the first paint of a widget.
struct FirstPaint : QObject
{
    bool painted = false;
    explicit FirstPaint(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from starting this program with `mode` to its "ready" line.
qint64 childStart(const char *mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray out;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] { out += child.readAllStandardOutput(); });
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    const bool ready = ReadingFigures::runUntil([&] { return out.contains("ready"); }, 30000);
    const qint64 ms = clock.elapsed();
    child.waitForFinished(30000);
    if (!ready)
        qWarning("%s did not start: %s", mode, out.constData());
    return ready ? ms : -1;
}

using ReadingFigures::median;

} // namespace

class TestStartupTiming : public QObject
{
    Q_OBJECT

private slots:
    void homeAgainstBareWindow()
    {
        constexpr int kW = 540, kH = 960, kRuns = 3;
        ShellScene s;
        QVERIFY(s.start(kW, kH) && s.signUp({ShellFixture::person("maria", "Maria", "Lynn", "Stone", "1985-07-14")}));
        StandIns::install();
        MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::HomeTab, {});
        QVERIFY(s.makeCurrent(0));
        QVERIFY(ReadingFigures::runUntil([] { return GlobalVarContainer::INIT_LOADED; }, 15000));
        WebEngineWarmup::setEnabled(true);

        QList<qint64> bare, home, drawn;
        qint64 warmAt = -1;
        for (int i = 0; i < kRuns; ++i) {
            {
                QElapsedTimer clock;
                clock.start();
                QWidget window;
                window.resize(kW, kH);
                FirstPaint paint(&window);
                window.show();
                QVERIFY(ReadingFigures::runUntil([&] { return paint.painted; }, 15000));
                bare << clock.elapsed();
            }
            // The application again, as after a restart: the saved login signs in and the
            // first person's forecast shows.
            s.main.reset();
            s.stage.reset();
            GlobalVarContainer::Reset();
            s.service.useForClient();
            QElapsedTimer clock;
            clock.start();
            s.stage = std::make_unique<Stage>();
            s.stage->resize(kW, kH);
            s.main = std::make_unique<Main>(s.stage.get());
            s.main->setKeyStore(&s.keys);
            s.stage->show();
            QVERIFY2(ReadingFigures::runUntil([] { return GlobalVarContainer::INIT_LOADED; }, 15000),
                     "no forecast after the restart (saved login not used?)");
            home << clock.elapsed();
            FirstPaint paint(s.stage->viewport());
            s.stage->viewport()->update();
            QVERIFY(ReadingFigures::runUntil([&] { return paint.painted; }, 15000));
            drawn << clock.elapsed();
            if (i == 0) {
                QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }, 30000));
                warmAt = clock.elapsed();
            }
            qInfo("start %d: bare window drawn %lld ms; forecast shown %lld ms, drawn %lld ms", i + 1, bare.last(),
                  home.last(), drawn.last());
        }
        // New processes, started the same way.
        QByteArray key;
        s.keys.readKey([&](KeyStore::ReadStatus, const QByteArray &k, const QString &) { key = k; });
        QVERIFY(ReadingFigures::runUntil([&] { return !key.isEmpty(); }, 5000));
        qputenv("CORVANE_TIMING_KEY", key.toHex());
        qputenv("CORVANE_STORAGE_DIR", s.storage.path().toUtf8());
        QList<qint64> bareProcess, appProcess, appNoWarmup;
        for (int i = 0; i < kRuns; ++i) {
            bareProcess << childStart("--bare");
            appProcess << childStart("--app");
            appNoWarmup << childStart("--app-without-warmup");
        }
        const qint64 bp = median(bareProcess), ap = median(appProcess);
        qInfo("  the same start without the web engine started behind the home tab: %lld ms", median(appNoWarmup));
        qInfo("start-up to home, new processes (median of %d): %lld ms, bare window %lld ms, ratio %.2f "
              "(goal: within 4 x: %s)", kRuns, ap, bp, double(ap) / double(qMax<qint64>(1, bp)),
              ap > 0 && ap <= 4 * bp ? "met" : "missed");
        const qint64 b = median(bare), d = median(drawn);
        qInfo("in this process, made again (median of %d): forecast drawn %lld ms, bare window %lld ms; web engine "
              "warm %lld ms after the first start began", kRuns, d, b, warmAt);
    }
};

// The child runs: a bare window, or the application with the saved login of the parent's first
// run (its storage folder and its key); each prints "ready" once drawn.
int runChild(const QByteArray &mode, int argc, char **argv)
{
    if (mode == "--bare") {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(540, 960);
        FirstPaint paint(&window);
        window.show();
        ReadingFigures::runUntil([&] { return paint.painted; }, 15000);
        std::printf("ready\n");
        std::fflush(stdout);
        return 0;
    }
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    WebEngineWarmup::setEnabled(mode == "--app");
    MemoryKeyStore keys;
    keys.writeKey(QByteArray::fromHex(qgetenv("CORVANE_TIMING_KEY")), [](bool, const QString &) {});
    Stage stage;
    stage.resize(540, 960);
    Main main(&stage);
    main.setKeyStore(&keys);
    stage.show();
    if (!ReadingFigures::runUntil([] { return GlobalVarContainer::INIT_LOADED; }, 15000)) {
        std::fprintf(stderr, "no forecast: %s\n", qPrintable(DebugLog::recent().join(QLatin1Char('\n'))));
        return 1;
    }
    FirstPaint paint(stage.viewport());
    stage.viewport()->update();
    ReadingFigures::runUntil([&] { return paint.painted; }, 15000);
    std::printf("ready\n");
    std::fflush(stdout);
    std::_Exit(0); // the figure is taken; the engine's shutdown is not part of it
}

int main(int argc, char **argv)
{
    if (argc > 1 && (QByteArray(argv[1]).startsWith("--app") || QByteArray(argv[1]) == "--bare"))
        return runChild(argv[1], 1, argv);
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestStartupTiming test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startuptiming.moc"
