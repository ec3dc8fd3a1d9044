// The diamond spirit report and the chart calculator in a real scene with their web views,
// against the real service behind a recording relay: the first build (requests in order, cover
// texts, two pictures, the document file with the age and the service's texts), the second
// opening from the file, a birthday between two openings, a missing table, the service stopped
// mid-build, a picture folder that cannot be written, a close once writing began; and the
// calculator, which posts and writes nothing.
#include "CoverRecorder.h"
#include "DiamondScreenRun.h"
#include "MouseEvent.h"
#include "NumerologyClock.h"
#include "ServiceChannel.h"
#include "AppPaths.h"
#include "ReadingScreenFrame.h"
#include "ScreenWaits.h"

#include <QDirIterator>
#include <QImageReader>

namespace {

constexpr int kBuildTimeout = DiamondScreenRun::kBuildTimeout;
// Static functions of the run class under short names, so the checks below call them without its
// prefix.
const auto pageText = &DiamondScreenRun::pageText;
const auto readFile = &DiamondScreenRun::readFile;

// The posts the report makes (scripts and ui), oldest first.
QStringList postsOf(const RecordingProxy &proxy)
{
    // Each entry joins the last part of the path to the ui field, so a post to a path ending in
    // /app_admin.php with ui get_challenges becomes "app_admin.php:get_challenges". The relay's
    // order is kept, which lets one comparison check both the requests and their sequence.
    QStringList out;
    for (const auto &r : proxy.requests()) {
        if (r.method == "POST")
            out << r.path.section('/', -1) + ":" + r.fields.value("ui");
    }
    return out;
}

// The service's text of phase p for number n, read from the shipped content.
QString serviceTitle(int phase, double n)
{
    // The file is searched as text, not parsed: num, phase and title must follow each other with
    // nothing between them. The lazy group stops at the first closing of the title. A whole number
    // such as 7.0 is written "7" by arg, as the pattern needs. No match gives an empty string,
    // which callers must rule out before using it.
    const QString text = readFile(QStringLiteral(CORVANE_SERVICE_CONTENT "/diamond.xml"));
    const QRegularExpression row(QStringLiteral("<num><!\\[CDATA\\[%1\\]\\]></num><phase><!\\[CDATA\\[%2\\]\\]></phase>"
                                                "<title><!\\[CDATA\\[(.*?)\\]\\]></title>").arg(n).arg(phase));
    return row.match(text).captured(1);
}

QStringList storageFiles(const QString &root)
{
    QStringList files;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    // The iterator promises no order, so the paths are sorted to make two listings comparable.
    // Only paths are compared later, so a file rewritten in place would not show.
    files.sort();
    return files;
}

} // namespace

// Each slot builds its own run, with its own service and relay, but the clock, the service policy
// and the current person are process-wide. A slot must therefore set those it depends on before it
// opens the screen.
class TestDiamondModule : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also when a failed check returned early, so a
    // fixed clock or a shortened retry policy cannot leak into the next test.
    void cleanup() { NumerologyClock::ResetDefault(); PhpUtility::setPolicy(ServiceChannel::Policy()); }
    void firstBuildThenCached();
    void birthdayPassed();
    void tableMissing();
    void serviceStoppedMidBuild();
    void coverSaysWhileTheServiceIsRetried();
    void pictureFolderNotWritable();
    void documentFileNotWritable();
    void closeAfterWritingBegan();
    void resizeRelaysAllButTheWebView();
    void calculator();
};

