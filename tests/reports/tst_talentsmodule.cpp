// The talent profile screen in a real scene with its web view, against the real service behind
// a recording relay: the first build (one request at a time, the cover after each completion,
// the nineteen pictures, texts 53 to 63 with their groups' levels, the cached document), the
// cached reopening without requests, the service gone mid-build, the retry line kept while
// charts are saved beside a retried request, and an empty talent list; a timed run that prints
// its figures.
// Pictures of the cover, the document and the nineteen charts under gallery/talents/.
#include "BuildTimeline.h"
#include "CoverRecorder.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"
#include "EmptyTalentContent.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"
#include "TalentChart.h"
#include "TalentsModule.h"
#include "ImageSaver.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

constexpr int kBuildTimeout = 120000;

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString serviceText(ServiceProcess &service, int ref, int num)
{
    const ServiceAnswer a = service.post("profile_builder.php", {{"ui", "getprofile"}, {"ref", QString::number(ref)}, {"num", QString::number(num)}});
    const auto items = a.textItems();
    return items.isEmpty() ? QString() : items.first().value("desc");
}

struct Run : ProfileScreenRun
{
    ReadingScreenHost<TalentsModule> host;
    TalentsModule *openTalents() { return host.open(main.get()); }
    QString talentCover(const char *part) const
    {
        auto *t = host.screen && host.screen->cover() ? host.screen->cover()->textPart(QString::fromLatin1(part)) : nullptr;
        return t ? t->text() : QString();
    }
    bool closeShown() const { return ScenePath::find(stage.get(), "Talents_Module/btn_close") != nullptr; }
    QString talentsPath() const { return CachedDocument::Path(CachedDocument::TalentsName()); }
    void finish()
    {
        host.close();
        // A request still out completes (against the live service) before everything goes.
        if (!ScreenWaits::serviceIdle())
            qWarning("requests were still out at the end of the run");
        stop();
    }
};


} // namespace

class TestTalentsModule : public QObject
{
    Q_OBJECT

private slots:
    void firstBuildThenCachedOpening();
    void timedBuilds();
    void serviceGoneMidBuild();
    void coverSaysWhileTheServiceIsRetried();
    void retryLineStaysWhileChartsAreSaved();
    void emptyTalentList();
    void chaptersMissingShownFromMemory();
};

