// The personality profile screen when things go wrong, in a real scene against the real
// service behind a recording relay: the service stopped mid-build, or refusing for a while, a picture list that is
// missing, not XML or empty, a picture folder that cannot be written, the purge before a
// reopening, stage resizes during a build and on a cached opening, and a tapped link.
#include "AppPaths.h"
#include "CoverRecorder.h"
#include "ProfileScreenRun.h"
#include "ScreenWaits.h"

#include <QFile>
#include <QRegularExpression>

class TestProfileFailures : public QObject
{
    Q_OBJECT

private slots:
    void serviceStoppedMidBuild();
    void coverSaysWhileTheServiceIsRetried();
    void emptyReadingShowsNoDataEntered();
    void pictureListUnusable_data();
    void pictureListUnusable();
    void pictureFolderNotWritable();
    void documentFileNotWritable();
    void purgeThenReopen();
    void resizeMidBuildAndWhenCached();
    void tappedLinkLeavesTheDocument();
};

void TestProfileFailures::serviceStoppedMidBuild()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ServiceChannel::Policy quick;
    quick.retryDelaysMs = {100, 200};
    quick.transferTimeoutMs = 2000;
    PhpUtility::setPolicy(quick);
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    // Stopped within the fourth reply's delivery, with the next request made.
    bool stopped = false;
    cover.then = [&](const QString &what) {
        if (!stopped && what == QLatin1String("reply") && cover.count(what) == 4) {
            stopped = true;
            run.service.stop();
        }
    };
    ProfileModule *screen = run.open();
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == ProfileModule::SERVICE_UNREACHABLE; }, 30000));
    cover.then = nullptr;
    // The cover stays with its message; nothing more is sent and nothing is written.
    QVERIFY(run.coverShown());
    const int posts = run.proxy.requests().size();
    QVERIFY(run.service.restart());
    run.proxy.setTarget(run.service.port());
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), posts);
    QVERIFY(!QFile::exists(run.cachedPath()));
    QVERIFY(screen->cover());
    // The close button still works; the next opening builds again, whole.
    QVERIFY(run.tapClose());
    run.proxy.clear();
    run.open();
    QVERIFY2(run.waitBuilt(), qPrintable(run.coverText("detail_txt")));
    QCOMPARE(run.profilePosts().first().fields.value("ui"), QStringLiteral("getcore"));
    QVERIFY(QFile::exists(run.cachedPath()));
    PhpUtility::setPolicy(ServiceChannel::Policy());
    run.stop();
}

void TestProfileFailures::coverSaysWhileTheServiceIsRetried()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.coverText(part); }, [&run] { run.open(); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.stop();
    QVERIFY(clientIdle());
}

void TestProfileFailures::emptyReadingShowsNoDataEntered()
{
    // The shipped content with every life-path text emptied.
    QTemporaryDir content;
    const QDir shipped(QStringLiteral(CORVANE_SERVICE_CONTENT));
    for (const QString &name : shipped.entryList({"*.xml"}, QDir::Files)) {
        QString text = ProfileScreenRun::readFile(shipped.filePath(name));
        if (name == QLatin1String("profile.xml")) {
            static const QRegularExpression lifePath(
                R"((<row ref="5" num="\d+"><item><title><!\[CDATA\[[^\]]*\]\]></title><desc><!\[CDATA\[).*?(\]\]></desc>))",
                QRegularExpression::DotMatchesEverythingOption);
            text.replace(lifePath, QStringLiteral("\\1\\2"));
        }
        QFile out(content.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    ProfileScreenRun run;
    QVERIFY2(run.start(540, 960, content.path()), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    run.open();
    QVERIFY(run.waitBuilt());
    const QString doc = ProfileScreenRun::readFile(run.cachedPath());
    const QString heading = "Your Life Path is " + GlobalVarContainer::USER->LIFEPATH_VALUE_STRING + "</h3>";
    QVERIFY(doc.contains(heading + "<font color=\"#ff0000\">No Data Entered</font><br/><br/><hr/>"));
    QCOMPARE(doc.count("No Data Entered"), 1);
    run.stop();
}

void TestProfileFailures::pictureListUnusable_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not XML") << QByteArray("this is not a picture list");
    QTest::newRow("empty list") << QByteArray("<?xml version=\"1.0\"?><data><iset></iset></data>");
}

void TestProfileFailures::pictureListUnusable()
{
    QFETCH(QByteArray, content);
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    // An application folder whose picture list is replaced; the layouts stay the real ones.
    const QString appDir = run.home.filePath("app");
    QDir().mkpath(appDir + "/" + AppPaths::dataPath("xml"));
    if (!content.isEmpty()) {
        QFile f(appDir + "/" + AppPaths::dataPath("xml/images.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QByteArray realApp = qgetenv("CORVANE_APP_DIR");
    qputenv("CORVANE_LAYOUT_DIR", (realApp + "/layout"));
    qputenv("CORVANE_APP_DIR", appDir.toUtf8());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    run.proxy.clear();
    run.open();
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == ProfileModule::LIST_MISSING; }, 20000));
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.profilePosts().size(), 1); // the core text only
    QVERIFY(run.coverShown());
    QVERIFY(!QFile::exists(run.cachedPath()));
    qputenv("CORVANE_APP_DIR", realApp);
    qunsetenv("CORVANE_LAYOUT_DIR");
    run.stop();
}

void TestProfileFailures::pictureFolderNotWritable()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // A file where the person's picture folder should be: no picture can be written.
    QDir().mkpath(QFileInfo(run.pictureFolder()).absolutePath());
    {
        QFile blocker(run.pictureFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    ProfileModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    // Shown from memory, not kept: the next opening builds it whole.
    QVERIFY(!screen->documentKept());
    QVERIFY(!QFile::exists(run.cachedPath()));
    QVERIFY(ProfileScreenRun::pageText(screen->htmlLoader()).contains("SUMMARY"));
    QVERIFY(run.tapClose());
    QVERIFY(QFile::remove(run.pictureFolder()));
    run.proxy.clear();
    run.open();
    QVERIFY(run.waitBuilt());
    QCOMPARE(run.profilePosts().size() > 30, true);
    QVERIFY(QFile::exists(run.cachedPath()));
    run.stop();
}

void TestProfileFailures::documentFileNotWritable()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // A folder under the document's name: no file can be written there.
    QVERIFY(QDir().mkpath(run.cachedPath()));
    ProfileModule *screen = run.open();
    QVERIFY(run.waitBuilt());
    QVERIFY(!screen->documentKept());
    QVERIFY(QFileInfo(run.cachedPath()).isDir());
    QVERIFY(ProfileScreenRun::pageText(screen->htmlLoader()).contains("SUMMARY"));
    run.stop();
}

void TestProfileFailures::purgeThenReopen()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    run.open();
    QVERIFY(run.waitBuilt());
    QVERIFY(QFile::exists(run.cachedPath()));
    QVERIFY(run.tapClose());
    bool purged = false;
    QObject listener;
    CachedDocument::addEventListener(CachedDocument::PURGE_COMPLETE, &listener, [&](Event &) { purged = true; });
    CachedDocument::Purge();
    QVERIFY(QTest::qWaitFor([&] { return purged; }, 5000));
    QVERIFY(!QFile::exists(run.cachedPath()));
    QCOMPARE(QDir(run.pictureFolder()).entryList(QDir::Files).size(), 15); // pictures kept
    run.proxy.clear();
    run.open();
    QVERIFY(run.coverShown());
    QVERIFY(run.waitBuilt());
    QCOMPARE(run.profilePosts().first().fields.value("ui"), QStringLiteral("getcore"));
    run.stop();
}

