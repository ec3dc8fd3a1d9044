// Pictures of the personality profile screen for people to look at: the loading cover in the
// middle of a build and the finished document, at phone (1080 x 1920) and desktop (1280 x 800)
// sizes, written to build/gallery/profile/.
#include "CoverRecorder.h"
#include "ProfileScreenRun.h"

#include <QDir>

class TestProfileGallery : public QObject
{
    Q_OBJECT

private slots:
    void coverAndDocument_data();
    void coverAndDocument();
};

void TestProfileGallery::coverAndDocument_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("phone") << 1080 << 1920;
    QTest::newRow("desktop") << 1280 << 800;
}

void TestProfileGallery::coverAndDocument()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const QString out = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath()) + "/gallery/profile";
    QVERIFY(QDir().mkpath(out));
    ProfileScreenRun run;
    QVERIFY2(run.start(w, h), run.service.output().constData());
    QTRY_COMPARE(GlobalVarContainer::ScreenW, double(w));
    ProfileScreenRun::person("Annabelle", "Marie", "Featherstonehaugh", "10/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    ProfileModule *screen = run.open();
    const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
    QTest::qWait(50);
    QVERIFY(run.stage->grab().save(out + "/cover_start_" + size + ".png")); // the note alone
    // The note and the first pictures' progress.
    QVERIFY(QTest::qWaitFor([&] { return cover.count("list") >= 1; }, ProfileScreenRun::kBuildTimeout));
    QTest::qWait(50);
    QVERIFY(run.stage->grab().save(out + "/cover_pictures_" + size + ".png"));
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), screen).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return cover.count("reply") >= 10; }, ProfileScreenRun::kBuildTimeout));
    QVERIFY(run.stage->grab().save(out + "/cover_readings_" + size + ".png"));
    QVERIFY(run.waitBuilt());
    QTest::qWait(1500); // let the engine paint the document
    QVERIFY(run.stage->grab().save(out + "/document_" + size + ".png"));
    // Further down the document: the name charts, then the core numbers and their pictures.
    QWidget *surface = screen->htmlLoader()->view()->focusProxy();
    QVERIFY(surface);
    screen->htmlLoader()->view()->setFocus();
    const int pages[] = {3, 1, 2, 2, 3};
    int shot = 0;
    for (int n : pages) {
        for (int i = 0; i < n; ++i)
            QTest::keyClick(surface, Qt::Key_PageDown);
        QTest::qWait(900);
        QVERIFY(run.stage->grab().save(out + QStringLiteral("/document_part%1_").arg(++shot) + size + ".png"));
    }
    // The message of a build that cannot reach the service.
    QVERIFY(run.tapClose());
    ServiceChannel::Policy quick;
    quick.retryDelaysMs = {100};
    quick.transferTimeoutMs = 1000;
    PhpUtility::setPolicy(quick);
    run.service.stop();
    ProfileScreenRun::person("Annabelle", "Marie", "Featherstonehaugh", "10/29/1970", "58");
    run.open();
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == ProfileModule::SERVICE_UNREACHABLE; }, 20000));
    QVERIFY(run.stage->grab().save(out + "/cover_unreachable_" + size + ".png"));
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), run.screen).isEmpty());
    PhpUtility::setPolicy(ServiceChannel::Policy());
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileGallery)
#include "tst_profilegallery.moc"
