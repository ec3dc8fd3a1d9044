// A timed run of the relationship profile, printing its figures (no limits are checked): from
// the tap on a listed partner to the document loaded in the web view, twice (the web engine is
// started ahead, as the application does once its home tab shows), beside a floor taken in the
// same run: the same requests sent back to back and a warm engine's load of the same document;
// and the memory with the reading open and closed.
#include "RelationshipChain.h"
#include "RelationshipProfileSteps.h"
#include "RelationshipScreenRun.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

// Waits in a running event loop, looking every millisecond (QTest's waits sleep between their
// rounds, which would be counted as the measured time).
bool waitLive(const std::function<bool()> &done, int ms)
{
    return SceneInput::waitFor(done, ms, 1);
}

} // namespace

class TestRelationshipTiming : public QObject
{
    Q_OBJECT

private slots:
    void profileFromTapToDocument();
};

void TestRelationshipTiming::profileFromTapToDocument()
{
    RelationshipScreenRun run;
    // The relay waits for no turn of this thread's event loop: the application meets the
    // service as its users do, with the requests still recorded for the floor.
    run.proxy.relayOnOwnThread();
    QVERIFY2(run.begin(1080, 1920), run.service.output().constData());
    QVERIFY(run.storePartner(0));
    run.hideStartUpLayers();
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(run.stage->viewport());
    QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));
    RelationshipFrame *s = run.openScreen(0);
    QVERIFY(run.waitReady());
    const ResidentMemory::Reading memoryBefore = ReadingFigures::memory();
    QList<RecordingProxy::Request> relayed;

    // Twice: the first opening also starts the web engine of the process.
    QElapsedTimer clock;
    qint64 builtMs[2] = {0, 0}, loadedMs[2] = {0, 0}, tapMs[2] = {0, 0}, firstPostMs[2] = {0, 0};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            QVERIFY(run.tapPart("btn_close"));
            s = run.openScreen(0);
            QVERIFY(run.waitReady());
        }
        QVERIFY(SceneInput::waitForText(run.stage.get(), "John Doe"));
        // The window is active and the stage still, its last change drawn frames ago, as a
        // person who taps after looking at the list finds them: a tap within a frame of the
        // list's drawing would have the cover's first drawing put off to that frame's end, and
        // the first opening, made after a pause, would be compared with one spared that drawing.
        QVERIFY(SceneInput::activate(run.stage.get()));
        QVERIFY(SceneInput::waitFrames(run.stage.get(), 2));
        run.proxy.clear();
        clock.start();
        qint64 firstPost = -1;
        QMetaObject::Connection c = connect(&run.proxy, &RecordingProxy::requestRecorded, this, [&] {
            if (firstPost < 0)
                firstPost = clock.elapsed();
        });
        QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
        tapMs[round] = clock.elapsed();
        QVERIFY(waitLive([&] { return !s->document().isEmpty(); }, RelationshipScreenRun::kBuildTimeout));
        builtMs[round] = clock.elapsed();
        firstPostMs[round] = firstPost;
        disconnect(c);
        QVERIFY(waitLive([&] { return s->webView() && s->webView()->loadSucceeded(); }, RelationshipScreenRun::kBuildTimeout));
        loadedMs[round] = clock.elapsed();
        relayed = run.proxy.requests();
    }
    const ResidentMemory::Reading memoryOpen = ReadingFigures::memory();
    const qint64 backToBack = ReadingFigures::serviceBackToBack(run.service, relayed);
    const qint64 warm = ReadingFigures::warmLoad(run.stage.get(), s->document());

    // The same requests, back to back through the client, with no screen.
    const auto requests = RelationshipProfileSteps::Requests(RelationshipNumbers::matchArray(*s->user, *s->oUser),
                                                            RelationshipNumbers::NumbersOf(*s->user),
                                                            RelationshipNumbers::NumbersOf(*s->oUser));
    QVERIFY(waitLive([&] { return s->documentShown(); }, 10000));
    RelationshipChain chain(0);
    QSignalSpy finished(&chain, &RelationshipChain::finished);
    clock.restart();
    chain.Start(requests);
    QVERIFY(waitLive([&] { return finished.count() == 1; }, 60000));
    const qint64 serviceMs = clock.elapsed();

    for (int round = 0; round < 2; ++round)
        qInfo("relationship profile, opening %d: the tap delivered after %lld ms, its first request at %lld ms, "
              "document built at %lld ms, loaded in the view at %lld ms",
              round + 1, tapMs[round], firstPostMs[round], builtMs[round], loadedMs[round]);
    qInfo("the same %lld requests back to back: %lld ms; budget 1.25 x = %.0f ms", qint64(requests.size()), serviceMs,
          1.25 * serviceMs);
    QPointer<WebView> view = s->webView();
    QVERIFY(run.tapPart("btn_close"));
    QVERIFY(ReadingFigures::runUntil([&] { return view.isNull(); }));
    qInfo("first reading of the run %lld ms, the second %lld ms (goal: within 1.2 x); floor: %lld relayed requests "
          "back to back %lld ms + warm load %lld ms", loadedMs[0], loadedMs[1], qint64(relayed.size()), backToBack, warm);
    ReadingFigures::Line line;
    line.reading = QStringLiteral("relationship profile");
    line.first = loadedMs[0];
    line.floor = backToBack + warm;
    line.memoryBefore = memoryBefore;
    line.memoryOpen = memoryOpen;
    line.memoryClosed = ReadingFigures::memoryAfterClose();
    ReadingFigures::print(line);
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestRelationshipTiming)
#include "tst_relationshiptiming.moc"
