// A timed run of the embedded web view on a real stage under X, printing its figures (no limits
// are checked): a report-sized document loaded into a view placed on the stage, and into one
// attached without a rectangle (as a screen keeps it under its cover) that is placed once the
// load has completed; for each, the time to the completion and to the document's first frame
// shown in place; and a view made some time before its document comes, as a screen makes it
// while its requests are under way.
#include "AppPaths.h"
#include "SceneInput.h"
#include "WebView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

constexpr int kTimeout = 30000;
constexpr int kRounds = 5;
const QColor kPageColour(0x20, 0x60, 0xa0);

// Waits in a running event loop, looking every millisecond (QTest's waits sleep between their
// rounds, which would be counted as the measured time).
bool waitLive(const std::function<bool()> &done, int ms)
{
    return SceneInput::waitFor(done, ms, 1);
}

QString reportDocument()
{
    QString html = QStringLiteral("<html><body style='margin:0;background:%1;color:white;font:16px sans-serif'>")
                       .arg(kPageColour.name());
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<h3>Section %1</h3><p>%2</p>").arg(i).arg(QString(40, QLatin1Char('w')).replace(QLatin1String("w"), QLatin1String("word ")));
    return html + QStringLiteral("</body></html>");
}

// Whether the stage window shows the document's colour at the middle of the view's rectangle.
bool showsDocument(QGraphicsView *stage, const QRect &rect)
{
    const QImage shot = stage->window()->grab().toImage();
    const QPoint p = stage->viewport()->mapTo(stage->window(), rect.center());
    return shot.pixelColor(p) == kPageColour;
}

struct Figures
{
    QList<qint64> loaded, shown;
};

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace

class TestWebViewTiming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placedAndUnplacedLoads();

private:
    bool round(bool placedFirst, Figures &figures, int madeAheadMs = 0);

    QTemporaryDir m_root;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QGraphicsView> m_stage;
    QString m_document;
};

void TestWebViewTiming::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("CORVANE_STORAGE_DIR", m_root.path().toUtf8());
    m_scene = std::make_unique<QGraphicsScene>();
    m_stage = std::make_unique<QGraphicsView>(m_scene.get());
    m_stage->setFrameShape(QFrame::NoFrame);
    m_stage->resize(800, 1000);
    m_stage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_stage.get()));
    m_document = reportDocument();
}

// One load: the view placed before it, or given its rectangle only once it has completed.
bool TestWebViewTiming::round(bool placedFirst, Figures &figures, int madeAheadMs)
{
    const QRect rect(0, 100, 800, 900);
    QObject owner;
    QPointer<WebView> view = new WebView(&owner);
    view->attach(m_stage.get());
    if (placedFirst)
        view->setRect(rect);
    bool complete = false;
    view->addEventListener(WebView::COMPLETE, &owner, [&](Event &) { complete = true; });
    if (madeAheadMs > 0) {
        QElapsedTimer ahead;
        ahead.start();
        waitLive([&] { return ahead.elapsed() >= madeAheadMs; }, madeAheadMs + 1000);
    }
    QElapsedTimer clock;
    clock.start();
    view->loadString(m_document);
    if (!waitLive([&] { return complete; }, kTimeout) || !view->loadSucceeded())
        return false;
    const qint64 loadedAt = clock.elapsed();
    if (!placedFirst)
        view->setRect(rect);
    if (!waitLive([&] { return showsDocument(m_stage.get(), rect); }, kTimeout))
        return false;
    figures.loaded << loadedAt;
    figures.shown << clock.elapsed() - loadedAt;
    view->dispose();
    return waitLive([&] { return view.isNull(); }, kTimeout);
}

void TestWebViewTiming::placedAndUnplacedLoads()
{
    // The first load also starts the web engine of the process.
    Figures warmUp;
    QVERIFY(round(true, warmUp));
    qInfo("first view of the run (engine start), placed: loaded %lld ms, shown %lld ms after",
          warmUp.loaded.first(), warmUp.shown.first());

    Figures placed, unplaced, ahead;
    for (int i = 0; i < kRounds; ++i) {
        QVERIFY(round(true, placed));
        QVERIFY(round(false, unplaced));
        QVERIFY(round(false, ahead, 100));
    }
    qInfo("placed before the load (median of %d): loaded %lld ms, shown %lld ms after", kRounds,
          median(placed.loaded), median(placed.shown));
    qInfo("placed after the load (median of %d): loaded %lld ms, shown %lld ms after placing", kRounds,
          median(unplaced.loaded), median(unplaced.shown));
    qInfo("made 100 ms before its document, placed after the load (median of %d): loaded %lld ms, shown %lld ms after placing",
          kRounds, median(ahead.loaded), median(ahead.shown));
}

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestWebViewTiming test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewtiming.moc"
