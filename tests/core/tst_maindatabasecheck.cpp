// Start-up step 4 through Main against the real service: after the chapters, the saved-login
// store is created and decides; a database that cannot be opened puts a clear message on the
// loading cover instead of leaving it on "Checking Database".
#include "DataManager.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "MainRun.h"
#include "TextField.h"

#include <QTemporaryDir>
#include <QtTest>

// Each row prepares a storage folder, runs the whole start-up on it and then checks two traces: a
// line in the debug log and the title left on the cover.
class TestMainDatabaseCheck : public QObject
{
    Q_OBJECT

private slots:
    void storeDecidesAfterTheChapters_data()
    {
        QTest::addColumn<QString>("storage"); // "empty", "installed" or "damaged"
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("coverTitle");
        QTest::newRow("first run") << QStringLiteral("empty") << QStringLiteral("the licence agreement is shown")
                                   << StartupChain::CHECKING_DATABASE;
        QTest::newRow("installed, nothing saved") << QStringLiteral("installed")
                                                  << QStringLiteral("the welcome screen is shown")
                                                  << QString(); // the welcome screen empties the cover
        QTest::newRow("damaged database") << QStringLiteral("damaged") << QStringLiteral("could not be opened")
                                          << DataManager::OPEN_FAILED;
    }
    void storeDecidesAfterTheChapters()
    {
        QFETCH(QString, storage);
        QFETCH(QString, logLine);
        QFETCH(QString, coverTitle);
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        QTemporaryDir folder;
        // Has to be set before databaseFolder() is asked for and before Main starts, so that the
        // prepared files and the application meet in the same temporary folder.
        qputenv("CORVANE_STORAGE_DIR", folder.path().toUtf8());
        QDir().mkpath(DataManager::databaseFolder());
        if (storage == QLatin1String("installed"))
            QVERIFY(QFile::copy(QDir(DataManager::readyMadeFolder()).filePath(QStringLiteral("CV.db")),
                                DataManager::databaseFile()));
        // Writes 1700 bytes of plain text (17 bytes, 100 times) under the database's name: the
        // file exists and is not empty, but it is no database.
        if (storage == QLatin1String("damaged")) {
            QFile f(DataManager::databaseFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("no database here ").repeated(100));
        }
        // Empties the log so that a line written by an earlier row cannot satisfy this row's
        // search.
        DebugLog::clear();
        MainRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        Main &main = run.showMain();
        QTRY_VERIFY_WITH_TIMEOUT(main.dataManager(), 20000);
        QCOMPARE(GlobalVarContainer::DATA_MANAGER.data(), static_cast<QObject *>(main.dataManager()));
        // The title is compared just once below, so the wait for the log line has to come first;
        // it shows that the store has made its decision.
        QTRY_VERIFY(DebugLog::recent().join('\n').contains(logLine));
        TextField *title = main.cover()->textPart(QStringLiteral("title_txt"));
        QVERIFY(title);
        QCOMPARE(title->text(), coverTitle);
        qunsetenv("CORVANE_STORAGE_DIR");
    }
};

QTEST_MAIN(TestMainDatabaseCheck)
#include "tst_maindatabasecheck.moc"
