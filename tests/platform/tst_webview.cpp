// The embedded web view on a real stage under X: loads, completion, no JavaScript, refused
// navigations and the storage-folder limit on local files.
#include "AppPaths.h"
#include "DebugLog.h"
#include "WebContentPolicy.h"
#include "WebView.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>
#include <unistd.h>

namespace {

// In milliseconds. The waits that take it return as soon as their condition holds, so a passing
// run never spends the full 30 seconds; only a failing one does.
constexpr int kLoadTimeout = 30000;

// A failed open is recorded as a test failure, but QVERIFY2 returns from this helper alone and the
// caller carries on. The file is closed when f goes out of scope, so its bytes are written by the
// time the call returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// Counts the events a web view raises.
struct Recorder : QObject
{
    int completes = 0;
    int locationChanges = 0;
    // The handlers count through this recorder, so it has to exist for as long as the view can
    // raise events. Call it before the first load, or a completion could be missed.
    void listen(WebView *view)
    {
        view->addEventListener(WebView::COMPLETE, this, [this](Event &) { ++completes; });
        view->addEventListener(WebView::LOCATION_CHANGING, this, [this](Event &) { ++locationChanges; });
    }
};

QString plainText(WebView *view)
{
    // The page hands over its text through a callback, after toPlainText has returned. The wait
    // runs the event loop until the callback has set done; on a timeout the marker text comes
    // back, which makes the callers' content checks fail visibly.
    QString text;
    bool done = false;
    view->view()->page()->toPlainText([&](const QString &t) { text = t; done = true; });
    if (!QTest::qWaitFor([&] { return done; }, kLoadTimeout))
        return QStringLiteral("<no text>");
    return text;
}

// Whether any part of the view lies in the visible area of the stage.
bool showsOnStage(WebView *view)
{
    // Being visible to Qt is not enough: an unplaced view can be a visible widget parked beyond
    // the edges of its parent. The geometry is in the parent's coordinates, so it is compared with
    // the parent's own rectangle. A view without a parent does not count as shown.
    QWidget *w = view->view();
    return w->isVisible() && w->parentWidget() && w->geometry().intersects(w->parentWidget()->rect());
}

} // namespace

class TestWebView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function and, for the data-driven ones,
    // around each row, so every row starts with an empty log and no view left over.
    void init();
    void cleanup();

    void prepareEnvironmentOnlyUnderRoot();
    void placedByStageRectangle();
    void unplacedViewLoadsUnseenAndShowsOncePlaced();
    void keepsNothingOnDisk();
    void loadStringRaisesCompletionLater();
    void scriptsDoNotRun_data();
    void scriptsDoNotRun();
    void tappedLinkIsRefused_data();
    void tappedLinkIsRefused();
    void refreshStartedByDocumentIsRefused();
    void localFileOfStorageFolderLoads();
    void fileOutsideStorageFolderIsRefused_data();
    void fileOutsideStorageFolderIsRefused();
    void documentReadsOnlyStorageFiles();
    void longDocumentLoads();
    void disposeTakesViewOffAndDeletesIt();

private:
    WebView *newView(Recorder &recorder);

    // The folder and the files in it are removed when the test object is destroyed.
    QTemporaryDir m_root;
    QString m_storage;
    QString m_outside;
    // Declared before the stage so that it is destroyed after it: members go in reverse order, and
    // the stage shows this scene.
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QGraphicsView> m_stage;
    // Becomes null by itself when the view is deleted, which is how the tests and cleanup see that
    // a deferred deletion has taken place.
    QPointer<WebView> m_view;
};

