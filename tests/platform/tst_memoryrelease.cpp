// What the application hands back once a reading has closed, on the real web engine under X:
// the warm hidden page is made anew in a fresh renderer when a closed document left the
// renderer grown and no web view is left; it stays while a view still shows, or when the
// document left little.
#include "MemoryRelease.h"
#include "WebEngineWarmup.h"
#include "WebView.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QWebEnginePage>
#include <QtTest>
#include <memory>

namespace {

constexpr int kTimeout = 30000;
// Lines of a document that leaves the renderer tens of MB larger, even after it has gone.
constexpr int kLargeDocument = 30000;

bool settled()
{
    return !MemoryRelease::isPending() && WebEngineWarmup::isWarm();
}

} // namespace

class TestMemoryRelease : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void smallDocumentKeepsTheRenderer();
    void aViewStillAliveKeepsTheWarmPage();
    void closedReadingRenewsTheRenderer();

private:
    // A web view on the stage showing a document of `paragraphs` lines, its load complete.
    QPointer<WebView> showDocument(int paragraphs = 3);
    // The view disposed of as the main interface closes a reading, the release asked for twice
    // within the turn, and everything it started run.
    bool closeReading(QPointer<WebView> &view);

    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<QGraphicsView> m_stage;
};

void TestMemoryRelease::initTestCase()
{
    m_scene = std::make_unique<QGraphicsScene>(0, 0, 400, 300);
    m_stage = std::make_unique<QGraphicsView>(m_scene.get());
    m_stage->resize(400, 300);
    m_stage->show();
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(WebEngineWarmup::isWarm(), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(WebEngineWarmup::page()->renderProcessPid() > 0, kTimeout);
}

QPointer<WebView> TestMemoryRelease::showDocument(int paragraphs)
{
    QString html = QStringLiteral("<html><body><h1>Reading</h1>");
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<p>Line %1 of the reading, in <b>words</b> and <i>numbers</i>.</p>").arg(i);
    html += QStringLiteral("</body></html>");
    QPointer<WebView> view = new WebView(this);
    bool complete = false;
    view->addEventListener(WebView::COMPLETE, this, [&](Event &) { complete = true; });
    view->attach(m_stage.get());
    view->setRect(QRectF(0, 0, 400, 300));
    view->loadString(html);
    if (!QTest::qWaitFor([&] { return complete; }, kTimeout) || !view->loadSucceeded())
        return nullptr;
    return view;
}

void TestMemoryRelease::aViewStillAliveKeepsTheWarmPage()
{
    // A large document, still shown: the renderer has grown past the mark, yet it serves the view.
    const QPointer<WebView> view = showDocument(kLargeDocument);
    QVERIFY(view);
    QPointer<QWebEnginePage> warm = WebEngineWarmup::page();
    const qint64 renderer = warm->renderProcessPid();
    // One renderer serves the warm page and the view.
    QCOMPARE(view->view()->page()->renderProcessPid(), renderer);

    MemoryRelease::afterReadingClosed();
    QVERIFY(MemoryRelease::isPending());
    QTRY_VERIFY_WITH_TIMEOUT(!MemoryRelease::isPending(), kTimeout);
    QVERIFY(!WebEngineWarmup::isRenewing());
    QCOMPARE(WebEngineWarmup::page(), warm.data());
    QCOMPARE(warm->renderProcessPid(), renderer);

    view->dispose();
    QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), kTimeout);
}

bool TestMemoryRelease::closeReading(QPointer<WebView> &view)
{
    view->dispose();
    MemoryRelease::afterReadingClosed();
    MemoryRelease::afterReadingClosed();
    if (!view || !MemoryRelease::isPending())
        return false;
    return QTest::qWaitFor([] { return settled(); }, kTimeout) && view.isNull();
}

void TestMemoryRelease::smallDocumentKeepsTheRenderer()
{
    QPointer<WebView> view = showDocument();
    QVERIFY(view);
    QPointer<QWebEnginePage> warm = WebEngineWarmup::page();
    const qint64 renderer = warm->renderProcessPid();
    QVERIFY(closeReading(view));
    QVERIFY(WebEngineWarmup::rendererGrowthKb() >= 0);
    QCOMPARE(WebEngineWarmup::page(), warm.data());
    QCOMPARE(warm->renderProcessPid(), renderer);
}

void TestMemoryRelease::closedReadingRenewsTheRenderer()
{
    QPointer<WebView> view = showDocument(kLargeDocument);
    QVERIFY(view);
    QPointer<QWebEnginePage> old = WebEngineWarmup::page();
    const qint64 oldRenderer = old->renderProcessPid();
    QVERIFY(closeReading(view));
    QVERIFY(old.isNull());
    QWebEnginePage *renewed = WebEngineWarmup::page();
    QVERIFY(renewed);
    QTRY_VERIFY_WITH_TIMEOUT(renewed->renderProcessPid() > 0, kTimeout);
    QVERIFY(renewed->renderProcessPid() != oldRenderer);
    // The old renderer, with what it kept of the document, has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(oldRenderer)), kTimeout);

    // The renewed page serves the next reading.
    view = showDocument();
    QVERIFY(view);
    QCOMPARE(view->view()->page()->renderProcessPid(), renewed->renderProcessPid());
    view->dispose();
    QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), kTimeout);
}

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestMemoryRelease test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memoryrelease.moc"
