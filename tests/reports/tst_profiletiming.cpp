// A timed run of the personality profile, printing its figures (no limits are checked): three
// first builds from the opening to the document loaded, split into the service's answers, the
// pictures, the write and the load (the cover's one-second fade follows and is printed apart);
// the drawing and encoding of the fifteen pieces on their own; and three cached openings until
// the web view has loaded the document. Medians are printed against the budgets.
#include "BuildTimeline.h"
#include "ImageSaver.h"
#include "ProfilePieces.h"
#include "ProfileScreenRun.h"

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
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");

    QList<qint64> loaded, gone, service, pictures, writeToLoad, load;
    for (int i = 0; i < kRuns; ++i) {
        QFile::remove(run.cachedPath());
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
        QVERIFY(run.tapClose());
    }

    // Drawing and encoding the same fifteen pieces, without writing.
    QList<qint64> draws;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer draw;
        draw.start();
        int pieces = 0;
        for (const QString &name : ProfilePieces::Names()) {
            std::unique_ptr<DisplayObject> piece(ProfilePieces::Create(name, *GlobalVarContainer::USER));
            pieces += !ImageSaver::encodeJpeg(ImageSaver::drawPicture(piece.get())).isEmpty();
        }
        draws << draw.elapsed();
        QCOMPARE(pieces, 15);
    }

    // The cached opening, until the web view has loaded the file.
    QList<qint64> cached;
    for (int i = 0; i < kRuns; ++i) {
        BuildTimeline t(run.proxy);
        ProfileModule *again = run.open();
        t.follow(again->htmlLoader());
        QVERIFY(SceneInput::waitFor([&] { return t.loaded >= 0; }, 20000));
        cached << t.loaded;
        QVERIFY(run.tapClose());
    }

    const qint64 serviceMs = BuildTimeline::median(service), drawMs = BuildTimeline::median(draws);
    const qint64 budget = qRound64(1.25 * double(serviceMs + drawMs));
    const qint64 first = BuildTimeline::median(loaded), cachedMs = BuildTimeline::median(cached);
    qInfo("first build, opening to document loaded (median of %d): %lld ms; cover gone after the fade %lld ms",
          kRuns, first, BuildTimeline::median(gone));
    qInfo("  service %lld ms, pictures %lld ms, last answer to load start %lld ms, load %lld ms",
          serviceMs, BuildTimeline::median(pictures), BuildTimeline::median(writeToLoad), BuildTimeline::median(load));
    qInfo("  draw and encode of the fifteen pieces alone: %lld ms", drawMs);
    qInfo("  budget 1.25 x (service + draw and encode): %lld ms (%s)", budget, first <= budget ? "within" : "over");
    qInfo("cached opening to load complete (median of %d): %lld ms (budget 500 ms, %s)", kRuns, cachedMs,
          cachedMs <= 500 ? "within" : "over");
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileTiming)
#include "tst_profiletiming.moc"