void TestWebView::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_storage = m_root.filePath(QStringLiteral("storage"));
    m_outside = m_root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(m_storage));
    QVERIFY(QDir().mkpath(m_outside));
    // Has to come before the files are written and any view is made. The comparison below proves
    // that the variable took effect; without that, the inside and outside cases would test the
    // wrong folder.
    qputenv("CORVANE_STORAGE_DIR", m_storage.toUtf8());
    QCOMPARE(AppPaths::storageFolder(), QDir::cleanPath(m_storage));

    // The two doc.html files share a name but differ in text, so the text on the page tells which
    // of them was loaded.
    writeFile(m_storage + "/doc.html", "<html><body><p>inside document</p></body></html>");
    writeFile(m_storage + "/other.html", "<html><body><p>other document</p></body></html>");
    writeFile(m_outside + "/doc.html", "<html><body><p>outside document</p></body></html>");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_storage + "/inside.png"));
    QVERIFY(picture.save(m_outside + "/outside.png"));

    m_scene = std::make_unique<QGraphicsScene>();
    m_stage = std::make_unique<QGraphicsView>(m_scene.get());
    m_stage->resize(800, 600);
    m_stage->show();
    // The later tests grab the window's pixels and send clicks to it, which needs a window that is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_stage.get()));
}

void TestWebView::init()
{
    // Some tests expect exactly one matching log line, so lines left by an earlier test or row
    // would spoil their counts.
    DebugLog::clear();
}

void TestWebView::cleanup()
{
    // Null when the test has already closed its view or the view has gone with its owner.
    // Otherwise dispose only begins the close and the deletion follows in the event loop, so the
    // wait keeps the next test from sharing the stage with an old view.
    if (m_view)
        m_view->dispose();
    QTRY_VERIFY(m_view.isNull());
}

WebView *TestWebView::newView(Recorder &recorder)
{
    m_view = new WebView(&recorder);
    m_view->attach(m_stage.get());
    // Without a rectangle an attached view stays out of sight, and taps would not reach it. This
    // one covers the 800 x 600 stage.
    m_view->setRect(QRectF(0, 0, 800, 600));
    recorder.listen(m_view);
    return m_view;
}

void TestWebView::prepareEnvironmentOnlyUnderRoot()
{
    // main() ran it before the application was created.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Compares both ways: the switch must be present for root and absent for any other user, so
    // the test holds whichever account runs it.
    QCOMPARE(flags.contains("--no-sandbox"), geteuid() == 0);
    QVERIFY(flags.contains("--renderer-process-limit=1"));
    // Qt reads this attribute while the application object is being constructed, so setting it
    // afterwards would have no effect.
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    // Pages drawn without the GPU are composed in software as well, and no OpenGL driver is
    // loaded on X11 for the engine's shared context.
    if (flags.contains("--disable-gpu")) {
        QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("software"));
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
    }
}

void TestWebView::placedByStageRectangle()
{
    Recorder recorder;
    WebView *view = new WebView(&recorder);
    m_view = view;
    // Created off the stage and without a rectangle: nothing shows.
    QVERIFY(!view->isAttached());
    QVERIFY(!view->view()->isVisible());
    QVERIFY(!view->isShown());

    view->attach(m_stage.get());
    QVERIFY(view->isAttached());
    QCOMPARE(view->view()->parentWidget(), m_stage->viewport());
    QVERIFY(!view->isShown());
    QVERIFY(!showsOnStage(view));

    // The fractional top shows how a stage rectangle becomes whole pixels: 20.4 gives 20, while
    // the width and height stay 300 and 200.
    view->setRect(QRectF(10, 20.4, 300, 200));
    QCOMPARE(view->view()->geometry(), QRect(10, 20, 300, 200));
    QVERIFY(view->isShown());
    QVERIFY(showsOnStage(view));

    // An empty rectangle hides the view without detaching it.
    view->setRect(QRectF());
    QVERIFY(!view->isShown());
    QVERIFY(!showsOnStage(view));

    // Set before the detach on purpose: the view must remember the rectangle, since the second
    // attach below restores 0,50 800x550 with no further setRect.
    view->setRect(QRectF(0, 50, 800, 550));
    view->detach();
    QVERIFY(!view->isAttached());
    QVERIFY(!view->view()->isVisible());
    QVERIFY(!view->isShown());
    QCOMPARE(view->view()->parentWidget(), nullptr);
    // The stage as GlobalVarContainer holds it.
    view->attach(QPointer<QGraphicsView>(m_stage.get()));
    QCOMPARE(view->view()->parentWidget(), m_stage->viewport());
    QCOMPARE(view->view()->geometry(), QRect(0, 50, 800, 550));
    QVERIFY(view->isShown());
    QVERIFY(showsOnStage(view));
}