void TestTalentsModule::firstBuildThenCachedOpening()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.talentCover(part); });
    run.proxy.clear();

    TalentsModule *s = run.openTalents();
    QVERIFY(run.coverShown() || ScenePath::find(run.stage.get(), "Talents_Module/cover/back"));
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "Talents_Module/header/title_txt")), QStringLiteral("YOUR TALENT PROFILE"));
    QCOMPARE(run.talentCover("detail_txt"), QStringLiteral("Setting Up the Charts"));
    QCOMPARE(run.talentCover("prog_txt"), TalentsModule::NOTE);
    QVERIFY(!run.closeShown());
    saveShot(run.stage.get(), "talents_cover_1080x1920");

    // The wait runs the event loop as the application does (see ReadingScreenRun::waitBuilt).
    QVERIFY2(SceneInput::waitFor([&] { return s->cover() == nullptr; }, kBuildTimeout),
             qPrintable(run.talentCover("detail_txt") + " / " + run.talentCover("prog_txt")));
    QVERIFY(run.closeShown());
    QVERIFY(s->documentKept());

    // Requests, one at a time: the talent list, then the texts of the groups with 1 to 7
    // items, each group's own level, references from 53 on.
    const auto &all = run.proxy.requests();
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first().fields.value("ui"), QStringLiteral("get_all"));
    QCOMPARE(run.proxy.posts("tt_admin.php").size(), 1);
    QList<RecordingProxy::Request> texts;
    for (const auto &r : run.proxy.posts("profile_builder.php"))
        if (r.fields.value("ui") == QLatin1String("getprofile"))
            texts << r;
    // Worked by hand from the shipped list for this person: groups 1 to 11 hold five items.
    const QList<int> levels = {1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1}; // means 24.32, 11.68, 26.42, 16.74, 12.21, 18.63, 20.74, 15.47, 14.42, 38, 23.58
    QCOMPARE(texts.size(), 11);
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(texts.at(i).fields.value("ui"), QStringLiteral("getprofile"));
        QCOMPARE(texts.at(i).fields.value("ref"), QString::number(53 + i));
        QVERIFY2(texts.at(i).fields.value("num") == QString::number(levels.at(i)),
                 qPrintable(QString("text %1: num %2").arg(i).arg(texts.at(i).fields.value("num"))));
        QCOMPARE(s->ProfilesArray.value(i + 1).Desc.isEmpty(), false);
    }
    for (int g = 0; g < 18; ++g)
        QCOMPARE(TalentsModule::HasText(s->codexArray.at(g)), g < 11);

    // The cover after each completion: the group's name and g/18, from 1/18 to 18/18.
    QStringList progress;
    for (const auto &m : cover.moments) {
        if (m.progress.endsWith("/18") && (progress.isEmpty() || progress.last() != m.progress)) {
            progress << m.progress;
            const int g = m.progress.section('/', 0, 0).toInt();
            QCOMPARE(m.detail, "Creating Chart: " + TalentsModule::GroupNames().at(g - 1));
        }
    }
    QStringList expected;
    for (int g = 1; g <= 18; ++g)
        expected << QString("%1/18").arg(g);
    QCOMPARE(progress, expected);
    QCOMPARE(cover.count("save"), 19);
    QCOMPARE(cover.count("reply"), 12);
    QCOMPARE(TalentsModule::GroupNames().at(9), QStringLiteral("Your Ability to Perservere and Reach Goals"));

    // Nineteen JPEG pictures.
    QStringList pictures{"proportional_chart.jpg"};
    for (int g = 0; g < 18; ++g)
        pictures << QString("talent_%1.jpg").arg(g);
    for (const QString &p : pictures) {
        QImageReader reader(run.pictureFolder() + "/" + p);
        QVERIFY2(reader.format() == "jpeg", qPrintable(p));
        const QImage img = reader.read();
        QVERIFY(img.width() > 100 && img.height() > 30);
        img.save(galleryFile("picture_" + QFileInfo(p).baseName()));
    }

    // The cached document: summary chapters, the pictures by their file addresses, chapter
    // 87 before group 12's picture, the service's texts under their charts.
    const QString doc = readFile(run.talentsPath());
    QCOMPARE(doc, s->document());
    QVERIFY(doc.contains("<h1>SUMMARY </h1>"));
    QVERIFY(doc.contains(GlobalVarContainer::ALL_CHAPTERS.at(86)->Title));
    const int ch87 = doc.indexOf(GlobalVarContainer::ALL_CHAPTERS.at(87)->Title);
    QVERIFY(ch87 > doc.indexOf("talent_10.jpg") && ch87 < doc.indexOf("talent_11.jpg"));
    for (const QString &p : pictures)
        QVERIFY2(doc.contains(QUrl::fromLocalFile(run.pictureFolder() + "/" + p).toString()), qPrintable(p));
    QVERIFY(!doc.contains("width=\"1040\"")); // a large screen: pictures keep their width
    QVERIFY(doc.contains("font-size:36px"));
    for (int i = 0; i < 11; ++i) {
        QString text = serviceText(run.service, 53 + i, levels.at(i));
        text.replace("~first~", "Ann").replace("\r", "<br/>");
        const int at = doc.indexOf(text.left(40));
        QVERIFY2(at > doc.indexOf(QString("talent_%1.jpg").arg(i)) && at < doc.indexOf(QString("talent_%1.jpg").arg(i + 1)),
                 qPrintable(QString("text %1 not under its chart").arg(i)));
    }
    QVERIFY(!doc.contains("~first~"));

    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), s->htmlLoader()));
    saveShot(run.stage.get(), "talents_document_1080x1920");

    QVERIFY(SceneInput::tap(run.stage.get(), "Talents_Module/btn_close"));
    QCOMPARE(run.host.closes, 1);

    // Again: the cached file at once, nothing sent, nothing drawn, the close button at once.
    run.proxy.clear();
    TalentsModule *again = run.openTalents();
    QVERIFY(!again->cover() || !again->cover()->parentObject());
    QVERIFY(run.closeShown());
    QVERIFY(SceneInput::waitFor([&] { return again->htmlLoader()->loadSucceeded(); }, 20000));
    QCOMPARE(again->htmlLoader()->location(), QUrl::fromLocalFile(run.talentsPath()));
    QCOMPARE(run.proxy.requests().size(), 0);
    QVERIFY(!again->proportionalPicture());
    // A cached document keeps its layout on a resize: the web view keeps its rectangle.
    const QRectF rect = again->htmlLoader()->rect();
    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), QSize(1280, 800)));
    QCOMPARE(again->htmlLoader()->rect(), rect);
    run.finish();
}