void TestDiamondModule::firstBuildThenCached()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    // The clock is fixed before the person is set, so the age does not depend on the day of the
    // run: 2026 - 1985 is 41, less one because 14 July is still ahead on 5 March, giving 40.
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 3, 5)));
    DiamondScreenRun::person("John", "Paul", "Smith", "07/14/1985");
    QCOMPARE(GlobalVarContainer::USER->REAL_AGE, 40.0);
    // Drops what starting up and setting the person may have sent, so the list compared below
    // holds the build's posts alone.
    run.proxy.clear();
    // Made before the screen opens, so that the first change of the cover is recorded too.
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    DiamondModule *screen = run.open();
    QCOMPARE(run.coverText("detail_txt"), QStringLiteral("Generating Diamonds"));
    QCOMPARE(run.coverText("prog_txt"), QStringLiteral("1/2"));
    QVERIFY(!screen->btn_close()->isVisible());
    QVERIFY2(run.waitBuilt(), qPrintable(run.coverText("detail_txt")));

    // One request at a time, in order; the cover after each completion.
    QCOMPARE(postsOf(run.proxy), (QStringList{"profile_builder.php:getchapters", "app_admin.php:get_challenges"}));
    QCOMPARE(cover.count("list"), 1);
    QCOMPARE(cover.moments.at(0).detail, QStringLiteral("Generating Diamonds")); // the table
    QCOMPARE(cover.moments.at(1).detail, QStringLiteral("Getting Challenges"));  // the chapters
    QCOMPARE(cover.moments.at(1).progress, QStringLiteral("2/2"));
    QCOMPARE(cover.count("save"), 2);
    QVERIFY(screen->btn_close()->isVisible());

    // Two JPEG pictures of the two charts, and the document under the cached name.
    for (const QString name : {"diamond_1.jpg", "diamond_2.jpg"}) {
        QImageReader reader(run.storage() + "/CV_db/images/folder_57/" + name);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // Both pictures are held to the width of chart 1, so the two must come out equally wide.
        QCOMPARE(reader.size().width(), int(screen->chart(1)->width()));
    }
    QVERIFY(screen->documentKept());
    // The age is part of the name, here 40, between the two version parts and 57. That is what
    // makes a birthday lead to a new file instead of the old text.
    QCOMPARE(QFileInfo(run.cachedPath()).fileName(),
             QStringLiteral("diamond_%1_%2_40_57.html").arg(CachedDocument::VersionA(GlobalVarContainer::VERSION_NUMBER),
                                                           CachedDocument::VersionB(GlobalVarContainer::VERSION_NUMBER)));
    const QString doc = readFile(run.cachedPath());
    QVERIFY(doc.contains("Your Diamonds for Age 40"));
    QVERIFY(doc.contains("Copyright 2026"));
    // The saved document points at the pictures by file URL; it holds them inline only when they
    // could not be saved.
    QVERIFY(doc.contains(QUrl::fromLocalFile(run.storage() + "/CV_db/images/folder_57/diamond_1.jpg").toString()));
    const QList<double> first = screen->chart(1)->DiamondValuesArray;
    const QList<double> second = screen->chart(2)->DiamondValuesArray;
    QCOMPARE(first.size(), 4);
    QCOMPARE(second.size(), 4);
    // The index in a chart's values is also the phase in the service's content, so four phases
    // over two charts give eight titles to find.
    for (int p = 0; p < 4; ++p) {
        for (double n : {first.at(p), second.at(p)}) {
            const QString title = serviceTitle(p, n).replace("~first~", "John");
            // The empty check comes first because every string contains the empty one: a row that
            // was not found would otherwise pass.
            QVERIFY2(!title.isEmpty() && doc.contains(title), qPrintable(QStringLiteral("phase %1 number %2").arg(p).arg(n)));
        }
    }
    // The chapters at positions 49-57 with the age and name put in.
    const QString chapter49 = GlobalVarContainer::ALL_CHAPTERS.at(49)->Title;
    QVERIFY(!chapter49.isEmpty());
    // Replace changes a string in place, so it works on a copy and the title stays as the service
    // sent it.
    QVERIFY(doc.contains(QString(chapter49).replace("~age~", "40").replace("~first~", "John")));
    QVERIFY(!doc.contains("~first~") && !doc.contains("~age~"));
    QVERIFY(pageText(screen->htmlLoader()).contains("SUMMARY"));
    QVERIFY(run.tapClose());
    QCOMPARE(run.closes, 1);

    // The second opening: the file, nothing posted, no cover.
    run.proxy.clear();
    screen = run.open();
    // Already true straight after opening, before any wait: the file was found, so no build was
    // started.
    QVERIFY(screen->documentKept());
    QTRY_VERIFY(!screen->cover());
    QVERIFY(screen->btn_close()->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return pageText(screen->htmlLoader()).contains("Your Diamonds for Age 40"); }, 20000));
    // Waits until no request is out before counting; a late post would otherwise slip past the
    // empty list.
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(postsOf(run.proxy), QStringList());
    run.stop();
}

