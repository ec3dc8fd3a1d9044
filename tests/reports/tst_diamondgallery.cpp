// Pictures of the diamond report and the chart calculator for people to look at: the cover at
// the start and while the readings load, the document at its top and at both diamonds, the
// cover of a missing table, and the calculator, at phone (1080 x 1920) and desktop (1280 x 800)
// sizes, written to build/gallery/diamond/.
#include "CoverRecorder.h"
#include "DiamondScreenRun.h"
#include "ScreenWaits.h"
#include "AppPaths.h"

#include <QDir>

class TestDiamondGallery : public QObject
{
    Q_OBJECT
private slots:
    void screens_data();
    void screens();
};

void TestDiamondGallery::screens_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("phone") << 1080 << 1920;
    QTest::newRow("desktop") << 1280 << 800;
}

void TestDiamondGallery::screens()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const QString out = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath()) + "/gallery/diamond";
    QVERIFY(QDir().mkpath(out));
    const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
    DiamondScreenRun run;
    QVERIFY2(run.start(w, h), run.service.output().constData());
    QTRY_COMPARE(GlobalVarContainer::ScreenW, double(w));
    DiamondScreenRun::person("Annabelle", "Marie", "Featherstonehaugh", "10/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    DiamondModule *screen = run.open();
    QVERIFY(run.stage->grab().save(out + "/cover_start_" + size + ".png"));
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), screen).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return cover.count("reply") >= 1; }, DiamondScreenRun::kBuildTimeout));
    QVERIFY(run.stage->grab().save(out + "/cover_challenges_" + size + ".png"));
    QVERIFY(run.waitBuilt());
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), screen->htmlLoader()));
    QVERIFY(run.stage->grab().save(out + "/document_" + size + ".png"));
    for (int shot = 1; shot <= 4; ++shot) {
        QVERIFY(ScreenWaits::pageDown(run.stage.get(), screen->htmlLoader(), shot == 1 ? 1 : 2));
        QVERIFY(run.stage->grab().save(out + QStringLiteral("/document_part%1_").arg(shot) + size + ".png"));
    }
    QVERIFY(run.tapClose());

    // The cover of a missing table, with its way out.
    const QString appDir = run.home.filePath("app");
    QDir().mkpath(appDir + "/" + AppPaths::dataPath("xml"));
    const QByteArray realApp = qgetenv("CORVANE_APP_DIR");
    qputenv("CORVANE_LAYOUT_DIR", (realApp + "/layout"));
    qputenv("CORVANE_APP_DIR", appDir.toUtf8());
    DiamondScreenRun::person("Annabelle", "Marie", "Featherstonehaugh", "10/29/1970", "58");
    run.open();
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == DiamondModule::TABLE_MISSING; }, 20000));
    QVERIFY(run.stage->grab().save(out + "/cover_table_missing_" + size + ".png"));
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), run.screen).isEmpty());
    QVERIFY(run.tapClose());
    qputenv("CORVANE_APP_DIR", realApp);
    qunsetenv("CORVANE_LAYOUT_DIR");

    // The chart calculator on the same stage.
    auto *calc = new ChartCalculatorModule;
    run.main->addChild(calc);
    QVERIFY(QTest::qWaitFor([&] { return DiamondScreenRun::pageText(calc->htmlLoader()).contains("Corenerstone:"); }, 20000));
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), calc->htmlLoader()));
    QVERIFY(run.stage->grab().save(out + "/calculator_" + size + ".png"));
    QVERIFY(ScreenWaits::pageDown(run.stage.get(), calc->htmlLoader(), 2));
    QVERIFY(run.stage->grab().save(out + "/calculator_part1_" + size + ".png"));
    QVERIFY(ScreenWaits::pageDown(run.stage.get(), calc->htmlLoader(), 3));
    QVERIFY(run.stage->grab().save(out + "/calculator_part2_" + size + ".png"));
    calc->CloseWebview();
    run.main->RemoveMe(calc);
    run.stop();
}

READING_SCREEN_TEST_MAIN(TestDiamondGallery)
#include "tst_diamondgallery.moc"