void TestTalentsModule::timedBuilds()
{
    // Timed (printed, never asserted): three first builds and three cached openings, nothing
    // else done on the way; the budget from the same requests sent straight to the service and
    // the same pictures drawn and encoded once more here. Medians.
    constexpr int kRuns = 3;
    Run run;
    // The relay waits for no turn of this thread's event loop: the application meets the
    // service as its users do, with the requests still recorded for the floor.
    run.proxy.relayOnOwnThread();
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    run.hideStartUpLayers();
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // The engine started ahead, as the application does once its home tab shows.
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(run.stage->viewport());
    QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));
    QList<qint64> firsts, answers, pictures, loads, services, draws, warms, shown, cached;
    ResidentMemory::Reading before, open, closed;
    for (int i = 0; i < kRuns; ++i) {
        QFile::remove(run.talentsPath());
        run.proxy.clear();
        if (i == 0)
            before = ReadingFigures::memory();
        // Every opening starts from a still stage, as a person's tap after looking at it does.
        QVERIFY(SceneInput::waitFrames(run.stage.get(), 2));
        BuildTimeline t(run.proxy);
        TalentsModule *s = run.openTalents();
        t.follow(s->htmlLoader());
        QVERIFY(SceneInput::waitFor([&] { return s->cover() == nullptr; }, kBuildTimeout));
        QVERIFY(s->documentKept() && t.loaded > 0);
        firsts << t.loaded;
        answers << t.serviceMs;
        pictures << t.lastSave - t.firstSave;
        loads << t.loaded - t.loadStart;

        if (i == 0)
            open = ReadingFigures::memory();
        // The floor: the same requests back to back, the same nineteen pictures drawn and
        // encoded on the workers, a warm engine's load of the document just written.
        services << ReadingFigures::serviceBackToBack(run.service, run.proxy.requests());
        draws << ReadingFigures::picturesOnPool(19, [s](int p) -> QGraphicsItem * {
            if (p == 0)
                return s->proportionalPicture();
            s->chart()->LoadChart(s->codexArray.at(p - 1), p);
            return s->chart();
        });
        warms << ReadingFigures::warmLoad(run.stage.get(), run.talentsPath(), true);
        QPointer<WebView> view = s->htmlLoader();
        QVERIFY(SceneInput::tap(run.stage.get(), "Talents_Module/btn_close"));
        QVERIFY(ReadingFigures::runUntil([&] { return view.isNull(); }));
        if (i == 0)
            closed = ReadingFigures::memoryAfterClose();
        QVERIFY(ReadingFigures::runUntil([] { return !MemoryRelease::isPending(); }));
    }
    for (int i = 0; i < kRuns; ++i) {
        BuildTimeline t(run.proxy);
        TalentsModule *again = run.openTalents();
        t.follow(again->htmlLoader());
        QVERIFY(run.closeShown());
        shown << t.now();
        QVERIFY(SceneInput::waitFor([&] { return t.loaded >= 0; }, 20000));
        cached << t.loaded;
        QVERIFY(SceneInput::tap(run.stage.get(), "Talents_Module/btn_close"));
        QVERIFY(ReadingFigures::runUntil([] { return !MemoryRelease::isPending(); }));
    }
    const qint64 first = BuildTimeline::median(firsts), service = BuildTimeline::median(services),
                 draw = BuildTimeline::median(draws), cachedMs = BuildTimeline::median(cached);
    const qint64 warm = BuildTimeline::median(warms);
    const qint64 budget = qRound64(1.25 * double(service + draw));
    qInfo("talent profile: first build, opening to document loaded (median of %d) %lld ms (the build's own "
          "service answers %lld ms, pictures %lld ms, load %lld ms); service sent straight %lld ms + draw and "
          "encode %lld ms; budget 1.25 x (service + draw and encode) %lld ms (%s)",
          kRuns, first, BuildTimeline::median(answers), BuildTimeline::median(pictures), BuildTimeline::median(loads),
          service, draw, budget, first <= budget ? "within" : "over");
    qInfo("talent profile: cached opening (median of %d) on screen %lld ms, document loaded %lld ms (budget 500 ms, %s)",
          kRuns, BuildTimeline::median(shown), cachedMs, cachedMs <= 500 ? "within" : "over");
    qInfo("talent profile: first builds %lld, %lld, %lld ms; warm load of the document %lld ms", firsts.at(0),
          firsts.at(1), firsts.at(2), warm);
    ReadingFigures::Line line;
    line.reading = QStringLiteral("talent profile");
    line.first = first;
    line.floor = service + draw + warm;
    line.cached = cachedMs;
    line.memoryBefore = before;
    line.memoryOpen = open;
    line.memoryClosed = closed;
    ReadingFigures::print(line);
    run.finish();
}