// Opens the report on the day before and the day after the 41st birthday. The age in the file name
// moves from 40 to 41, so the second opening finds no file and builds again.
void TestDiamondModule::birthdayPassed()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 7, 13)));
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    run.open();
    QVERIFY(run.waitBuilt());
    const QString before = run.cachedPath();
    QVERIFY(before.contains("_40_57.html"));
    QVERIFY(run.tapClose());
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 7, 15)));
    // The person is set again after the clock moves, so that the age is taken from the new date.
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    run.proxy.clear();
    DiamondModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    QVERIFY(run.cachedPath().contains("_41_57.html"));
    QVERIFY(QFile::exists(run.cachedPath()));
    QVERIFY(QFile::exists(before)); // the older file stays
    // Two posts are a whole build: the chapters and the challenges are both asked for again.
    QCOMPARE(postsOf(run.proxy).size(), 2);
    QVERIFY(readFile(run.cachedPath()).contains("Your Diamonds for Age 41"));
    QVERIFY(screen->documentKept());
    run.stop();
}

// Without a usable table the report must stop before it asks the service for anything, say so on
// its cover and leave the close button as the way out.
void TestDiamondModule::tableMissing()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    const QString appDir = run.home.filePath("app");
    QDir().mkpath(appDir + "/" + AppPaths::dataPath("xml"));
    const QByteArray realApp = qgetenv("CORVANE_APP_DIR");
    // The layout folder is pinned to the real one before the application folder is switched, so
    // the screen still finds its layouts while the table is looked for in the test's own folder.
    qputenv("CORVANE_LAYOUT_DIR", (realApp + "/layout"));
    qputenv("CORVANE_APP_DIR", appDir.toUtf8());
    // The real application folder comes back however the checks end.
    const std::unique_ptr<void, std::function<void(void *)>> restore(this, [realApp](void *) {
        // This deleter runs at the end of the scope, also when a failed check returns early. The
        // pointer given is only a non-null token, since a unique_ptr does not call its deleter for
        // null.
        qputenv("CORVANE_APP_DIR", realApp);
        qunsetenv("CORVANE_LAYOUT_DIR");
    });
    // Three cases that must end alike: no file at all (the empty entry writes none), text that is
    // not XML, and well-formed XML without a record.
    for (const QByteArray content : {QByteArray(), QByteArray("not a table <<"), QByteArray("<data></data>")}) {
        // Removes the file of the round before, so that each round sees its own content only.
        QFile::remove(appDir + "/" + AppPaths::dataPath("xml/diamond.xml"));
        if (!content.isEmpty()) {
            QFile f(appDir + "/" + AppPaths::dataPath("xml/diamond.xml"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
        run.proxy.clear();
        DiamondModule *screen = run.open();
        QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == DiamondModule::TABLE_MISSING; }, 20000));
        QVERIFY(ScreenWaits::serviceIdle());
        QCOMPARE(postsOf(run.proxy), QStringList());
        QVERIFY(run.coverShown());
        QVERIFY(screen->btn_close()->isVisible());
        QVERIFY(!QFile::exists(run.cachedPath()));
        QVERIFY(run.tapClose());
        // The host has let go of the screen, so the next round opens a new one.
        QVERIFY(!run.screen);
    }
    run.stop();
}

void TestDiamondModule::serviceStoppedMidBuild()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ServiceChannel::Policy quick;
    // Short waits between tries bring the failure text well within the 30 seconds allowed below;
    // cleanup puts the default policy back.
    quick.retryDelaysMs = {100, 200};
    quick.transferTimeoutMs = 2000;
    PhpUtility::setPolicy(quick);
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    run.proxy.clear();
    // Stopped as soon as the chapters have come: the readings request cannot be answered.
    QObject stopper;
    bool stopped = false;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &stopper, [&](Event &) {
        // The flag lets only the first delivery stop the service, should the event come again.
        if (!stopped) {
            stopped = true;
            run.service.stop();
        }
    });
    DiamondModule *screen = run.open();
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == DiamondModule::SERVICE_UNREACHABLE; }, 30000));
    // The listener refers to local variables and would act on later deliveries, so it goes as soon
    // as the failure has shown.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &stopper);
    QVERIFY(run.coverShown());
    QVERIFY(screen->btn_close()->isVisible());
    // Counted before the service returns. The same count after the restart shows that a failed
    // build does not resume by itself.
    const int posts = postsOf(run.proxy).size();
    QVERIFY(run.service.restart());
    // The restarted service may listen on another port, so the relay is pointed at the current
    // one.
    run.proxy.setTarget(run.service.port());
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(postsOf(run.proxy).size(), posts);
    QVERIFY(!QFile::exists(run.cachedPath()));
    // The pictures belong to a completed build, so a failed one must leave neither them nor a
    // document that a later opening would take as finished.
    QVERIFY(!QFile::exists(run.storage() + "/CV_db/images/folder_57/diamond_1.jpg"));
    QVERIFY(run.tapClose());
    run.stop();
}