void TestWebView::unplacedViewLoadsUnseenAndShowsOncePlaced()
{
    // A screen keeps its view without a rectangle while a cover stands over the stage.
    Recorder recorder;
    // Made by hand because newView would give it a rectangle.
    m_view = new WebView(&recorder);
    WebView *view = m_view;
    view->attach(m_stage.get());
    recorder.listen(view);
    // One colour serves both sides: its name goes into the page's style, and the grabbed pixels
    // are compared with it. The link is 2000 pixels high and fills the width, so a tap that
    // reaches the page at all lands on it and shows up as a refused navigation.
    const QColor page(0x20, 0x60, 0xa0);
    view->loadString(QStringLiteral("<html><body style='margin:0;background:%1'><a href='other.html' "
                                    "style='display:block;width:100%;height:2000px'>tap here</a></body></html>")
                         .arg(page.name()));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    QVERIFY(view->loadSucceeded());
    QVERIFY(plainText(view).contains(QStringLiteral("tap here")));

    // Nothing of it shows on the stage, and taps anywhere on the stage do not reach it.
    const auto stageShows = [&](const QPoint &at) {
        // Grabs the whole window, so the point is mapped from viewport to window coordinates
        // before its pixel is read.
        const QImage shot = m_stage->window()->grab().toImage();
        return shot.pixelColor(m_stage->viewport()->mapTo(m_stage->window(), at)) == page;
    };
    const QRect placed(0, 100, 800, 500);
    // The unplaced view has drawn its page (it lays out and paints while out of sight), so a
    // view that showed on the stage would show that page there.
    const auto viewShowsPage = [&] {
        // Draws the view by itself, wherever it is parked, so this can be true while the stage
        // shows nothing of it.
        const QImage own = view->view()->grab().toImage();
        return !own.isNull() && own.pixelColor(own.rect().center()) == page;
    };
    QTRY_VERIFY_WITH_TIMEOUT(viewShowsPage(), kLoadTimeout);
    QVERIFY(!showsOnStage(view));
    QVERIFY(!stageShows(placed.center()));
    // Taps go to the window, which hands them to the widget under them there and then: the
    // view's input surface counts the presses it is given.
    QWidget *surface = view->view()->focusProxy();
    QVERIFY(surface);
    struct PressCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // Adds one for a press and nothing for other events. Returning false passes the event
            // on, so the page still gets the tap being counted.
            presses += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } counter;
    surface->installEventFilter(&counter);
    const auto tapStage = [&](const QPoint &at) {
        QTest::mouseClick(m_stage->window()->windowHandle(), Qt::LeftButton, {},
                          m_stage->viewport()->mapTo(m_stage->window(), at));
    };
    // Near one corner, the middle of the future rectangle, and near the opposite corner, so a view
    // parked over just part of the stage would be noticed too.
    for (const QPoint &at : {QPoint(1, 1), placed.center(), QPoint(799, 599)})
        tapStage(at);
    QCOMPARE(counter.presses, 0);
    QCOMPARE(view->refusedNavigations(), 0);

    // A resized stage keeps it out of sight: the parked view takes the stage's new size.
    m_stage->resize(900, 700);
    QTRY_COMPARE(view->view()->size(), m_stage->viewport()->size());
    // Makes sure that the stage really grew past its first width; otherwise the size comparison
    // above could hold without any resize having been followed.
    QVERIFY(m_stage->viewport()->width() > 800);
    QVERIFY(!showsOnStage(view));
    m_stage->resize(800, 600);
    QTRY_COMPARE(view->view()->size(), m_stage->viewport()->size());

    // Placed, it shows its page in its rectangle, and takes taps there.
    view->setRect(placed);
    QVERIFY(showsOnStage(view));
    QTRY_VERIFY_WITH_TIMEOUT(stageShows(placed.center()), kLoadTimeout);
    // This point is above the rectangle, whose top is at 100, so the view must fill its own place
    // and not the whole stage.
    QVERIFY(!stageShows(QPoint(400, 50)));
    bool tapped = false;
    // The engine may not take the first taps after the view is placed. Up to 40 tries of 500 ms
    // each allow about 20 seconds, and the loop stops at the first refusal.
    for (int i = 0; i < 40 && !tapped; ++i) {
        tapStage(placed.center());
        tapped = QTest::qWaitFor([&] { return view->refusedNavigations() > 0; }, 500);
    }
    QVERIFY(tapped);
    QVERIFY(counter.presses > 0);
    surface->removeEventFilter(&counter);
    // Neither the placing nor the refused taps started another load.
    QCOMPARE(recorder.completes, 1);
}