void TestTalentsModule::serviceGoneMidBuild()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    ProfileScreenRun::person("Bo", "", "Ray", "11/02/1985", "58");
    PhpUtility::setPolicy({{50, 100}, 3000});
    // The cover's picture and the service's stop at the completion that shows 3/18.
    CoverRecorder cover([&run](const char *part) { return run.talentCover(part); });
    bool stopped = false;
    cover.then = [&](const QString &) {
        if (stopped || run.talentCover("prog_txt") != QLatin1String("3/18"))
            return;
        stopped = true;
        saveShot(run.stage.get(), "talents_cover_1280x800");
        run.service.stop();
    };
    TalentsModule *s = run.openTalents();
    QVERIFY(QTest::qWaitFor([&] { return run.talentCover("detail_txt") == ProfileModule::SERVICE_UNREACHABLE; }, 30000));
    QVERIFY(s->failed());
    QVERIFY(run.closeShown());
    QVERIFY(!QFile::exists(run.talentsPath()));
    const int sent = run.proxy.requests().size();
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), sent);
    saveShot(run.stage.get(), "talents_failed_1280x800");
    QVERIFY(SceneInput::tap(run.stage.get(), "Talents_Module/btn_close"));
    QCOMPARE(run.host.closes, 1);
    // The next opening builds again.
    QVERIFY(run.service.restart());
    run.proxy.clear();
    TalentsModule *again = run.openTalents();
    QVERIFY(again->cover() && again->cover()->parentObject());
    QVERIFY(QTest::qWaitFor([&] { return !run.proxy.posts("tt_admin.php").isEmpty(); }, 20000));
    PhpUtility::setPolicy(ServiceChannel::Policy());
    run.finish();
}

void TestTalentsModule::coverSaysWhileTheServiceIsRetried()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    ProfileScreenRun::person("Bo", "", "Ray", "11/02/1985", "58");
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.talentCover(part); }, [&run] { run.openTalents(); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.finish();
}

