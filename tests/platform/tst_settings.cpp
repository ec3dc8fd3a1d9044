// The settings file shipped in the application folder, and what a missing or damaged one gives.
#include "DebugLog.h"
#include "Settings.h"
#include "SystemBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how Settings resolves a value: an environment variable wins, then the file in the folder
// named by CORVANE_APP_DIR, then the fallback given by the caller. The folder is process-wide
// state, so init() and cleanup() put the shipped one back around every case and data row. A case
// that needs another folder calls useAppFolder(), which also makes Settings load again. DebugLog
// is the second output under test: a file that can't be used has to leave a line there as well as
// empty values.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shippedFileHoldsEveryAddress();
    void outsidePagesAreWebAddresses_data();
    void outsidePagesAreWebAddresses();
    void environmentOverridesTheFile();
    void damagedFileGivesEmptySettings_data();
    void damagedFileGivesEmptySettings();
    void missingFileGivesEmptySettings();

private:
    void useAppFolder(const QString &folder);

    QString m_shippedFolder;
    QTemporaryDir m_dir;
};

void TestSettings::initTestCase()
{
    // Read once, before any case runs, because useAppFolder() overwrites this same variable and
    // the shipped folder could not be found again afterwards.
    m_shippedFolder = qEnvironmentVariable("CORVANE_APP_DIR");
    QVERIFY(!m_shippedFolder.isEmpty());
    qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
}

void TestSettings::init()
{
    useAppFolder(m_shippedFolder);
    // Cleared after the reload, so a case sees just the lines that its own actions log.
    DebugLog::clear();
}

void TestSettings::cleanup()
{
    // QtTest calls this after a failed case too, so a temporary folder doesn't stay in force for
    // the next one.
    useAppFolder(m_shippedFolder);
}

void TestSettings::useAppFolder(const QString &folder)
{
    // The variable has to be set first: reload() takes no folder, so in the opposite order it
    // would load from the previous one.
    qputenv("CORVANE_APP_DIR", folder.toUtf8());
    Settings::reload();
}

void TestSettings::shippedFileHoldsEveryAddress()
{
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS), QStringLiteral("http://127.0.0.1:8787/admin/"));
    QCOMPARE(Settings::value(Settings::ANALYTICS_COLLECTOR), QStringLiteral("http://127.0.0.1:8787/collect"));
    QVERIFY(!Settings::value(Settings::ANALYTICS_PROPERTY_ID).isEmpty());
    QVERIFY(QUrl(Settings::value(Settings::PROBE_ADDRESS)).isValid());
    QVERIFY(!Settings::value(Settings::PAGE_HOME_NAME).isEmpty());
    QVERIFY(DebugLog::recent().isEmpty());
}

void TestSettings::outsidePagesAreWebAddresses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileName");
    // An empty fileName means that the address is checked for being openable but not for the page
    // it names.
    QTest::newRow("home") << Settings::PAGE_HOME << QString();
    QTest::newRow("resources") << Settings::PAGE_RESOURCES << "numerology-resources.html";
    QTest::newRow("help") << Settings::PAGE_HELP << "corvane-helpfile.html";
    QTest::newRow("sample reports") << Settings::PAGE_SAMPLE_REPORTS << "numerology-readings-samples-iphone.html";
    QTest::newRow("sample reports android") << Settings::PAGE_SAMPLE_REPORTS_ANDROID
                                            << "numerology-readings-samples-android.html";
    QTest::newRow("name registration help") << Settings::PAGE_NAME_REGISTRATION_HELP << QString();
    QTest::newRow("relationship help") << Settings::PAGE_RELATIONSHIP_HELP << QString();
    QTest::newRow("chart explanation") << Settings::PAGE_CHART_EXPLANATION << QString();
    QTest::newRow("proportional chart explanation") << Settings::PAGE_PROPORTIONAL_CHART_EXPLANATION << QString();
    QTest::newRow("advert") << Settings::PAGE_ADVERT << QString();
}

void TestSettings::outsidePagesAreWebAddresses()
{
    QFETCH(QString, key);
    QFETCH(QString, fileName);
    const QString address = Settings::value(key);
    QVERIFY2(SystemBrowser::isOpenable(QUrl(address)), qPrintable(key + " = " + address));
    // The added slash makes the whole last path segment count: "/old-corvane-helpfile.html" would
    // not pass for "corvane-helpfile.html".
    if (!fileName.isEmpty())
        QVERIFY2(address.endsWith(QLatin1Char('/') + fileName), qPrintable(address));
}

void TestSettings::environmentOverridesTheFile()
{
    // Ties the key to the literal variable name used below; if the naming rule changed, this line
    // would fail before the override checks do.
    QCOMPARE(Settings::environmentName(Settings::SERVICE_BASE_ADDRESS), QStringLiteral("CORVANE_SERVICE_BASE_ADDRESS"));
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", "http://127.0.0.1:9999/admin/");
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS), QStringLiteral("http://127.0.0.1:9999/admin/"));
    // Set but empty also overrides: that is how a test switches the collector off.
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", "");
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS), QString());
    qunsetenv("CORVANE_SERVICE_BASE_ADDRESS");
    // An empty variable still overrides, so it takes the unset above to bring the file's value
    // back, and no reload is needed for it.
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS), QStringLiteral("http://127.0.0.1:8787/admin/"));
}

void TestSettings::damagedFileGivesEmptySettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unclosed section") << QByteArray("[service\nbase_address=http://x/admin/\n") << "unreadable line 1";
    QTest::newRow("line without =") << QByteArray("[service]\nbase_address=http://x/admin/\njust words\n")
                                    << "unreadable line 3";
    static const char binary[] = "[service]\nbase_address=\x01\x00\xff";
    // The explicit length carries the zero byte into the array; without it the copy would end
    // there. The text is 23 bytes plus 3 binary ones, and sizeof gives 27 because of the
    // terminator, hence the minus 1.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << "not a text file";
    QTest::newRow("not UTF-8") << QByteArray("[service]\nbase_address=caf\xe9\n") << "not UTF-8";
}

void TestSettings::damagedFileGivesEmptySettings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFile f(m_dir.filePath(QStringLiteral("corvane.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    // Closing writes out the buffered content, which must be on disk before useAppFolder() loads
    // it.
    f.close();
    useAppFolder(m_dir.path());
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS), QString());
    // One bad line discards the whole file: the row "line without =" has a well-formed
    // base_address, yet the fallback is returned.
    QCOMPARE(Settings::value(Settings::SERVICE_BASE_ADDRESS, QStringLiteral("fallback")), QStringLiteral("fallback"));
    const QStringList lines = DebugLog::recent();
    // The load reports the damage once; the two lookups above must not add lines of their own.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(reason) && lines.first().contains(QStringLiteral("using empty settings")),
             qPrintable(lines.first()));
}

void TestSettings::missingFileGivesEmptySettings()
{
    QTemporaryDir empty;
    useAppFolder(empty.path());
    QCOMPARE(Settings::value(Settings::ANALYTICS_COLLECTOR), QString());
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("Settings file not found")).size(), 1);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
