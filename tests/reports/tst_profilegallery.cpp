// Pictures of the personality profile screen for people to look at: the loading cover in the
// middle of a build and the finished document, at phone (1080 x 1920) and desktop (1280 x 800)
// sizes, written to build/gallery/profile/.
#include "CoverRecorder.h"
#include "ProfileScreenRun.h"
#include "ScreenWaits.h"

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
    const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
    // The cover at the picture list's completion (the note and the first pictures' progress)
    // and at the tenth reply, taken within those completions.
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    QStringList saved, outside;
    cover.then = [&](const QString &what) {
        const char *name = what == QLatin1String("list") && cover.count(what) == 1    ? "/cover_pictures_"
                           : what == QLatin1String("reply") && cover.count(what) == 10 ? "/cover_readings_"
                                                                                       : nullptr;
        if (!name)
            return;
        if (run.stage->grab().save(out + name + size + ".png"))
            saved << name;
        outside << ScenePath::partsOutsideStage(run.stage.get(), run.screen);
    };
    ProfileModule *screen = run.open();
    QVERIFY(run.stage->grab().save(out + "/cover_start_" + size + ".png")); // the note alone
    QVERIFY(run.waitBuilt());
    QCOMPARE(saved, QStringList({"/cover_pictures_", "/cover_readings_"}));
    QCOMPARE(outside, QStringList());
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), screen->htmlLoader()));
    QVERIFY(run.stage->grab().save(out + "/document_" + size + ".png"));
    // Further down the document: the name charts, then the core numbers and their pictures.
    const int pages[] = {3, 1, 2, 2, 3};
    int shot = 0;
    for (int n : pages) {
        QVERIFY(ScreenWaits::pageDown(run.stage.get(), screen->htmlLoader(), n));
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
