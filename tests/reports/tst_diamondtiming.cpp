// A timed run of the diamond report and the chart calculator that prints its figures against
// their budgets (no assertion on time): the first build from the tap to the loaded document,
// split into the service's two answers and the charts' drawing and encoding; a cached opening;
// the calculator from its creation to its loaded table.
#include "AppPaths.h"
#include "DiamondScreenRun.h"
#include "ImageSaver.h"
#include "PhpUtilityEvent.h"
#include "XmlReading.h"

#include <QElapsedTimer>

namespace {

// Milliseconds until `view` reports a loaded page after `start` was called.
qint64 timeToLoaded(const std::function<WebView *()> &start)
{
    QElapsedTimer t;
    t.start();
    bool loaded = false;
    QObject listener;
    WebView *view = start();
    view->addEventListener(WebView::COMPLETE, &listener, [&](Event &) { loaded = true; });
    QTest::qWaitFor([&] { return loaded; }, DiamondScreenRun::kBuildTimeout);
    return loaded ? t.elapsed() : -1;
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
        QVERIFY(QTest::qWaitFor([&] { return replies == 2; }, 20000));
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

        const qint64 first = timeToLoaded([&] { return run.open()->htmlLoader(); });
        QVERIFY(first >= 0);
        QVERIFY(run.waitBuilt());
        QVERIFY(run.tapClose());
        const qint64 cached = timeToLoaded([&] { return run.open()->htmlLoader(); });
        QVERIFY(cached >= 0);
        QVERIFY(run.tapClose());

        // The calculator as the main interface places it: made, then put on the root.
        QPointer<ChartCalculatorModule> calc;
        const qint64 calculator = timeToLoaded([&] {
            calc = new ChartCalculatorModule;
            run.main->addChild(calc);
            return calc->htmlLoader();
        });
        QVERIFY(calculator >= 0);
        calc->CloseWebview();
        run.main->RemoveMe(calc);

        const double budget = 1.25 * double(service + draw) + 300;
        qInfo().noquote() << QStringLiteral("diamond first build: %1 ms (service %2 ms, draw and encode %3 ms; budget %4 ms)")
                                 .arg(first).arg(service).arg(draw).arg(budget, 0, 'f', 0);
        qInfo().noquote() << QStringLiteral("diamond cached opening: %1 ms (budget 500 ms)").arg(cached);
        qInfo().noquote() << QStringLiteral("chart calculator: %1 ms (budget 400 ms)").arg(calculator);
        run.stop();
    }
};

READING_SCREEN_TEST_MAIN(TestDiamondTiming)
#include "tst_diamondtiming.moc"
