// The picture loader in virtual time: a good picture from a file and from a local HTTP server
// completes once; a silent server, a closed port, a missing file and a file that is no picture
// each get four attempts of 6000 ms and then one LOADER_TIMEOUT. Events bubble to containers.
#include "LocalHttpServer.h"
#include "VirtualTimerSource.h"

#include "Bitmap.h"
#include "DebugLog.h"
#include "LoadedImage.h"
#include "LoadedImageEvent.h"
#include "Sprite.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Encodes a picture of one colour in memory. JPEG loses detail, so the tests tell pictures apart
// by size and not by pixels.
QByteArray jpegOf(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

// Counts the loader's events as heard on a container above it (they bubble).
class Heard : public QObject
{
public:
    int complete = 0, progress = 0, timeout = 0;
    QList<int> percents;
    // Listens on the container and not on the loader, so every count above zero also shows that
    // the event bubbled. Perc is read inside the handler, which records its value at the moment of
    // each event. The loader is held by reference and must be alive whenever progress is reported.
    Heard(DisplayObject &container, LoadedImage &loader)
    {
        container.addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, this, [this](Event &) { ++complete; },
                                   "c");
        container.addEventListener(LoadedImageEvent::SHOW_PROGRESS, this,
                                   [this, &loader](Event &) {
                                       ++progress;
                                       percents << loader.Perc;
                                   },
                                   "p");
        container.addEventListener(LoadedImageEvent::LOADER_TIMEOUT, this, [this](Event &) { ++timeout; }, "t");
    }
};

} // namespace

