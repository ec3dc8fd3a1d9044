// A timed run of the name advisor for people and of ancestral influences, printing its figures
// (no limits are checked): from the tap on the report button to the document loaded, split into
// the service's answers (from each relayed request to the client's completion of it) and the
// rest, against a budget of 1.25 x the summed service time + 300 ms.
#include "AdvisorRun.h"
#include "AncestralInfluencesModule.h"
#include "NameAnalyzerModule.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"

#include <QElapsedTimer>

namespace {

// Sums the service's time of every request relayed while it lives.
struct ServiceClock : QObject
{
    QElapsedTimer clock;
    qint64 requestAt = -1;
    qint64 serviceMs = 0;
    int replies = 0;
    explicit ServiceClock(RecordingProxy &proxy)
    {
        clock.start();
        QObject::connect(&proxy, &RecordingProxy::requestRecorded, this, [this] { requestAt = clock.elapsed(); });
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &ServiceClock::onReply);
    }
    void onReply(Event &)
    {
        if (requestAt >= 0)
            serviceMs += clock.elapsed() - requestAt;
        requestAt = -1;
        ++replies;
    }
};

// Waits for the document loaded in the web view (it is then on screen under the fading cover)
// and for the end of the fade, and prints the figures. The wait looks every millisecond: a
// coarser look would add up to its period to the time measured.
template <class Run>
void measure(const QByteArray &what, Run &run, const ServiceClock &service, const QElapsedTimer &tap, qint64 *loaded)
{
    // Asked after every batch of events, so the time is that of the load's own completion
    // (a wait that looks every 20 ms would add up to 20 ms to it).
    QVERIFY(ReadingFigures::runUntil([&] {
        auto *s = run.screenNow();
        return s && s->htmlLoader() && s->htmlLoader()->loadSucceeded();
    }));
    const qint64 loadedMs = tap.elapsed();
    *loaded = loadedMs;
    QVERIFY(run.shown());
    const qint64 fadedMs = tap.elapsed();
    const qint64 budget = qRound64(1.25 * service.serviceMs) + 300;
    qInfo("%s, tap to document loaded: %lld ms", what.constData(), loadedMs);
    qInfo("  service answers (%d requests): %lld ms", service.replies, service.serviceMs);
    qInfo("  the rest (analysis, document, web view load): %lld ms", loadedMs - service.serviceMs);
    qInfo("  budget 1.25 x service + 300 ms: %lld ms (%s)", budget, loadedMs <= budget ? "within" : "over");
    qInfo("  cover faded (one second by design) at: %lld ms", fadedMs);
}

} // namespace

class TestAdvisorTiming : public QObject
{
    Q_OBJECT

private slots:
    void peopleAdvisor();
    void ancestralChain();
};

// Opens the screen for a new person, enters `name` (with a gender for people) and times the
// tap on the report button: once with the first web view of the run (the web engine starts
// then), once more for a second person with the engine running, as a later reading finds it.
template <class Screen>
void timeFirstUse(const char *what, const QString &email, const QString &name, bool gender)
{
    AdvisorRun<Screen> run;
    // The relay waits for no turn of this thread's event loop: the application meets the
    // service as its users do, with the requests still recorded for the floor.
    run.proxy.relayOnOwnThread();
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    run.hideStartUpLayers();
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(run.stage->viewport());
    QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));
    int n = 0;
    QList<ReadingFigures::Line> lines;
    for (const char *pass : {"first reading of the run", "second reading"}) {
        const ResidentMemory::Reading before = ReadingFigures::memory();
        QVERIFY(run.account(QString::number(++n) + email));
        run.open();
        QVERIFY(run.waitEntry());
        if (gender)
            QVERIFY(run.tap("reportFields/btn_female"));
        QVERIFY(run.typeName(name));
        // The tap comes on an active window and a still stage, the typed name drawn frames ago,
        // as after a person's look at it; each reading then pays the same first drawing of its
        // cover, and the window system's activation is left out of the time.
        QVERIFY(SceneInput::activate(run.stage.get()));
        QVERIFY(SceneInput::waitFrames(run.stage.get(), 2));
        ServiceClock service(run.proxy);
        run.proxy.clear();
        QElapsedTimer tap;
        tap.start();
        QVERIFY(run.tap("btn_report"));
        qint64 loadedMs = -1;
        measure(QStringLiteral("%1, %2").arg(QLatin1String(what), QLatin1String(pass)).toUtf8(), run, service, tap,
                &loadedMs);
        if (QTest::currentTestFailed())
            break;
        ReadingFigures::Line line;
        line.reading = QLatin1String(what) + QStringLiteral(", ") + QLatin1String(pass);
        line.first = loadedMs;
        line.memoryBefore = before;
        line.memoryOpen = ReadingFigures::memory();
        line.floor = ReadingFigures::serviceBackToBack(run.service, run.proxy.requests())
            + ReadingFigures::warmLoad(run.stage.get(), run.screenNow()->document());
        QPointer<WebView> view = run.screenNow()->htmlLoader();
        run.host.close();
        QVERIFY(ReadingFigures::runUntil([&] { return !view || view->isDisposed(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        line.memoryClosed = ReadingFigures::memoryAfterClose();
        lines << line;
    }
    for (const ReadingFigures::Line &line : std::as_const(lines))
        ReadingFigures::print(line);
    if (lines.size() == 2)
        qInfo("  first reading %lld ms, the second %lld ms (goal: within 1.2 x: %s)", lines.at(0).first, lines.at(1).first,
              lines.at(0).first <= 1.2 * lines.at(1).first ? "met" : "missed");
    run.finish();
}

void TestAdvisorTiming::peopleAdvisor()
{
    timeFirstUse<NameAnalyzerModule>("name advisor for people (store and reading)", "timing1@example.org", "Ray & Sky", true);
}

void TestAdvisorTiming::ancestralChain()
{
    timeFirstUse<AncestralInfluencesModule>("ancestral influences (store and seven readings)", "timing2@example.org",
                                            "Kennedy", false);
}

READING_SCREEN_TEST_MAIN(TestAdvisorTiming)
#include "tst_advisortiming.moc"
