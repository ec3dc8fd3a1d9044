// A timed run of the personality profile, printing its figures (no limits are checked): three
// first builds from the opening to the document loaded, split into the service's answers, the
// pictures, the write and the load (the cover's one-second fade follows and is printed apart);
// then, in the same run, the floor: the same requests sent back to back, the fifteen pieces
// built afresh, drawn and encoded on the picture workers, and a warm engine's load of the same
// document; the cached openings; and the memory of the application and its web engine with the reading open
// and after it closed. The web engine is started ahead, as the application does once its home
// tab shows, so the first build is compared with the second.
#include "BuildTimeline.h"
#include "ImageSaver.h"
#include "ProfilePieces.h"
#include "ProfileScreenRun.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"

#include <QElapsedTimer>

class TestProfileTiming : public QObject
{
    Q_OBJECT

private slots:
    void firstBuildAndCachedOpening();
};

void TestProfileTiming::firstBuildAndCachedOpening()
{
    constexpr int kRuns = 3;
    ProfileScreenRun run;
    // The relay waits for no turn of this thread's event loop: the application meets the
    // service as its users do, with the requests still recorded for the floor.
    run.proxy.relayOnOwnThread();
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    run.hideStartUpLayers();
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(run.stage->viewport());
    QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));

    QList<qint64> loaded, gone, service, pictures, writeToLoad, load;
    QList<RecordingProxy::Request> requests;
    ResidentMemory::Reading before, open, closed;
    for (int i = 0; i < kRuns; ++i) {
        QFile::remove(run.cachedPath());
        run.proxy.clear();
        if (i == 0)
            before = ReadingFigures::memory();
        // Every opening starts from a still stage, its last change drawn frames ago, as a
        // person's tap after looking at the screen finds it: one made within a frame of the
        // close before it would have its first drawing put off to that frame's end, and the
        // first build, made after a pause, would be compared with a build spared that drawing.
        QVERIFY(SceneInput::waitFrames(run.stage.get(), 2));
        BuildTimeline t(run.proxy);
        ProfileModule *screen = run.open();
        t.follow(screen->htmlLoader());
        QVERIFY(run.waitBuilt());
        QVERIFY(t.loaded > 0 && QFile::exists(run.cachedPath()));
        QVERIFY(t.replies > 30); // the core and every reading
        loaded << t.loaded;
        gone << t.now();
        service << t.serviceMs;
        pictures << t.lastSave - t.list;
        writeToLoad << t.loadStart - t.lastReply;
        load << t.loaded - t.loadStart;
        qInfo("first build %d: document loaded %lld ms, cover gone %lld ms; service %lld ms (%d answers), "
              "pictures %lld ms, last answer to load start %lld ms, load %lld ms; marks: first request %lld, "
              "list %lld, last picture %lld, last answer %lld",
              i + 1, t.loaded, t.now(), t.serviceMs, t.replies, t.lastSave - t.list, t.loadStart - t.lastReply,
              t.loaded - t.loadStart, t.firstRequest, t.list, t.lastSave, t.lastReply);
        if (i == 0) {
            requests = run.proxy.requests();
            open = ReadingFigures::memory();
        }
        QPointer<WebView> view = screen->htmlLoader();
        QVERIFY(run.tapClose());
        QVERIFY(ReadingFigures::runUntil([&] { return view.isNull(); }));
        if (i == 0)
            closed = ReadingFigures::memoryAfterClose();
    }

    // The floor, in this run: the same requests back to back, the pieces on the workers and a
    // warm engine's load of the document just written.
    QList<qint64> backToBack, draws, warm;
    const QStringList names = ProfilePieces::Names();
    QCOMPARE(int(names.size()), 15);
    for (int i = 0; i < kRuns; ++i) {
        backToBack << ReadingFigures::serviceBackToBack(run.service, requests);
        // The pieces built afresh, drawn and encoded, as every build does: a picture is drawn
        // from pieces made for it, and a piece drawn a second time reuses what its first drawing
        // kept (its tints' pictures), which would leave out work the reading must do.
        std::vector<std::unique_ptr<DisplayObject>> pieces;
        draws << ReadingFigures::picturesOnPool(int(names.size()), [&](int p) {
            pieces.emplace_back(ProfilePieces::Create(names.at(p), *GlobalVarContainer::USER));
            return pieces.back().get();
        });
        warm << ReadingFigures::warmLoad(run.stage.get(), run.cachedPath(), true);
    }

    // The cached opening, until the web view has loaded the file.
    QList<qint64> cached;
    for (int i = 0; i < kRuns; ++i) {
        BuildTimeline t(run.proxy);
        ProfileModule *again = run.open();
        t.follow(again->htmlLoader());
        QVERIFY(ReadingFigures::runUntil([&] { return t.loaded >= 0; }, 20000));
        cached << t.loaded;
        QVERIFY(run.tapClose());
    }

    const qint64 serviceMs = BuildTimeline::median(backToBack), drawMs = BuildTimeline::median(draws);
    const qint64 warmMs = BuildTimeline::median(warm);
    const qint64 first = BuildTimeline::median(loaded), cachedMs = BuildTimeline::median(cached);
    qInfo("first build, opening to document loaded (median of %d): %lld ms; cover gone after the fade %lld ms",
          kRuns, first, BuildTimeline::median(gone));
    qInfo("  in the build: service %lld ms, pictures %lld ms, last answer to load start %lld ms, load %lld ms",
          BuildTimeline::median(service), BuildTimeline::median(pictures), BuildTimeline::median(writeToLoad),
          BuildTimeline::median(load));
    qInfo("  floor: %d requests back to back %lld ms + fifteen pieces built, drawn and encoded on %d workers %lld ms + "
          "warm load %lld ms", int(requests.size()), serviceMs, PicturePool::workerCount(), drawMs, warmMs);
    qInfo("  first reading of the run %lld ms, the second %lld ms (goal: within 1.2 x)", loaded.at(0), loaded.at(1));
    ReadingFigures::Line line;
    line.reading = QStringLiteral("profile");
    line.first = first;
    line.floor = serviceMs + drawMs + warmMs;
    line.cached = cachedMs;
    line.memoryBefore = before;
    line.memoryOpen = open;
    line.memoryClosed = closed;
    ReadingFigures::print(line);
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileTiming)
#include "tst_profiletiming.moc"