void TestWebView::keepsNothingOnDisk()
{
    // Report documents hold personal data: the engine keeps no cache or cookies of its own.
    Recorder recorder;
    WebView *view = newView(recorder);
    QWebEngineProfile *profile = view->view()->page()->profile();
    QVERIFY(profile->isOffTheRecord());
    QCOMPARE(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
    QCOMPARE(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
}

void TestWebView::loadStringRaisesCompletionLater()
{
    Recorder recorder;
    WebView *view = newView(recorder);
    view->loadString(QStringLiteral("<html><head><title>A title</title></head><body><p>Hello "
                                    "document</p></body></html>"));
    // The event loop has not run since loadString, so any count here would mean that the
    // completion was raised inside the call itself.
    QCOMPARE(recorder.completes, 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    QVERIFY(view->loadSucceeded());
    QVERIFY(plainText(view).contains(QStringLiteral("Hello document")));
    // A document handed over by the application is not reported as a change of location, nor
    // counted as a refused navigation.
    QCOMPARE(recorder.locationChanges, 0);
    QCOMPARE(view->refusedNavigations(), 0);

    // A second document replaces the first, with a completion of its own.
    view->loadString(QStringLiteral("<p>Second</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 2, kLoadTimeout);
    QVERIFY(plainText(view).contains(QStringLiteral("Second")));
}

void TestWebView::scriptsDoNotRun_data()
{
    QTest::addColumn<bool>("enableForControl");
    QTest::addColumn<QString>("expected");
    QTest::newRow("javascript off") << false << QStringLiteral("static text");
    // The same page with scripts switched back on shows that the check can see a script run.
    QTest::newRow("control: javascript on") << true << QStringLiteral("SCRIPT RAN");
}

void TestWebView::scriptsDoNotRun()
{
    QFETCH(bool, enableForControl);
    QFETCH(QString, expected);
    Recorder recorder;
    WebView *view = newView(recorder);
    // Must come before the load, because the script runs while the page is being parsed.
    if (enableForControl)
        view->view()->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    view->loadString(QStringLiteral(
        "<html><head><title>original</title></head><body><p id='x'>static text</p>"
        "<script>document.getElementById('x').textContent = 'SCRIPT RAN';"
        "document.title = 'changed';</script></body></html>"));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    const QString text = plainText(view);
    QVERIFY2(text.contains(expected), qPrintable(text));
    // The title reaches the page object separately from the completion, so it is polled rather
    // than compared once.
    QTRY_COMPARE_WITH_TIMEOUT(view->view()->page()->title(),
                              enableForControl ? QStringLiteral("changed") : QStringLiteral("original"),
                              kLoadTimeout);
}

void TestWebView::tappedLinkIsRefused_data()
{
    QTest::addColumn<QString>("href");
    // m_storage is already set here: Qt Test runs initTestCase before it asks for any rows.
    QTest::newRow("file of the storage folder") << QUrl::fromLocalFile(m_storage + "/other.html").toString();
    QTest::newRow("web address") << QStringLiteral("https://www.corvane.example/");
    // The quote inside the value closes the href, so the template turns it into href="other.html"
    // target="_blank" and the template's own quote ends the second attribute.
    QTest::newRow("new window") << QStringLiteral("other.html\" target=\"_blank");
}

void TestWebView::tappedLinkIsRefused()
{
    QFETCH(QString, href);
    Recorder recorder;
    WebView *view = newView(recorder);
    view->loadString(QStringLiteral(
                         "<html><body style='margin:0'><a href=\"%1\" style='display:block;"
                         "width:100%;height:500px;background:#a33;color:white'>tap here</a>"
                         "</body></html>")
                         .arg(href));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    // Kept so that the end of the test can show that the taps left the view where it was.
    const QUrl shown = view->location();

    // Tap until the engine has taken the first tap (it may not be ready for input at once).
    QWidget *surface = view->view()->focusProxy();
    QVERIFY(surface);
    // A link that asks for a new window is refused by another route with its own counter, so the
    // row decides which counter to watch.
    const bool newWindow = href.contains(QLatin1String("_blank"));
    const auto refused = [&] {
        return newWindow ? view->refusedWindows() > 0 : view->refusedNavigations() > 0;
    };
    bool tapped = false;
    for (int i = 0; i < 40 && !tapped; ++i) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
        tapped = QTest::qWaitFor(refused, 500);
    }
    QVERIFY(tapped);
    if (newWindow) {
        QCOMPARE(view->refusedNavigations(), 0);
    } else {
        // Compared with each other and not with 1, since more than one tap may have got through.
        // Every refused navigation must have raised one location event.
        QCOMPARE(recorder.locationChanges, view->refusedNavigations());
        QCOMPARE(view->requestedLocation(), QUrl(href));
    }
    QCOMPARE(view->location(), shown);
    QVERIFY(plainText(view).contains(QStringLiteral("tap here")));
    QCOMPARE(recorder.completes, 1);
}

void TestWebView::refreshStartedByDocumentIsRefused()
{
    Recorder recorder;
    WebView *view = newView(recorder);
    // The zero delay makes the document navigate by itself as soon as it has loaded, without any
    // tap.
    view->loadString(QStringLiteral("<html><head><meta http-equiv='refresh' content='0;url=other.html'>"
                                    "</head><body><p>stays</p></body></html>"));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(view->refusedNavigations() >= 1, kLoadTimeout);
    // The relative address resolves against the storage folder, which shows that a document given
    // as text has that folder as its base. Even a target inside the folder is refused when the
    // document starts the move.
    QCOMPARE(view->requestedLocation(), QUrl::fromLocalFile(m_storage + "/other.html"));
    QVERIFY(plainText(view).contains(QStringLiteral("stays")));
}

void TestWebView::localFileOfStorageFolderLoads()
{
    Recorder recorder;
    WebView *view = newView(recorder);
    // A plain path without a scheme; the location reported afterwards is the matching file
    // address.
    view->load(m_storage + "/doc.html");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    QVERIFY(view->loadSucceeded());
    QCOMPARE(view->location(), QUrl::fromLocalFile(m_storage + "/doc.html"));
    QVERIFY(plainText(view).contains(QStringLiteral("inside document")));

    // By file address as well.
    view->load(QUrl::fromLocalFile(m_storage + "/other.html").toString());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 2, kLoadTimeout);
    QVERIFY(view->loadSucceeded());
    QVERIFY(plainText(view).contains(QStringLiteral("other document")));
}

void TestWebView::fileOutsideStorageFolderIsRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("path") << m_outside + "/doc.html";
    QTest::newRow("file address") << QUrl::fromLocalFile(m_outside + "/doc.html").toString();
    // Starts with the storage folder's own path, so a mere comparison of prefixes would let it in.
    // Resolved, it is the doc.html of the outside folder.
    QTest::newRow("climbing out") << m_storage + "/../outside/doc.html";
    QTest::newRow("web address") << QStringLiteral("http://127.0.0.1:9/doc.html");
}

void TestWebView::fileOutsideStorageFolderIsRefused()
{
    QFETCH(QString, address);
    Recorder recorder;
    WebView *view = newView(recorder);
    // Gives the view something to show, so that the test can tell a refusal that keeps the old
    // document from one that blanks the page.
    view->loadString(QStringLiteral("<p>before</p>"));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);

    view->load(address);
    // A refused load still completes, and later like any other: the count is still 1 when load
    // returns and reaches 2 from the event loop. A caller has to ask loadSucceeded to tell the two
    // outcomes apart.
    QCOMPARE(recorder.completes, 1);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 2, kLoadTimeout);
    QVERIFY(!view->loadSucceeded());
    const QString text = plainText(view);
    QVERIFY2(text.contains(QStringLiteral("before")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("outside document")));
    // Relies on init having emptied the log for this row.
    QVERIFY(DebugLog::recent().filter(QStringLiteral("refused to show")).size() == 1);
}

