// A timed run of the diamond report and the chart calculator that prints its figures against
// their budgets (no assertion on time): the first build from the tap to the loaded document,
// against the service's two answers and the charts' drawing and encoding; a cached opening;
// the calculator from its creation to its loaded table. Each is taken three times; medians.
#include "AppPaths.h"
#include "BuildTimeline.h"
#include "DiamondScreenRun.h"
#include "ImageSaver.h"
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
        QVERIFY2(run.start(), run.service.output().constData());
        DiamondScreenRun::person("John", "Paul", "Smith", "07/14/1985");

        // The service alone: the two requests one after the other.
        QElapsedTimer t;
        t.start();
        int replies = 0;
        QObject listener;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &listener, [&](Event &) {
            if (++replies == 1)
                PhpUtility::GetChallenges();
        });
        PhpUtility::GetChapters();
        QVERIFY(SceneInput::waitFor([&] { return replies == 2; }, 20000));
        const qint64 service = t.elapsed();
        PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &listener);

        // Drawing and encoding the two charts.
        QFile file(AppPaths::applicationFile(DiamondTable::FilePath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        XmlReading::parse(QString::fromUtf8(file.readAll()), doc);
        const QList<DiamondRecord> records = DiamondTable::Read(doc);
        t.restart();
        for (int n : {1, 2}) {
            DiamondChart chart;
            chart.LoadDiamond(records, n);
            QVERIFY(!ImageSaver::encodeJpeg(ImageSaver::drawPicture(&chart)).isEmpty());
        }
        const qint64 draw = t.elapsed();

        QList<qint64> firsts, cacheds, calculators;
        for (int i = 0; i < kRuns; ++i) {
            QFile::remove(run.cachedPath());
            const qint64 first = timeToLoaded([&] { return run.open()->htmlLoader(); });
            QVERIFY(first >= 0);
            QVERIFY(run.waitBuilt());
            QVERIFY(QFile::exists(run.cachedPath()));
            QVERIFY(run.tapClose());
            firsts << first;
        }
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

        const double budget = 1.25 * double(service + draw) + 300;
        auto verdict = [](double ms, double limit) { return ms <= limit ? "within" : "over"; };
        qInfo().noquote() << QStringLiteral("diamond first build, tap to document loaded (median of %1): %2 ms "
                                            "(service %3 ms, draw and encode %4 ms; budget %5 ms, %6)")
                                 .arg(kRuns).arg(first).arg(service).arg(draw).arg(budget, 0, 'f', 0)
                                 .arg(verdict(first, budget));
        qInfo().noquote() << QStringLiteral("diamond cached opening (median of %1): %2 ms (budget 500 ms, %3)")
                                 .arg(kRuns).arg(cached).arg(verdict(cached, 500));
        qInfo().noquote() << QStringLiteral("chart calculator (median of %1): %2 ms (budget 400 ms, %3)")
                                 .arg(kRuns).arg(calculator).arg(verdict(calculator, 400));
        run.stop();
    }
};

READING_SCREEN_TEST_MAIN(TestDiamondTiming)
#include "tst_diamondtiming.moc"