class TestLoadedImage : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, so files written by one test are still there for the next.
    // The names meant to be missing must therefore never be written by any test.
    QTemporaryDir m_dir;

    // The file is closed when f goes out of scope, so its bytes are written out by the time the
    // caller uses the path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void goodPictureCompletesOnce_data()
    {
        QTest::addColumn<QString>("source"); // "file", "file url", "app folder" or "web"
        QTest::newRow("absolute path") << QStringLiteral("file");
        QTest::newRow("file address") << QStringLiteral("file url");
        QTest::newRow("application folder") << QStringLiteral("app folder");
        QTest::newRow("web address") << QStringLiteral("web");
    }
    void goodPictureCompletesOnce()
    {
        QFETCH(QString, source);
        const QByteArray jpeg = jpegOf(64, 48, QColor(200, 30, 30));
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.serve("/blog/post.jpg", {200, "image/jpeg", jpeg});
        const QString file = writeFile(QStringLiteral("forecast.jpg"), jpeg);
        // Kept so that it can be put back after the load: the application folder row changes the
        // variable for the whole process.
        const QByteArray appDir = qgetenv("CORVANE_APP_DIR");

        QString path;
        if (source == QLatin1String("file"))
            path = file;
        else if (source == QLatin1String("file url"))
            path = QUrl::fromLocalFile(file).toString();
        else if (source == QLatin1String("app folder")) {
            // This row passes a bare file name, which has to be found in the test's folder through
            // this variable.
            qputenv("CORVANE_APP_DIR", m_dir.path().toUtf8());
            path = QStringLiteral("forecast.jpg");
        } else
            path = server.url(QStringLiteral("/blog/post.jpg"));

        // Declared before the container and so destroyed after it, because the loader below it is
        // given the clock's address.
        VirtualTimerSource clock;
        Sprite container;
        auto *loader = new LoadedImage(path);
        container.addChild(loader);
        // Has to come before loadImage, so that the first attempt is already timed by the virtual
        // clock.
        loader->setTimerSource(&clock);
        Heard heard(container, *loader);
        QVERIFY(!loader->picture()); // construction loads nothing
        loader->loadImage();
        QCOMPARE(heard.complete, 0); // never inside the call
        // Waiting here runs the real event loop while virtual time stands still, so a slow machine
        // cannot use up the attempt's 6000 ms.
        QTRY_COMPARE(heard.complete, 1);
        qputenv("CORVANE_APP_DIR", appDir);

        QVERIFY(loader->picture());
        QCOMPARE(loader->picture()->image().size(), QSize(64, 48));
        QVERIFY(loader->picture()->smoothing());
        QCOMPARE(loader->numChildren(), 1);
        QVERIFY(heard.progress >= 1);
        QCOMPARE(heard.percents.last(), 100);
        QCOMPARE(loader->Perc, 100);
        // The attempt's timer is gone: running far past it changes nothing.
        clock.advance(60000);
        // The 60000 ms just passed would hold ten attempts; a timer left behind would show up here
        // or in AbortCnt.
        QCOMPARE(clock.pending(), 0);
        QCOMPARE(heard.complete, 1);
        QCOMPARE(heard.timeout, 0);
        QCOMPARE(loader->AbortCnt, 0);
    }

    void pictureThatNeverArrivesTimesOutAfterFourAttempts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("slow server") << QStringLiteral("slow");
        QTest::newRow("closed port") << QStringLiteral("closed");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("not a picture") << QStringLiteral("garbage");
    }
    void pictureThatNeverArrivesTimesOutAfterFourAttempts()
    {
        QFETCH(QString, kind);
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The server takes requests and never answers them. Only the slow row uses it.
        server.silent = true;
        QString path;
        if (kind == QLatin1String("slow")) {
            path = server.url(QStringLiteral("/slow.jpg"));
        } else if (kind == QLatin1String("closed")) {
            // Listening first yields a port that was really free. The server is destroyed at the
            // end of this block, which leaves an address where nobody answers.
            LocalHttpServer closed;
            QVERIFY(closed.listen());
            path = closed.url(QStringLiteral("/gone.jpg"));
        } else if (kind == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("no-such-picture.jpg"));
        } else {
            // The file exists and can be read, 18 bytes repeated 50 times, so only the decoding
            // can fail.
            path = writeFile(QStringLiteral("garbage.jpg"), QByteArray("this is no picture").repeated(50));
        }

        VirtualTimerSource clock;
        Sprite container;
        auto *loader = new LoadedImage(path);
        container.addChild(loader);
        loader->setTimerSource(&clock);
        Heard heard(container, *loader);
        // The log is shared by the process. Without this, failures logged by an earlier row would
        // count towards this one.
        DebugLog::clear();
        // A failed attempt logs why ("Picture ... cannot be read / not loaded / cannot be
        // decoded") and is left to run out of time.
        const auto failuresLogged = [] {
            // The log is not cleared between attempts, so after attempt n the count is n.
            return DebugLog::recent().filter(QRegularExpression(QStringLiteral("^Picture .* (cannot be|not loaded)"))).size();
        };
        loader->loadImage();
        // Each pass first waits in real time until the attempt is under way or has failed, and
        // only then moves the clock. The other order could end an attempt before its failure had
        // arrived, and the test would no longer show that a failure leaves the timer running.
        for (int attempt = 1; attempt <= 4; ++attempt) {
            if (kind == QLatin1String("slow"))
                // The attempt really went out: its request reached the server (on a new
                // connection or a reused one; a loaded machine may take a while).
                QTRY_COMPARE_WITH_TIMEOUT(server.requests, attempt, 15000);
            else
                // The failure has arrived; it must not end the attempt early.
                QTRY_COMPARE_WITH_TIMEOUT(failuresLogged(), attempt, 15000);
            // Checks both sides of the limit. For attempt 2 the clock reads 11999 with AbortCnt
            // still 1, and one millisecond later 12000 with AbortCnt 2.
            clock.advance(5999);
            QCOMPARE(loader->AbortCnt, attempt - 1);
            QCOMPARE(heard.timeout, 0);
            clock.advance(1);
            QCOMPARE(loader->AbortCnt, attempt);
        }
        QCOMPARE(heard.timeout, 1);
        QCOMPARE(heard.complete, 0);
        // 4 x 6000 = 24000, so each new attempt starts at the very moment the previous one ends,
        // with no pause between them.
        QCOMPARE(clock.now(), qint64(24000));
        QCOMPARE(clock.pending(), 0); // no fifth attempt
        clock.advance(60000);
        QCOMPARE(heard.timeout, 1);
        if (kind == QLatin1String("slow"))
            QCOMPARE(server.connections, 4);
        QVERIFY(!loader->picture());
    }

    // ReloadImage changes the path but does not give back attempts already spent.
    void reloadKeepsTheAttemptBudget()
    {
        VirtualTimerSource clock;
        Sprite container;
        auto *loader = new LoadedImage(m_dir.filePath(QStringLiteral("missing-a.jpg")));
        container.addChild(loader);
        loader->setTimerSource(&clock);
        Heard heard(container, *loader);
        loader->loadImage();
        clock.advance(6000);
        QCOMPARE(loader->AbortCnt, 1);

        loader->ReloadImage(m_dir.filePath(QStringLiteral("missing-b.jpg")));
        QCOMPARE(loader->path(), m_dir.filePath(QStringLiteral("missing-b.jpg")));
        // One attempt is used, so three remain: nothing at 17999 ms after the reload,
        // LOADER_TIMEOUT at 18000. A reload that reset AbortCnt would time out only after 24000.
        clock.advance(3 * 6000 - 1);
        QCOMPARE(heard.timeout, 0);
        clock.advance(1);
        QCOMPARE(heard.timeout, 1);
        QCOMPARE(loader->AbortCnt, 4);
    }

    void reloadReplacesTheShownPicture()
    {
        // The two sizes differ, so the size and width checked below tell which picture is shown.
        const QString first = writeFile(QStringLiteral("a.jpg"), jpegOf(100, 50, Qt::red));
        const QString second = writeFile(QStringLiteral("b.jpg"), jpegOf(30, 30, Qt::blue));
        VirtualTimerSource clock;
        Sprite container;
        auto *loader = new LoadedImage(first);
        container.addChild(loader);
        loader->setTimerSource(&clock);
        Heard heard(container, *loader);
        loader->loadImage();
        QTRY_COMPARE(heard.complete, 1);
        QCOMPARE(loader->width(), 100.0);

        loader->ReloadImage(second);
        QCOMPARE(loader->numChildren(), 0); // the old picture goes at once
        // The count runs on across loads: 2 means one completion for each picture.
        QTRY_COMPARE(heard.complete, 2);
        QCOMPARE(loader->numChildren(), 1);
        QCOMPARE(loader->picture()->image().size(), QSize(30, 30));
        QCOMPARE(loader->width(), 30.0);
    }

    void reloadWhileLoadingAbandonsTheEarlierAttempt()
    {
        LocalHttpServer slow;
        QVERIFY(slow.listen());
        slow.silent = true;
        const QString good = writeFile(QStringLiteral("c.jpg"), jpegOf(20, 10, Qt::green));
        VirtualTimerSource clock;
        Sprite container;
        auto *loader = new LoadedImage(slow.url(QStringLiteral("/slow.jpg")));
        container.addChild(loader);
        loader->setTimerSource(&clock);
        Heard heard(container, *loader);
        loader->loadImage();
        // The first request must be under way before the reload, or there would be nothing to
        // abandon.
        QTRY_COMPARE(slow.connections, 1);
        // Half of the first attempt is spent. If its timer outlived the reload it would fire 3000
        // ms later, well within the 60000 ms below.
        clock.advance(3000);
        loader->ReloadImage(good);
        QTRY_COMPARE(heard.complete, 1);
        clock.advance(60000);
        QCOMPARE(heard.timeout, 0);
        // Zero shows that neither the abandoned attempt nor the finished one was counted as timed
        // out.
        QCOMPARE(loader->AbortCnt, 0);
        QCOMPARE(loader->picture()->image().size(), QSize(20, 10));
    }
};

QTEST_MAIN(TestLoadedImage)
#include "tst_loadedimage.moc"
