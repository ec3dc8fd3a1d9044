// The saved-login store on a real SQLite file in a temporary storage folder, with the
// in-process key store: the start-up decision, the first-run install, every operation and its
// completion, exact matching of unusual logins, and no clear password on disk or in the log.
#include "StoreTestSupport.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "MemoryKeyStore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

// One login as a test wants it saved. `marked` is handed to the store as the last argument of
// onSaveNewAccountToDB and comes back as save_info, 1 or 0, the flag that lets a later start sign
// in by itself.
struct Login
{
    QString email;
    QString password;
    bool marked;
};

// One start of the application: a store with its decision recorder and event log.
struct Run
{
    // `keys` is borrowed, not owned, so it must outlive the Run. Two Runs given the same key store
    // act as two starts on one machine: the second can read the passwords the first saved.
    explicit Run(KeyStore *keys)
        : store(std::make_unique<DataManager>(&decisions, keys)), events(*store) {}
    // The order of these three members matters. The store is built with a pointer to `decisions`
    // and `events` is built from `*store`, so each needs the one above it. Destruction goes the
    // other way, so the recorder of decisions is still there while the store shuts down.
    RecordingDecisions decisions;
    // Held by pointer so that a test can end the store before the Run itself goes out of scope, as
    // the search for clear passwords does before it reads the files.
    std::unique_ptr<DataManager> store;
    StoreEvents events;
};

} // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, once per
// data row where there is a `_data` slot. The usual pattern is to note how many events were seen,
// start an operation, wait for its event, then look at the file through rowsOnDisk() or start a
// second Run on the same folder and keys to see what survived.
class TestDataManager : public QObject
{
    Q_OBJECT

private:
    // While this object lives, CORVANE_STORAGE_DIR points at its folder, which is how each
    // DataManager of the test finds the same files.
    std::unique_ptr<TemporaryStorage> m_storage;
    std::unique_ptr<MemoryKeyStore> m_keys;

    // First run through to the welcome screen.
    void install(Run &run)
    {
        // The answers arrive through the event loop, so each step must wait for its decision
        // before the next begins. The whole list is compared, not just its last entry, so a
        // repeated or extra decision fails too. This expects a storage folder without a database;
        // with one already there the store would not ask for the licence.
        run.store->CheckBaseStorage();
        QTRY_COMPARE(run.decisions.calls, QStringList{QStringLiteral("ShowEula")});
        run.store->EULA_Accepted();
        QTRY_COMPARE(run.decisions.calls,
                     QStringList({QStringLiteral("ShowEula"), QStringLiteral("ShowWelcome")}));
    }

    // Saves one login and waits until it is done, so that rows end up in the order of the calls.
    void save(Run &run, const Login &login)
    {
        const int before = run.events.seen.size();
        run.store->onSaveNewAccountToDB(login.email, login.password, QString(), login.marked);
        QTRY_COMPARE(run.events.seen.size(), before + 1);
        QCOMPARE(run.events.seen.last(), CV_Event::ACCOUNT_ADDED);
        // ACCOUNT_ADDED alone does not prove a row was written, since the store raises it for a
        // failed save as well. The empty error text is what tells success.
        QCOMPARE(run.store->lastError(), QString());
    }

    // Waits for the one event an operation raises and returns its type.
    QString awaitOne(Run &run, int before)
    {
        // QTRY_COMPARE leaves the enclosing function with a plain `return;`, which would not
        // compile in one that returns a QString, so it sits in a lambda of its own. `before` must
        // be read before the operation starts: with 3 events seen, this waits for a fourth and
        // returns entry 3. After a timeout with no event the result is an empty string, which
        // matches no event type, so the caller's comparison fails too.
        [&] { QTRY_COMPARE(run.events.seen.size(), before + 1); }();
        return run.events.seen.size() > before ? run.events.seen.at(before) : QString();
    }

private slots:
    void init()
    {
        // The signed-in account and the log are static and outlive a test, so without these two
        // calls one test would see the account and the log lines of the one before.
        GlobalVarContainer::Reset();
        DebugLog::clear();
        m_storage = std::make_unique<TemporaryStorage>();
        m_keys = std::make_unique<MemoryKeyStore>();
    }
    void cleanup()
    {
        m_keys.reset();
        // The folder has to go here rather than be replaced in init(). Assigning over a live
        // TemporaryStorage would first build the new one, which sets the environment variable, and
        // then destroy the old one, which unsets it again.
        m_storage.reset();
    }