void TestProfileFailures::resizeMidBuildAndWhenCached()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    ProfileModule *screen = run.open();
    QVERIFY(QTest::qWaitFor([&] { return cover.count("save") >= 2; }, ProfileScreenRun::kBuildTimeout));
    run.stage->resize(700, 1000);
    QTRY_COMPARE(GlobalVarContainer::ScreenW, 700.0);
    DisplayObject *back = screen->cover()->findPart("back");
    QTRY_COMPARE(back->width(), 700.0);
    QCOMPARE(screen->header()->scale(), 1.0);
    QCOMPARE(screen->cover()->y(), screen->HeaderHeight() + 20);
    QCOMPARE(back->height(), 1000 - screen->HeaderHeight() - 20);
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), screen).isEmpty());
    auto *close = ScenePath::find(run.stage.get(), "Profile_Module/btn_close");
    QVERIFY(close);
    QCOMPARE(close->boundsIn(nullptr).right(), 700 - 5.0);
    QVERIFY(run.waitBuilt());
    // Once the cover is gone the web view keeps its rectangle.
    const QRectF rect = screen->htmlLoader()->rect();
    QCOMPARE(rect, QRectF(0, screen->HeaderHeight(), 700, 1000 - screen->HeaderHeight()));
    run.stage->resize(600, 900);
    QTRY_COMPARE(GlobalVarContainer::ScreenW, 600.0);
    QCOMPARE(screen->htmlLoader()->rect(), rect);
    QCOMPARE(screen->header()->scale(), 600 / 700.0);
    QVERIFY(run.tapClose());
    // A cached opening does not follow resizes.
    ProfileModule *cached = run.open();
    const qreal scale = cached->header()->scale();
    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), QSize(540, 960)));
    QCOMPARE(cached->header()->scale(), scale);
    run.stop();
}

void TestProfileFailures::tappedLinkLeavesTheDocument()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // A cached document is shown whatever it holds; this one is one big link.
    QVERIFY(CachedDocument::WriteNow(CachedDocument::ProfileName(),
        "<html><body style='margin:0'><a href='https://example.com/' style='display:block;width:100%;"
        "height:600px;background:#a33;color:white'>tap here</a></body></html>"));
    ProfileModule *screen = run.open();
    WebView *view = screen->htmlLoader();
    bool loaded = false;
    view->addEventListener(WebView::COMPLETE, screen, [&](Event &) { loaded = true; });
    QVERIFY(QTest::qWaitFor([&] { return loaded; }, 20000));
    const QUrl shown = view->location();
    QWidget *surface = view->view()->focusProxy();
    QVERIFY(surface);
    // Tapped once the link is on the screen.
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), view));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(SceneInput::waitFor([&] { return view->refusedNavigations() > 0; }, 20000));
    QCOMPARE(view->location(), shown);
    QVERIFY(ProfileScreenRun::pageText(view).contains("tap here"));
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileFailures)
#include "tst_profilefailures.moc"