void TestTalentsModule::retryLineStaysWhileChartsAreSaved()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.talentCover(part); });
    // From the talent list's answer on the relay refuses: the first text request fails while
    // the charts are being saved, and is answered again once a chart was saved meanwhile.
    QObject hook;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &hook, [&](Event &) {
        if (cover.count(QStringLiteral("failed")) == 0)
            run.proxy.setRefusing(true);
    });
    cover.then = [&](const QString &what) {
        if (what == QLatin1String("save") && cover.count(QStringLiteral("failed")) > 0)
            run.proxy.setRefusing(false);
    };
    TalentsModule *s = run.openTalents();
    QVERIFY2(SceneInput::waitFor([&] { return s->cover() == nullptr; }, kBuildTimeout),
             qPrintable(run.talentCover("detail_txt") + " / " + run.talentCover("prog_txt")));
    QVERIFY(s->documentKept());

    // Between the failed attempt and the answer, every saved chart leaves the retry line; the
    // answer brings back the step the screen is on (the chart named last), with its count.
    bool retrying = false;
    int savedWhileRetried = 0;
    QString lastStep, lastCount;
    CoverRecorder::Moment atAnswer;
    for (const CoverRecorder::Moment &m : cover.moments) {
        if (m.what == QLatin1String("failed"))
            retrying = true;
        if (m.what == QLatin1String("answered") && retrying) {
            atAnswer = m;
            break;
        }
        if (m.what != QLatin1String("save"))
            continue;
        const int g = m.progress.section('/', 0, 0).toInt();
        if (m.progress.endsWith(QLatin1String("/18")) && g >= 1) {
            lastStep = "Creating Chart: " + TalentsModule::GroupNames().at(g - 1);
            lastCount = m.progress;
        }
        if (retrying) {
            ++savedWhileRetried;
            QCOMPARE(m.detail, ServiceRetryNotice::RETRYING);
        }
    }
    QVERIFY(savedWhileRetried > 0);
    QCOMPARE(atAnswer.what, QStringLiteral("answered"));
    QCOMPARE(atAnswer.detail, lastStep);
    QCOMPARE(atAnswer.progress, lastCount);
    run.finish();
}

void TestTalentsModule::emptyTalentList()
{
    QTemporaryDir content;
    Run run;
    QVERIFY2(run.start(1080, 1920, emptyTalentContent(content.path())), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    TalentsModule *s = run.openTalents();
    QVERIFY(QTest::qWaitFor([&] { return run.talentCover("detail_txt") == TalentsModule::EMPTY_LIST; }, 20000));
    QVERIFY(run.closeShown());
    QVERIFY(!s->proportionalPicture());
    QVERIFY(!QFile::exists(run.talentsPath()));
    for (const auto &r : run.proxy.posts("profile_builder.php"))
        QVERIFY(r.fields.value("ui") != QLatin1String("getprofile"));
    saveShot(run.stage.get(), "talents_empty_1080x1920");
    run.finish();
}

void TestTalentsModule::chaptersMissingShownFromMemory()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // The chapter list ends before chapter 87: the document is built and shown, never kept.
    GlobalVarContainer::ALL_CHAPTERS = GlobalVarContainer::ALL_CHAPTERS.mid(0, 87);
    // A resize while building re-lays the header and the cover; the close button stays hidden.
    // The build is held at 2/18: the service's next reply waits at the relay.
    CoverRecorder cover([&run](const char *part) { return run.talentCover(part); });
    cover.then = [&](const QString &) {
        if (run.talentCover("prog_txt") == QLatin1String("2/18") && !run.proxy.holding())
            run.proxy.holdReplies();
    };
    TalentsModule *s = run.openTalents();
    QVERIFY(SceneInput::waitFor([&] { return run.proxy.holding(); }, kBuildTimeout));
    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), QSize(1280, 800)));
    QVERIFY(s->cover());
    QVERIFY(!run.closeShown());
    const QRectF coverBack = s->cover()->findPart("back")->boundsIn(nullptr);
    QCOMPARE(coverBack.width(), 1280.0);
    QVERIFY(qAbs(coverBack.bottom() - 800) < 1);
    cover.then = nullptr;
    run.proxy.releaseReplies();
    QVERIFY(QTest::qWaitFor([&] { return s->cover() == nullptr; }, kBuildTimeout));
    QVERIFY(!s->documentKept());
    QVERIFY(!QFile::exists(run.talentsPath()));
    QVERIFY(s->htmlLoader()->loadSucceeded());
    QVERIFY(s->document().contains("talent_17.jpg"));
    QVERIFY(run.closeShown());
    QCOMPARE(s->htmlLoader()->rect(), QRectF(0, s->HeaderHeight(), 1280, 800 - s->HeaderHeight()));
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), s->htmlLoader()));
    saveShot(run.stage.get(), "talents_document_1280x800");
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestTalentsModule)
#include "tst_talentsmodule.moc"
