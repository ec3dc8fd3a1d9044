// The background warm-up on a real window under X: nothing happens until it is enabled and the
// window has painted; then the hidden page, the parked view with its small document and the
// layout symbols run to the end, and nothing of them is left on the window or in the storage
// folder, nor refused by the view's guard.
#include "DebugLog.h"
#include "LayoutWarmup.h"
#include "SceneInput.h"
#include "WebEngineWarmup.h"
#include "WebView.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TestWebEngineWarmup : public QObject
{
    Q_OBJECT

private slots:
    void warmsAfterThePaintAndLeavesNothing();
};

void TestWebEngineWarmup::warmsAfterThePaintAndLeavesNothing()
{
    QTemporaryDir storage;
    QVERIFY(storage.isValid());
    qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
    QGraphicsScene scene;
    QGraphicsView stage(&scene);
    stage.resize(540, 960);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    DebugLog::clear();

    // Not enabled: a start does nothing, however long the window runs.
    WebEngineWarmup::start(stage.viewport());
    stage.viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(!WebEngineWarmup::page());
    QVERIFY(!LayoutWarmup::isDone());

    // Enabled: nothing before the window's next paint, everything after it.
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(stage.viewport());
    QVERIFY(!WebEngineWarmup::page());
    QVERIFY(!WebEngineWarmup::isWarm());
    // The wait runs the event loop, as the application does (QTest's waits sleep between their
    // rounds, and the engine's work, which runs in that loop, would crawl).
    QVERIFY(SceneInput::waitFor([] { return WebEngineWarmup::isWarm(); }, 60000));
    QVERIFY(LayoutWarmup::isDone());
    QVERIFY(WebEngineWarmup::page());

    // The parked view went with its document; the scene got nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(stage.viewport()->findChildren<QWebEngineView *>().isEmpty());
    QVERIFY(qApp->findChildren<WebView *>().isEmpty());
    QVERIFY(scene.items().isEmpty());
    // Its document and picture were shown from the storage folder and are gone from it.
    const QStringList left = QDir(storage.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    // Every symbol was built, the document was written, and the view's guard refused nothing
    // of it.
    const QString log = DebugLog::recent().join(QLatin1Char('\n'));
    QVERIFY2(!log.contains(QStringLiteral("Layout asset")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("refused")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("warm-up")), qPrintable(log));

    // A second start changes nothing.
    QWebEnginePage *page = WebEngineWarmup::page();
    WebEngineWarmup::start(stage.viewport());
    stage.viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(WebEngineWarmup::page(), page);
    QVERIFY(stage.viewport()->findChildren<QWebEngineView *>().isEmpty());
}

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestWebEngineWarmup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webenginewarmup.moc"
