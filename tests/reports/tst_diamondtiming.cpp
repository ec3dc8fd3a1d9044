// A timed run of the diamond report and the chart calculator that prints its figures (no
// assertion on time): the first build from the tap to the loaded document, against a floor
// taken in the same run (the same two requests back to back, the two charts built afresh, drawn
// and encoded on the picture workers, a warm engine's load of the same document); a cached
// opening; the memory with the report open and closed; the calculator from its creation to its
// loaded table. The web engine is started ahead, as the application does. Three times each; medians.
#include "AppPaths.h"
#include "BuildTimeline.h"
#include "DiamondScreenRun.h"
#include "ImageSaver.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"
#include "PhpUtilityEvent.h"
#include "XmlReading.h"

#include <QElapsedTimer>

namespace {

constexpr int kRuns = 3;

// Milliseconds until `view` reports a loaded page after `start` was called; the wait runs the
// event loop as the application does.
qint64 timeToLoaded(const std::function<WebView *()> &start)
{
    QElapsedTimer t;
    t.start();
    qint64 loadedAt = -1;
    QObject listener;
    WebView *view = start();
    view->addEventListener(WebView::COMPLETE, &listener, [&](Event &) { loadedAt = t.elapsed(); });
    SceneInput::waitFor([&] { return loadedAt >= 0; }, DiamondScreenRun::kBuildTimeout);
    return loadedAt;
}

} // namespace

class TestDiamondTiming : public QObject
{
    Q_OBJECT
private slots:
    void figures()
    {
        DiamondScreenRun run;
        // The relay waits for no turn of this thread's event loop: the application meets the
        // service as its users do, with the requests still recorded for the floor.
        run.proxy.relayOnOwnThread();
        QVERIFY2(run.start(), run.service.output().constData());
        run.hideStartUpLayers();
        DiamondScreenRun::person("John", "Paul", "Smith", "07/14/1985");

        WebEngineWarmup::setEnabled(true);
        WebEngineWarmup::start(run.stage->viewport());
        QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));
        // The table the two charts are built from.
        QFile file(AppPaths::applicationFile(DiamondTable::FilePath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        XmlReading::parse(QString::fromUtf8(file.readAll()), doc);
        const QList<DiamondRecord> records = DiamondTable::Read(doc);
        QList<qint64> firsts, cacheds, calculators;
        QList<RecordingProxy::Request> requests;
        ResidentMemory::Reading before, open, closed;
        for (int i = 0; i < kRuns; ++i) {
            QFile::remove(run.cachedPath());
            run.proxy.clear();
            if (i == 0)
                before = ReadingFigures::memory();
            // Every opening starts from a still stage, its last change drawn frames ago, as a
            // person's tap after looking at the screen finds it (one within a frame of the close
            // before it would have its first drawing put off).
            QVERIFY(SceneInput::waitFrames(run.stage.get(), 2));
            const qint64 first = timeToLoaded([&] { return run.open()->htmlLoader(); });
            QVERIFY(first >= 0);
            QVERIFY(run.waitBuilt());
            QVERIFY(QFile::exists(run.cachedPath()));
            if (i == 0) {
                requests = run.proxy.requests();
                open = ReadingFigures::memory();
            }
            QPointer<WebView> view = run.screen->htmlLoader();
            QVERIFY(run.tapClose());
            QVERIFY(ReadingFigures::runUntil([&] { return view.isNull(); }));
            if (i == 0)
                closed = ReadingFigures::memoryAfterClose();
            firsts << first;
        }
        QList<qint64> services, draws, warms;
        for (int i = 0; i < kRuns; ++i) {
            services << ReadingFigures::serviceBackToBack(run.service, requests);
            // Two charts built afresh, drawn and encoded, as every build does: a chart drawn a
            // second time reuses what its first drawing kept and would leave out work.
            std::vector<std::unique_ptr<DiamondChart>> charts;
            draws << ReadingFigures::picturesOnPool(2, [&](int n) {
                charts.push_back(std::make_unique<DiamondChart>());
                charts.back()->LoadDiamond(records, n + 1);
                return charts.back().get();
            });
            warms << ReadingFigures::warmLoad(run.stage.get(), run.cachedPath(), true);
        }
        const qint64 service = BuildTimeline::median(services), draw = BuildTimeline::median(draws),
                     warm = BuildTimeline::median(warms);
        for (int i = 0; i < kRuns; ++i) {
            const qint64 cached = timeToLoaded([&] { return run.open()->htmlLoader(); });
            QVERIFY(cached >= 0);
            QVERIFY(run.tapClose());
            cacheds << cached;
        }

        // The calculator as the main interface places it: made, then put on the root.
        for (int i = 0; i < kRuns; ++i) {
            QPointer<ChartCalculatorModule> calc;
            const qint64 calculator = timeToLoaded([&] {
                calc = new ChartCalculatorModule;
                run.main->addChild(calc);
                return calc->htmlLoader();
            });
            QVERIFY(calculator >= 0);
            calc->CloseWebview();
            run.main->RemoveMe(calc);
            calculators << calculator;
        }
        const qint64 first = BuildTimeline::median(firsts), cached = BuildTimeline::median(cacheds),
                     calculator = BuildTimeline::median(calculators);

        auto verdict = [](double ms, double limit) { return ms <= limit ? "within" : "over"; };
        qInfo("diamond first builds %lld, %lld, %lld ms; floor: %d requests back to back %lld ms + two charts built, "
              "drawn and encoded on the workers %lld ms + warm load %lld ms",
              firsts.at(0), firsts.at(1), firsts.at(2), int(requests.size()), service, draw, warm);
        ReadingFigures::Line line;
        line.reading = QStringLiteral("diamond");
        line.first = first;
        line.floor = service + draw + warm;
        line.cached = cached;
        line.memoryBefore = before;
        line.memoryOpen = open;
        line.memoryClosed = closed;
        ReadingFigures::print(line);
        qInfo().noquote() << QStringLiteral("chart calculator (median of %1): %2 ms (budget 400 ms, %3)")
                                 .arg(kRuns).arg(calculator).arg(verdict(calculator, 400));
        run.stop();
    }
};

READING_SCREEN_TEST_MAIN(TestDiamondTiming)
#include "tst_diamondtiming.moc"
