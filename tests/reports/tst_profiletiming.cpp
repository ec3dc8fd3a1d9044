// A timed run of the personality profile, printing its figures (no limits are checked): the
// first build from the opening to the cover gone, split into the service's answers, the
// pictures, and the write and load; the drawing and encoding of the fifteen pieces on their
// own; and a cached opening until the web view has loaded the document.
#include "CoverRecorder.h"
#include "ImageSaver.h"
#include "ProfileImageList.h"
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
    ProfileScreenRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");

    // Service time: from each relayed request to the client's completion of it.
    QElapsedTimer clock;
    clock.start();
    qint64 requestAt = -1, serviceMs = 0, firstSaveAt = -1, lastSaveAt = -1, lastReplyAt = -1;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] { requestAt = clock.elapsed(); });
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    QObject timing;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &timing, [&](Event &) {
        if (requestAt >= 0)
            serviceMs += clock.elapsed() - requestAt;
        requestAt = -1;
        lastReplyAt = clock.elapsed();
    });
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &timing, [&](Event &) {
        if (firstSaveAt < 0)
            firstSaveAt = clock.elapsed();
        lastSaveAt = clock.elapsed();
    });
    qint64 listAt = -1;
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, &timing, [&](Event &) { listAt = clock.elapsed(); });

    const qint64 openAt = clock.elapsed();
    ProfileModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    const qint64 total = clock.elapsed() - openAt;

    // Drawing and encoding the same fifteen pieces, without writing.
    QElapsedTimer draw;
    draw.start();
    int pieces = 0;
    for (const QString &name : ProfilePieces::Names()) {
        std::unique_ptr<DisplayObject> piece(ProfilePieces::Create(name, *GlobalVarContainer::USER));
        pieces += !ImageSaver::encodeJpeg(ImageSaver::drawPicture(piece.get())).isEmpty();
    }
    const qint64 drawMs = draw.elapsed();
    QCOMPARE(pieces, 15);

    const qint64 budget = qRound64(1.25 * (serviceMs + drawMs));
    qInfo("first build, opening to cover gone: %lld ms", total);
    qInfo("  service answers (%d requests): %lld ms", int(run.profilePosts().size()), serviceMs);
    qInfo("  pictures, list arrival to fifteenth save: %lld ms", lastSaveAt - listAt);
    qInfo("  write, load and fade from the last answer: %lld ms", clock.elapsed() - lastReplyAt);
    qInfo("  draw and encode of the fifteen pieces alone: %lld ms", drawMs);
    qInfo("  budget 1.25 x (service + draw and encode): %lld ms (%s)", budget, total <= budget ? "within" : "over");
    QVERIFY(run.tapClose());

    // The cached opening, until the web view has loaded the file.
    QElapsedTimer cached;
    cached.start();
    ProfileModule *again = run.open();
    bool loaded = false;
    again->htmlLoader()->addEventListener(WebView::COMPLETE, again, [&](Event &) { loaded = true; });
    QVERIFY(QTest::qWaitFor([&] { return loaded; }, 20000));
    const qint64 cachedMs = cached.elapsed();
    qInfo("cached opening to load complete: %lld ms (budget 500 ms, %s)", cachedMs, cachedMs <= 500 ? "within" : "over");
    Q_UNUSED(screen);
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileTiming)
#include "tst_profiletiming.moc"