void TestWebView::documentReadsOnlyStorageFiles()
{
    Recorder recorder;
    WebView *view = newView(recorder);
    // A remote picture would have to come from here.
    QTcpServer remote;
    // Listens on a free port chosen by the system, which is then written into the page as the
    // second argument.
    QVERIFY(remote.listen(QHostAddress::LocalHost));
    const QString outsidePicture = QUrl::fromLocalFile(m_outside + "/outside.png").toString();
    view->loadString(QStringLiteral("<html><body><img src='inside.png'><img src='%1'>"
                                    "<img src='http://127.0.0.1:%2/remote.png'></body></html>")
                         .arg(outsidePicture)
                         .arg(remote.serverPort()));
    // The load completes only once every picture has been fetched or refused.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    // Lets the server notice a connection that may already be waiting; without this the next check
    // could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(!remote.hasPendingConnections());
    // Of the three pictures only outside.png counts here. The one in the storage folder is
    // allowed, and the remote one neither reaches the server nor adds to this counter.
    QCOMPARE(view->refusedRequests(), 1);
    const QStringList refused = DebugLog::recent().filter(QStringLiteral("Web view refused to load"));
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused.first().contains(QStringLiteral("outside.png")));
}

void TestWebView::longDocumentLoads()
{
    // Longer than the engine takes as inline text: it goes through a file of the storage folder.
    Recorder recorder;
    WebView *view = newView(recorder);
    QString html = QStringLiteral("<html><body><p>start of the report</p>");
    const QString paragraph = QStringLiteral("<p>%1</p>").arg(QString(200, QLatin1Char('x')));
    // The target is 2,560,000 characters. Each paragraph adds 207 (200 letters and 7 of tags) to
    // the 38 of the opening, so the loop runs 12,367 times and stops at 2,560,007.
    while (html.size() < 2500 * 1024)
        html += paragraph;
    html += QStringLiteral("<p>end of the report</p></body></html>");
    view->loadString(html);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.completes, 1, kLoadTimeout);
    QVERIFY(view->loadSucceeded());
    QVERIFY(WebContentPolicy::isInsideFolder(view->location(), m_storage));
    const QString text = plainText(view);
    // Checking both ends shows that the text was not cut short on its way through the file.
    QVERIFY(text.startsWith(QStringLiteral("start of the report")));
    QVERIFY(text.endsWith(QStringLiteral("end of the report")));
    QCOMPARE(view->refusedNavigations(), 0);

    // Read before the close, because the view can no longer be asked once it is deleted. The file
    // must last as long as the view shows it and go when the view goes.
    const QString spilled = view->location().toLocalFile();
    QVERIFY(QFile::exists(spilled));
    view->dispose();
    QTRY_VERIFY(m_view.isNull());
    QVERIFY(!QFile::exists(spilled));
}

void TestWebView::disposeTakesViewOffAndDeletesIt()
{
    Recorder recorder;
    WebView *view = newView(recorder);
    // Watches the inner widget separately, to prove that it is deleted along with its view.
    QPointer<QWebEngineView> widget = view->view();
    view->loadString(QStringLiteral("<p>closing</p>"));
    // Closes while the load is still under way. The view leaves the stage at once but is deleted
    // later from the event loop, which is why it can still be questioned on the next lines.
    view->dispose();
    QVERIFY(!widget->isVisible());
    QVERIFY(!view->isAttached());
    view->dispose(); // a second close changes nothing
    QTRY_VERIFY(m_view.isNull());
    QVERIFY(widget.isNull());
    QVERIFY(m_stage->viewport()->findChildren<QWebEngineView *>().isEmpty());
    // The load begun before the close completes nowhere.
    QCOMPARE(recorder.completes, 0);
}

int main(int argc, char **argv)
{
    // Must run before the application object exists, since the sharing attribute and the engine's
    // environment variables are read at start-up.
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    // Declared after the application so that it is destroyed first: its stage is a widget and must
    // not outlive the QApplication.
    TestWebView test;
    // The result is the number of failed tests, so the process exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webview.moc"
