// The script driver's dump-html on a real stage under X: it writes the document of the web
// view shown over the stage, and says so when none is open.
#include "ScriptDriver.h"
#include "Sprite.h"
#include "Stage.h"
#include "WebView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestDriveWebView : public QObject
{
    Q_OBJECT

private slots:
    void dumpHtmlWritesTheShownDocument()
    {
        QTemporaryDir dir;
        qputenv("CORVANE_STORAGE_DIR", dir.filePath(QStringLiteral("storage")).toUtf8());
        Stage stage;
        stage.resize(400, 300);
        stage.addRoot(new Sprite);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        const QString file = dir.filePath(QStringLiteral("page.html"));
        ScriptDriver driver(&stage);
        driver.setScript({QStringLiteral("dump-html ") + file});
        QCOMPARE(driver.run(), 1);
        QCOMPARE(driver.error(), QStringLiteral("line 1: no web view is open"));

        QObject owner;
        auto *view = new WebView(&owner);
        bool complete = false;
        view->addEventListener(WebView::COMPLETE, &owner, [&](Event &) { complete = true; });
        view->attach(&stage);
        view->setRect(QRectF(0, 0, 400, 300));
        view->loadString(QStringLiteral("<html><body><p>Your <b>life path</b> number</p></body></html>"));
        QTRY_VERIFY_WITH_TIMEOUT(complete, 30000);
        QCOMPARE(driver.run(), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<p>Your <b>life path</b> number</p>"));

        // Taken off the stage, it is no longer the open one.
        view->detach();
        QCOMPARE(driver.run(), 1);
        view->dispose();
    }
};

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestDriveWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drivewebview.moc"