void TestDiamondModule::coverSaysWhileTheServiceIsRetried()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    // The helper gets the relay, a reader of the cover's texts and the action that starts the
    // requests. It returns an empty string on success and otherwise the reason, which becomes the
    // failure message.
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.coverText(part); }, [&run] { run.open(); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.stop();
    QVERIFY(clientIdle());
}

void TestDiamondModule::pictureFolderNotWritable()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    // Only the parent is made, because the picture folder's own name is about to be taken by a
    // file.
    QDir().mkpath(QFileInfo(run.pictureFolder()).absolutePath());
    {
        QFile blocker(run.pictureFolder());
        // Opening for writing creates an empty file where the folder should be. This blocks the
        // folder even for an account that ignores permission bits, and the braces close the file
        // before the build starts.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DiamondModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    // Shown from memory with the pictures in the document; nothing kept under the cached name.
    QVERIFY(!screen->documentKept());
    QVERIFY(!QFile::exists(run.cachedPath()));
    QVERIFY(screen->DocumentString.contains("data:image/jpeg;base64,"));
    QVERIFY(pageText(screen->htmlLoader()).contains("SUMMARY"));
    QVERIFY(run.tapClose());
    run.stop();
}

void TestDiamondModule::documentFileNotWritable()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    // A folder under the document's name: no file can be written there.
    QVERIFY(QDir().mkpath(run.cachedPath()));
    DiamondModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    QVERIFY(!screen->documentKept());
    // The obstacle is still a folder: the failed write neither removed nor replaced it.
    QVERIFY(QFileInfo(run.cachedPath()).isDir());
    // No number is checked here because the clock is not fixed, so the age depends on the day of
    // the run.
    QVERIFY(pageText(screen->htmlLoader()).contains("Your Diamonds for Age"));
    // The pictures were saved, and the document shown from memory points at them.
    QVERIFY(QFile::exists(run.pictureFolder() + "/diamond_2.jpg"));
    QVERIFY(run.tapClose());
    run.stop();
}

void TestDiamondModule::resizeRelaysAllButTheWebView()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    DiamondModule *screen = run.open();
    // Resized straight after opening, so the change can arrive while the build is still under way.
    run.stage->resize(700, 1000);
    QTRY_COMPARE(GlobalVarContainer::ScreenW, 700.0);
    const qreal hh = ReadingScreenFrame::HeaderHeight(screen->header());
    // A fast build may already have taken the cover away, so its geometry is checked only if it is
    // there.
    if (screen->cover()) {
        DisplayObject *back = screen->cover()->findPart("back");
        QTRY_COMPARE(back->width(), 700.0);
        QCOMPARE(screen->cover()->y(), hh + 20);
        // The cover starts 20 below the header and its back loses the same 20 in height, so it
        // ends exactly at the bottom of the 1000 high stage.
        QCOMPARE(back->height(), 1000 - hh - 20);
    }
    QCOMPARE(screen->header()->scale(), 1.0);
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), screen).isEmpty());
    QVERIFY(run.waitBuilt());
    // Kept for comparison: at 600 wide the header shrinks to 600 / 700, about 0.86, while the web
    // view must still have this 700 wide rectangle.
    const QRectF rect = screen->htmlLoader()->rect();
    QCOMPARE(rect, QRectF(0, hh, 700, 1000 - hh));
    run.stage->resize(600, 900);
    QTRY_COMPARE(GlobalVarContainer::ScreenW, 600.0);
    QCOMPARE(screen->header()->scale(), 600 / 700.0);
    QCOMPARE(screen->htmlLoader()->rect(), rect);
    auto *close = ScenePath::find(run.stage.get(), "Diamond_Module/btn_close");
    QVERIFY(close && close->isVisible());
    // The right edge is measured in stage coordinates: after narrowing, the button must still lie
    // where it can be tapped.
    QVERIFY(close->boundsIn(nullptr).right() <= 600);
    QVERIFY(run.tapClose());
    // A cached opening follows resizes too, its web view aside.
    DiamondModule *cached = run.open();
    QVERIFY(cached->documentKept());
    const QRectF cachedRect = cached->htmlLoader()->rect();
    run.stage->resize(540, 960);
    QTRY_COMPARE(GlobalVarContainer::ScreenW, 540.0);
    QTRY_COMPARE(cached->header()->scale(), 540 / 700.0);
    QCOMPARE(cached->htmlLoader()->rect(), cachedRect);
    run.stop();
}