    void firstRunAsksForTheLicenceThenInstallsAndWelcomes()
    {
        Run run(m_keys.get());
        run.store->CheckBaseStorage();
        QVERIFY(run.decisions.calls.isEmpty()); // never inside the call
        QTRY_COMPARE(run.decisions.calls, QStringList{QStringLiteral("ShowEula")});
        // Nothing is installed while the licence is still unanswered; the file appears after
        // EULA_Accepted().
        QVERIFY(!QFile::exists(DataManager::databaseFile()));

        run.store->EULA_Accepted();
        // Checked before the event loop runs again: the count is still 1, so the welcome decision
        // did not come from inside EULA_Accepted().
        QCOMPARE(run.decisions.calls.size(), 1);
        QTRY_COMPARE(run.decisions.calls.size(), 2);
        QCOMPARE(run.decisions.calls.last(), QStringLiteral("ShowWelcome"));
        // The path is spelled out here instead of taken from databaseFile(), so the layout of the
        // folder is itself under test.
        QVERIFY(QFile::exists(m_storage->path(QStringLiteral("CV_db/CV.db"))));
        QVERIFY(run.store->accountsArray.isEmpty());

        // The cache size belongs to a connection, not to the file, so it must be asked through the
        // store's own connection; one opened by the test would report its own setting.
        QSqlQuery pragma(QSqlDatabase::database(run.store->connectionName()));
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA cache_size")) && pragma.next());
        QCOMPARE(pragma.value(0).toInt(), 4000);

        // The next start finds the database and goes straight to the welcome screen.
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("ShowWelcome")});
    }

    // The mark decides first and the row order second. In the third case row 1 has save_info 0 and
    // is passed over, so the second login signs in; in the second case both are marked and the
    // earlier row wins.
    void laterRunDecidesByTheFirstMarkedRow_data()
    {
        QTest::addColumn<QList<Login>>("logins");
        QTest::addColumn<QString>("autoLogin"); // empty: the welcome screen

        QTest::newRow("one marked") << QList<Login>{{"ann@example.com", "secret1", true}}
                                    << QStringLiteral("ann@example.com");
        QTest::newRow("two marked: the first") << QList<Login>{{"ann@example.com", "secret1", true},
                                                               {"bob@example.com", "secret2", true}}
                                               << QStringLiteral("ann@example.com");
        QTest::newRow("unmarked, then marked") << QList<Login>{{"ann@example.com", "secret1", false},
                                                               {"bob@example.com", "secret2", true}}
                                               << QStringLiteral("bob@example.com");
        QTest::newRow("none marked") << QList<Login>{{"ann@example.com", "secret1", false}}
                                     << QString();
    }
    void laterRunDecidesByTheFirstMarkedRow()
    {
        QFETCH(QList<Login>, logins);
        QFETCH(QString, autoLogin);
        {
            // The inner block ends the first store before the second one starts, so the later run
            // knows only what is in the file and the key store.
            Run first(m_keys.get());
            install(first);
            for (const Login &l : logins)
                save(first, l);
        }
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls.size(), 1);
        // The list holds every saved login, marked or not; the mark affects only the decision.
        QCOMPARE(later.store->accountsArray.size(), logins.size());
        if (autoLogin.isEmpty()) {
            QCOMPARE(later.decisions.calls.first(), QStringLiteral("ShowWelcome"));
            return;
        }
        QCOMPARE(later.decisions.calls.first(), QStringLiteral("AutoLoginAccount"));
        QCOMPARE(later.decisions.record.email, autoLogin);
        // The search always finds an entry: each data row that names an automatic login also lists
        // it, and no email occurs twice within a row. That makes the dereference below valid.
        const auto it = std::find_if(logins.begin(), logins.end(),
                                     [&](const Login &l) { return l.email == autoLogin; });
        QCOMPARE(later.decisions.record.password, it->password);
        QCOMPARE(later.decisions.record.save_info, 1);
        QCOMPARE(later.decisions.record.uname, QString());
    }

    void logoutClearsEveryMarkAndMarkingTouchesOnlyTheSignedInAccount()
    {
        Run run(m_keys.get());
        install(run);
        save(run, {"ann@example.com", "secret1", true});
        save(run, {"bob@example.com", "secret2", true});
        // LogoutAccount takes no login, so these two globals tell it which row is the signed-in
        // one. They must be set before the call that marks it.
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");

        int before = run.events.seen.size();
        // Without an argument the call clears the mark on all rows, not only that of the signed-in
        // account: both rows go from 1 to 0.
        run.store->LogoutAccount();
        QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_UPDATED);
        for (const QVariantList &row : rowsOnDisk())
            QCOMPARE(row.at(3).toInt(), 0);

        before = run.events.seen.size();
        // With false the call sets the mark of the signed-in account instead. Both rows stand at 0
        // here, so the result 1 and 0 shows that the first row was marked and the second left
        // alone.
        run.store->LogoutAccount(false);
        QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_UPDATED);
        const QList<QVariantList> rows = rowsOnDisk();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(3).toInt(), 1);
        QCOMPARE(rows.at(1).at(3).toInt(), 0);

        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
        QCOMPARE(later.decisions.record.email, QStringLiteral("ann@example.com"));
    }

    void secondLoginToASavedAccountAddsNoRow()
    {
        Run run(m_keys.get());
        install(run);
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");

        int before = run.events.seen.size();
        // No row matches yet, so the check saves the login and reports ACCOUNT_ADDED. The new row
        // is marked from the start.
        run.store->onCheckForNewAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_ADDED);
        QCOMPARE(rowsOnDisk().size(), 1);
        QCOMPARE(rowsOnDisk().at(0).at(3).toInt(), 1);

        before = run.events.seen.size();
        // Both calls are queued without waiting in between. The logout sets the mark to 0, then
        // the check finds the existing row and sets it back to 1. Each raises ACCOUNT_UPDATED,
        // hence two events and still one row.
        run.store->LogoutAccount();
        run.store->onCheckForNewAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        QTRY_COMPARE(run.events.seen.size(), before + 2);
        QCOMPARE(run.events.seen.mid(before),
                 QStringList({CV_Event::ACCOUNT_UPDATED, CV_Event::ACCOUNT_UPDATED}));
        const QList<QVariantList> rows = rowsOnDisk();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(3).toInt(), 1);
    }

    // Each case pairs a login with a near one that must count as different. In the first only a
    // trailing blank in the password differs; in the others only the email does.
    void unusualLoginsAreStoredAndMatchedExactly_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("nearEmail");
        QTest::addColumn<QString>("nearPassword");

        QTest::newRow("quotes") << QStringLiteral("o'neil\"x@example.com") << QStringLiteral("pa'ss\"word")
                                << QStringLiteral("o'neil\"x@example.com") << QStringLiteral("pa'ss\"word ");
        // Pasted into a statement, the quote in this email would close the literal and the OR part
        // would match every row, while the password would drop the table. As bound values both are
        // plain text.
        QTest::newRow("injection") << QStringLiteral("a@b.c' OR '1'='1") << QStringLiteral("x'); DROP TABLE Users;--")
                                   << QStringLiteral("a@b.c") << QStringLiteral("x'); DROP TABLE Users;--");
        // Taken as a LIKE pattern, the first email would match the second, with % standing for X
        // and _ for itself. Only a comparison for equality keeps them apart.
        QTest::newRow("semicolons and wildcards") << QStringLiteral("a;b%_c@example.com") << QStringLiteral("%_;*?\\")
                                                  << QStringLiteral("a;bX_c@example.com") << QStringLiteral("%_;*?\\");
        // Guards against folding case in the email and trimming the password, whose outer blanks
        // are part of it.
        QTest::newRow("case and blanks") << QStringLiteral("Ann@Example.com") << QStringLiteral(" Secret ")
                                         << QStringLiteral("ann@example.com") << QStringLiteral(" Secret ");
        QTest::newRow("non-latin") << QStringLiteral("zoë@exämple.com") << QStringLiteral("пароль✓日本")
                                   << QStringLiteral("zoe@example.com") << QStringLiteral("пароль✓日本");
    }
    void unusualLoginsAreStoredAndMatchedExactly()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, nearEmail);
        QFETCH(QString, nearPassword);
        {
            Run run(m_keys.get());
            install(run);
            GlobalVarContainer::ACCOUNT_EMAIL = email;
            GlobalVarContainer::ACCOUNT_PASSWORD = password;
            int before = run.events.seen.size();
            // Three checks in a row: the new login is added, the same login again is found and
            // updated, and the near one is added as a second row. A match that is too loose would
            // show as ACCOUNT_UPDATED in the third step.
            run.store->onCheckForNewAccount(email, password);
            QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_ADDED);

            before = run.events.seen.size();
            run.store->onCheckForNewAccount(email, password);
            QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_UPDATED);

            // A login that differs in one character is another login.
            GlobalVarContainer::ACCOUNT_EMAIL = nearEmail;
            GlobalVarContainer::ACCOUNT_PASSWORD = nearPassword;
            before = run.events.seen.size();
            run.store->onCheckForNewAccount(nearEmail, nearPassword);
            QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_ADDED);
            QCOMPARE(rowsOnDisk().size(), 2);
            QCOMPARE(rowsOnDisk().at(0).at(0).toString(), email);
        }
        // A fresh start reads both logins back, which shows that the text survives storing and
        // decoding unchanged and that rows keep their order.
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
        QCOMPARE(later.decisions.record.email, email);
        QCOMPARE(later.decisions.record.password, password);
        QCOMPARE(later.store->accountsArray.size(), 2);
        QCOMPARE(later.store->accountsArray.at(1).email, nearEmail);
        QCOMPARE(later.store->accountsArray.at(1).password, nearPassword);
    }

    void changedLoginKeepsItsMark()
    {
        {
            Run run(m_keys.get());
            install(run);
            save(run, {"ann@example.com", "old-secret", true});
            save(run, {"bob@example.com", "other", false});
            // The globals carry the new login and the arguments of onUpdateAccountInfo the old
            // one, which is how the store knows both which row to change and what to write.
            GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann.new@example.com");
            GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("new-secret");
            run.store->onUpdateAccountInfo(QStringLiteral("ann@example.com"), QStringLiteral("old-secret"));
            // No event of its own: the next operation completes after it.
            const int before = run.events.seen.size();
            run.store->LogoutAccount(false);
            QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_UPDATED);
        }
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
        QCOMPARE(later.decisions.record.email, QStringLiteral("ann.new@example.com"));
        QCOMPARE(later.decisions.record.password, QStringLiteral("new-secret"));
        // Still two entries, with the second one in its place: the changed login replaced the old
        // row instead of being added after it.
        QCOMPARE(later.store->accountsArray.size(), 2);
        QCOMPARE(later.store->accountsArray.at(1).email, QStringLiteral("bob@example.com"));
    }

    // The three rows share an email or a password with the signed-in login, but only the first
    // shares both. Matching by email alone would delete two rows, and so would matching by
    // password alone.
    void removeLoginEntryDeletesOnlyThatLogin()
    {
        Run run(m_keys.get());
        install(run);
        save(run, {"ann@example.com", "secret1", true});
        save(run, {"ann@example.com", "another", true});
        save(run, {"bob@example.com", "secret1", true});
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
        const int before = run.events.seen.size();
        run.store->RemoveLoginEntry();
        QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_UPDATED);
        const QList<QVariantList> rows = rowsOnDisk();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(rows.at(1).at(0).toString(), QStringLiteral("bob@example.com"));

        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
        // The password column on disk is not readable text, so a second start is used to tell
        // which of the two rows with the same email was left.
        QCOMPARE(later.decisions.record.password, QStringLiteral("another"));
    }

    void operationsCompleteInTheOrderStartedAndNeverInsideTheCall()
    {
        Run run(m_keys.get());
        install(run);
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
        // Five operations start without the event loop running between them. In order: the first
        // login is added unmarked, then marked, the second is added marked, both marks are
        // cleared, and the first login is deleted. That leaves one row with mark 0. If the
        // clearing ran before the second save, that row would still have 1.
        run.store->onSaveNewAccountToDB(QStringLiteral("ann@example.com"), QStringLiteral("secret1"),
                                        QString(), false);
        run.store->LogoutAccount(false);
        run.store->onSaveNewAccountToDB(QStringLiteral("bob@example.com"), QStringLiteral("secret2"),
                                        QString(), true);
        run.store->LogoutAccount(true);
        run.store->RemoveLoginEntry();
        QVERIFY(run.events.seen.isEmpty());
        QTRY_COMPARE(run.events.seen.size(), 5);
        QCOMPARE(run.events.seen,
                 QStringList({CV_Event::ACCOUNT_ADDED, CV_Event::ACCOUNT_UPDATED, CV_Event::ACCOUNT_ADDED,
                              CV_Event::ACCOUNT_UPDATED, CV_Event::ACCOUNT_UPDATED}));
        const QList<QVariantList> rows = rowsOnDisk();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("bob@example.com"));
        QCOMPARE(rows.at(0).at(3).toInt(), 0);
    }

    void installKeepsWhatTheStorageFolderHolds()
    {
        // The picture is put into the database folder before the first run, so the installer meets
        // a folder that exists but has no database. It must still treat this as a first run and
        // add its file beside what is there.
        const QString picture = m_storage->path(QStringLiteral("CV_db/images/folder_12/chart.jpg"));
        QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
        {
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a chart picture");
        }
        Run run(m_keys.get());
        install(run);
        QFile f(picture);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a chart picture"));
        // Only the database and the pictures: no temporary file left behind.
        QCOMPARE(QDir(DataManager::databaseFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("CV.db"), QStringLiteral("images")}));
    }

    void installWorksFromARelativeApplicationFolder()
    {
        // The variable belongs to the whole process, so the old value is kept and put back before
        // the final check, which would leave the test at once if it failed.
        const QByteArray appDir = qgetenv("CORVANE_APP_DIR");
        qputenv("CORVANE_APP_DIR", QDir::current().relativeFilePath(QString::fromUtf8(appDir)).toUtf8());
        Run run(m_keys.get());
        install(run);
        qputenv("CORVANE_APP_DIR", appDir);
        QVERIFY(QFile::exists(DataManager::databaseFile()));
    }

    void storageFolderWithUnusualCharacters()
    {
        // These characters have a meaning in places a path may pass through: # ? and %20 in a URI,
        // the quote and the semicolon in SQL or option strings. The folder name must be taken
        // literally.
        const QString odd = m_storage->path(QStringLiteral("my data #1?; 'x' %20"));
        QVERIFY(QDir().mkpath(odd));
        // Moves the store to the inner folder. No restoring is needed: m_storage removes the
        // variable and the whole folder in cleanup(). Its path() still refers to the outer folder,
        // so the check below builds the path from `odd`.
        qputenv("CORVANE_STORAGE_DIR", odd.toUtf8());
        {
            Run run(m_keys.get());
            install(run);
            save(run, {"ann@example.com", "secret1", true});
        }
        QVERIFY(QFile::exists(QDir(odd).filePath(QStringLiteral("CV_db/CV.db"))));
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
    }

    void noSavedPasswordInTheClearOnDiskOrInTheLog()
    {
        const QString password = QStringLiteral("Tr0ub4dor&3-unique");
        {
            Run run(m_keys.get());
            install(run);
            save(run, {"ann@example.com", password, true});
            save(run, {"bob@example.com", password, false});
        }
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")});
        QCOMPARE(later.decisions.record.password, password);
        // Ends the store, and with it its use of the database, before the raw bytes are read.
        later.store.reset();

        QByteArray bytes;
        // Reads every file in the folder, hidden ones included, so that a password left in a side
        // file of the database would be found as well.
        for (const QString &name : QDir(DataManager::databaseFolder()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(QDir(DataManager::databaseFolder()).filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes += f.readAll();
        }
        QVERIFY(bytes.contains("ann@example.com")); // the file was read
        // The three forms are the text as UTF-8, its Base64, and the UTF-16 bytes as QString holds
        // them in memory, two per code unit.
        for (const QByteArray &form : {password.toUtf8(), password.toUtf8().toBase64(),
                                       QByteArray(reinterpret_cast<const char *>(password.utf16()),
                                                  password.size() * 2)})
            QVERIFY2(!bytes.contains(form), form.constData());
        // Each value has its own nonce: the same password is stored twice differently.
        const QList<QVariantList> rows = rowsOnDisk();
        QVERIFY(rows.at(0).at(1).toString() != rows.at(1).at(1).toString());
        // The password is 18 bytes long, so the decoded value must have 24 + 16 + 18 = 58 bytes. A
        // change to the stored format shows up here.
        QCOMPARE(QByteArray::fromBase64(rows.at(0).at(1).toByteArray()).size(),
                 24 + 16 + password.toUtf8().size());
        for (const QString &line : DebugLog::recent())
            QVERIFY2(!line.contains(password), qPrintable(line));
    }

    void damagedDatabaseGivesTheClearMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Text of 8600 bytes, long enough that the failure comes from its content and not from its
        // length.
        QTest::newRow("not a database") << QByteArray("this is not an SQLite file, just some text\n").repeated(200);
        // SQLite accepts a file of zero bytes as a new, empty database, so opening it succeeds.
        // The store has to notice that its table is missing.
        QTest::newRow("empty file") << QByteArray();
        // The explicit length 16 keeps the NUL that ends the signature; without it the text would
        // stop before that byte. With 84 more bytes the file is 100 long, the size of an SQLite
        // header, and has no page content after it.
        QTest::newRow("cut short") << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01');
    }
    void damagedDatabaseGivesTheClearMessage()
    {
        QFETCH(QByteArray, content);
        // QFile creates a file but not the folders above it, and no install has run here to make
        // them.
        QVERIFY(QDir().mkpath(DataManager::databaseFolder()));
        {
            QFile f(DataManager::databaseFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Run run(m_keys.get());
        run.store->CheckBaseStorage();
        // The file exists, so this is no first run: the licence is not asked for, and the damaged
        // file is reported rather than silently replaced.
        QTRY_COMPARE(run.decisions.calls, QStringList{QStringLiteral("ShowStorageFailure")});
        QCOMPARE(run.decisions.message, DataManager::OPEN_FAILED);
        QVERIFY(DebugLog::recent().join(QLatin1Char('\n')).contains(QStringLiteral("Saved logins: start-up failed")));

        // A later operation on the broken store still completes its caller, once.
        const int before = run.events.seen.size();
        run.store->onSaveNewAccountToDB(QStringLiteral("ann@example.com"), QStringLiteral("secret1"),
                                        QString(), true);
        run.store->LogoutAccount();
        QTRY_COMPARE(run.events.seen.size(), before + 2);
        QCOMPARE(run.events.seen.mid(before), QStringList({CV_Event::ACCOUNT_ADDED, CV_Event::ACCOUNT_UPDATED}));
        // The events have the same types as after success, so a caller learns of the failure only
        // from lastError().
        QVERIFY(!run.store->lastError().isEmpty());
    }

    void missingReadyMadeFolderGivesTheClearMessage()
    {
        QTemporaryDir emptyAppFolder;
        const QByteArray appDir = qgetenv("CORVANE_APP_DIR");
        qputenv("CORVANE_APP_DIR", emptyAppFolder.path().toUtf8());
        Run run(m_keys.get());
        // The install is started directly, without CheckBaseStorage(), so the failure is the only
        // decision recorded.
        run.store->EULA_Accepted();
        QTRY_COMPARE(run.decisions.calls, QStringList{QStringLiteral("ShowStorageFailure")});
        qputenv("CORVANE_APP_DIR", appDir);
        QCOMPARE(run.decisions.message, DataManager::INSTALL_FAILED);
        // A failed install leaves no file under the database's name; otherwise the next start
        // would take it for an installed one.
        QVERIFY(!QFile::exists(DataManager::databaseFile()));
    }

    void failedStatementCompletesItsCallerOnce()
    {
        Run run(m_keys.get());
        install(run);
        save(run, {"ann@example.com", "secret1", true});
        // The table goes away through a separate connection while the store is running, so its
        // next statements fail although start-up went well.
        runOnDisk(QStringLiteral("DROP TABLE Users"));
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");

        const int before = run.events.seen.size();
        run.store->onCheckForNewAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        run.store->RemoveLoginEntry();
        QTRY_COMPARE(run.events.seen.size(), before + 2);
        QVERIFY(!run.store->lastError().isEmpty());
        // The error text may be shown or logged, so it must not repeat the password that was part
        // of the failed operation.
        QVERIFY(!run.store->lastError().contains(QStringLiteral("secret1")));
        run.store->onSaveNewAccountToDB(QStringLiteral("bob@example.com"), QStringLiteral("secret2"),
                                        QString(), false);
        QTRY_COMPARE(run.events.seen.size(), before + 3);
        // Each failed operation still raises exactly one event. The check ends as ACCOUNT_UPDATED
        // here, not ACCOUNT_ADDED, while the direct save keeps its own type.
        QCOMPARE(run.events.seen.mid(before),
                 QStringList({CV_Event::ACCOUNT_UPDATED, CV_Event::ACCOUNT_UPDATED, CV_Event::ACCOUNT_ADDED}));
    }

    void withoutAProtectedStoreNoPasswordIsSaved()
    {
        // Set before the store is built. Installing still works without a key; saving a password
        // does not.
        m_keys->setAvailable(false);
        {
            Run run(m_keys.get());
            install(run);
            GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
            GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
            const int before = run.events.seen.size();
            run.store->onCheckForNewAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
            // The caller gets its usual event even though no row is written; the error text and
            // the log line carry the reason.
            QCOMPARE(awaitOne(run, before), CV_Event::ACCOUNT_ADDED);
            QVERIFY(!run.store->lastError().isEmpty());
            QVERIFY(rowsOnDisk().isEmpty());
            QVERIFY(DebugLog::recent().join(QLatin1Char('\n')).contains(QStringLiteral("no password is saved")));
        }
        Run later(m_keys.get());
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("ShowWelcome")});
    }

    void loginsOfALostKeyAreIgnored()
    {
        {
            Run run(m_keys.get());
            install(run);
            save(run, {"ann@example.com", "secret1", true});
        }
        // Declared before `later`, which keeps a pointer to it, so it is destroyed after the
        // store.
        MemoryKeyStore otherMachine; // the key is gone: rows can no longer be read
        Run later(&otherMachine);
        later.store->CheckBaseStorage();
        QTRY_COMPARE(later.decisions.calls, QStringList{QStringLiteral("ShowWelcome")});
        QVERIFY(later.store->accountsArray.isEmpty());
        QVERIFY(!otherMachine.hasKey()); // reading alone makes no key

        // Saving again makes a new key; the old row stays unreadable and is never matched.
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret1");
        const int before = later.events.seen.size();
        // The same email and password as the old row, yet the result is ACCOUNT_ADDED: a row that
        // cannot be decrypted cannot be compared. The old row is kept, which makes two.
        later.store->onCheckForNewAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret1"));
        QCOMPARE(awaitOne(later, before), CV_Event::ACCOUNT_ADDED);
        QVERIFY(otherMachine.hasKey());
        QCOMPARE(rowsOnDisk().size(), 2);
    }
};

// Provides main() with a QCoreApplication, so the event loop that the queued operations depend on
// runs without a display.
QTEST_GUILESS_MAIN(TestDataManager)
#include "tst_datamanager.moc"
