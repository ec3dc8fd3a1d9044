// Small device services: the interface sounds, the system browser and quitting.
#include "AppQuit.h"
#include "DebugLog.h"
#include "Sfx_btn.h"
#include "Sfx_tap.h"
#include "SystemBrowser.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct WavInfo
{
    bool valid = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
};

// Reads the RIFF header of a PCM WAV file.
WavInfo readWav(const QString &path)
{
    WavInfo info;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return info;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return info;
    auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    int pos = 12;
    int byteRate = 0;
    bool pcm = false;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const int size = int(u32(pos + 4));
        if (id == "fmt ") {
            pcm = u16(pos + 8) == 1;
            info.channels = u16(pos + 10);
            info.rate = int(u32(pos + 12));
            byteRate = int(u32(pos + 16));
            info.bits = u16(pos + 22);
        } else if (id == "data" && byteRate > 0) {
            info.seconds = double(size) / byteRate;
            info.valid = pcm && pos + 8 + size <= b.size();
        }
        pos += 8 + size + (size & 1);
    }
    return info;
}

} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void soundAssetsAreShortPcmClips_data();
    void soundAssetsAreShortPcmClips();
    void soundsLoadAndPlay();
    void missingSoundIsLoggedAndSilent();

    void browserOpensWebAddresses_data();
    void browserOpensWebAddresses();
    void browserReportsPlatformFailure();
    void headlessRunNeverStartsBrowser();

    void quitGoesToTheHandler();
};

void TestPlatformServices::init()
{
    DebugLog::clear();
    SystemBrowser::resetRequests();
    AppQuit::resetRequests();
}

void TestPlatformServices::soundAssetsAreShortPcmClips_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("button") << QStringLiteral("Sfx_btn");
    QTest::newRow("tap") << QStringLiteral("Sfx_tap");
}

void TestPlatformServices::soundAssetsAreShortPcmClips()
{
    QFETCH(QString, name);
    const WavInfo wav = readWav(SoundPlayer::assetPath(name));
    QVERIFY2(wav.valid, qPrintable(SoundPlayer::assetPath(name)));
    QCOMPARE(wav.bits, 16);
    QVERIFY(wav.channels == 1 || wav.channels == 2);
    QVERIFY(wav.rate >= 22050);
    QVERIFY2(wav.seconds > 0.01 && wav.seconds < 0.5, qPrintable(QString::number(wav.seconds)));
}

void TestPlatformServices::soundsLoadAndPlay()
{
    QObject owner;
    auto *button = new Sfx_btn(&owner);
    auto *tap = new Sfx_tap(&owner);
    QCOMPARE(button->name(), QStringLiteral("Sfx_btn"));
    QCOMPARE(tap->name(), QStringLiteral("Sfx_tap"));
    // Asked before the clip is in: it plays once loaded.
    button->play();
    QTRY_VERIFY_WITH_TIMEOUT(button->isReady(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(tap->isReady(), 10000);
    QVERIFY(!button->hasFailed());
    tap->play();
    tap->play();
    QCOMPARE(button->playCount(), 1);
    QCOMPARE(tap->playCount(), 2);
    QVERIFY(DebugLog::recent().filter(QStringLiteral("Sound")).isEmpty());
}

void TestPlatformServices::missingSoundIsLoggedAndSilent()
{
    SoundPlayer missing(QStringLiteral("Sfx_absent"));
    QVERIFY(missing.hasFailed());
    QVERIFY(!missing.isReady());
    missing.play();
    QCOMPARE(missing.playCount(), 0);
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("Sound Sfx_absent not found")).size(), 1);

    // A file that is not a sound: the clip fails to load and says so.
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sounds"))));
    QFile bad(dir.filePath(QStringLiteral("sounds/Sfx_btn.wav")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a wave file at all");
    bad.close();
    const QByteArray appDir = qgetenv("CORVANE_APP_DIR");
    qputenv("CORVANE_APP_DIR", dir.path().toUtf8());
    Sfx_btn broken;
    qputenv("CORVANE_APP_DIR", appDir);
    QTRY_VERIFY_WITH_TIMEOUT(broken.hasFailed(), 10000);
    broken.play();
    QVERIFY(!broken.isReady());
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("could not be loaded")).size(), 1);
}

void TestPlatformServices::browserOpensWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https page") << "https://help.corvane.example/corvane-helpfile.html" << true;
    QTest::newRow("http page") << "http://www.corvane.example/" << true;
    QTest::newRow("blanks around") << "  https://www.corvane.example/  " << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("program scheme") << "ssh://host/" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "https:///page" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("credentials in a file address") << "file://user:secret@host/x" << false;
}

void TestPlatformServices::browserOpensWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QList<QUrl> asked;
    SystemBrowser::setOpener([&](const QUrl &url) { asked << url; return true; });
    QCOMPARE(SystemBrowser::open(address), opened);
    SystemBrowser::setOpener({});
    QCOMPARE(asked.size(), opened ? 1 : 0);
    QCOMPARE(SystemBrowser::requestCount(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(asked.first(), QUrl(address.trimmed()));
        QCOMPARE(SystemBrowser::lastRequest(), asked.first());
    } else {
        QCOMPARE(DebugLog::recent().filter(QStringLiteral("not a web address")).size(), 1);
        QVERIFY(DebugLog::recent().filter(QStringLiteral("secret")).isEmpty());
    }
}

void TestPlatformServices::browserReportsPlatformFailure()
{
    SystemBrowser::setOpener([](const QUrl &) { return false; });
    QVERIFY(!SystemBrowser::open(QStringLiteral("https://www.corvane.example/")));
    SystemBrowser::setOpener({});
    QCOMPARE(SystemBrowser::requestCount(), 1);
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("could not open")).size(), 1);
}

void TestPlatformServices::headlessRunNeverStartsBrowser()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(SystemBrowser::open(QStringLiteral("https://www.corvane.example/")));
    QCOMPARE(SystemBrowser::lastRequest(), QUrl(QStringLiteral("https://www.corvane.example/")));
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("not started on the offscreen platform")).size(), 1);
}

void TestPlatformServices::quitGoesToTheHandler()
{
    int handled = 0;
    AppQuit::setHandler([&] { ++handled; });
    AppQuit::quit();
    AppQuit::setHandler({});
    QCOMPARE(handled, 1);
    QCOMPARE(AppQuit::requests(), 1);
}

QTEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