void TestDiamondModule::closeAfterWritingBegan()
{
    DiamondScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    DiamondScreenRun::person("Ann", "", "Lee", "07/14/1985");
    // The second picture's handler makes the document, shows the close button and asks for the
    // write; the button is clicked just after it, within that picture's delivery.
    CoverRecorder pictures([&run](const char *part) { return run.coverText(part); });
    DiamondModule *screen = run.open();
    bool shownAtClose = false;
    pictures.then = [&](const QString &what) {
        // Acts on the second picture only, and not once a close has been counted. The recorder
        // lives on through the second build, when the first screen is gone.
        if (what != QLatin1String("save") || pictures.count("save") != 2 || run.closes)
            return;
        shownAtClose = screen->btn_close()->isVisible();
        // Dispatched directly instead of as a tap through the event loop, so that nothing else is
        // delivered between the request to write and the close.
        screen->btn_close()->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    };
    QVERIFY(SceneInput::waitFor([&] { return run.closes == 1; }, kBuildTimeout));
    QVERIFY(shownAtClose);
    QVERIFY(!run.screen);
    // The write asked for is dropped with the closed screen; the next opening builds again
    // and shows a whole document.
    QVERIFY(ScreenWaits::documentWritesDone());
    QVERIFY(!QFile::exists(run.cachedPath()));
    run.proxy.clear();
    screen = run.open();
    // Checked before the wait: not kept yet means no file was found. It turns true once the new
    // build has written its own.
    QVERIFY(!screen->documentKept());
    QVERIFY(run.waitBuilt());
    QVERIFY(screen->documentKept());
    QVERIFY(QTest::qWaitFor([&] { return pageText(screen->htmlLoader()).contains("SUMMARY"); }, 20000));
    run.stop();
}

void TestDiamondModule::calculator()
{
    CalculatorScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 3, 5)));
    CalculatorScreenRun::person("John", "Paul", "Smith", "07/14/1985");
    // Listed after the start and the person, so files made by those belong to the baseline and any
    // later addition counts against the calculator.
    const QStringList filesBefore = storageFiles(run.storage());
    run.proxy.clear();
    ChartCalculatorModule *screen = run.open();
    QVERIFY(screen->btn_close()->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return pageText(screen->htmlLoader()).contains("Corenerstone:"); }, 20000));
    const QString page = pageText(screen->htmlLoader());
    QVERIFY(page.contains("For 2026, John's yearly and monthly cycles are:"));
    // This age is not REAL_AGE, which is 40 for the same birth date and clock. The two figures are
    // not meant to be compared.
    QVERIFY(page.contains("At age 42, John's Transits and Essence cycles are:"));
    // A number that could not be worked out would be printed as this text.
    QVERIFY(!page.contains("nan"));
    QVERIFY(run.tapClose());
    QCOMPARE(run.closes, 1);
    QVERIFY(ScreenWaits::serviceIdle());
    // Both waits come before the comparisons, so that a late request or a late file would still be
    // seen.
    QVERIFY(ScreenWaits::documentWritesDone());
    QCOMPARE(postsOf(run.proxy), QStringList());
    QCOMPARE(storageFiles(run.storage()), filesBefore);
    run.stop();
}

// The moc include after this line is needed because the class with Q_OBJECT is declared in a
// source file, not in a header.
READING_SCREEN_TEST_MAIN(TestDiamondModule)
#include "tst_diamondmodule.moc"
