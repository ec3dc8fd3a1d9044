// The key store of a real machine, through QtKeychain. Run by ctest twice: under a private
// D-Bus session with gnome-keyring as the Secret Service (CORVANE_KEYRING_READY set by
// with-keyring.sh), and with no session bus at all, where the store must answer "unavailable"
// promptly and the saved-login store must go on without saving a password.
#include "StoreTestSupport.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "KeychainKeyStore.h"
#include "PasswordCipher.h"

#include <QtTest>
#include <optional>

namespace {

// Holds the three arguments of one readKey callback, so that a test can check them after the wait.
struct ReadAnswer
{
    KeyStore::ReadStatus status;
    QByteArray key;
    QString error;
};

// Turns the callback into a return value by running the event loop for up to 20 s. If no answer
// comes the result is empty, so callers check it before they dereference it.
std::optional<ReadAnswer> readNow(KeyStore &store)
{
    std::optional<ReadAnswer> answer;
    store.readKey([&](KeyStore::ReadStatus s, const QByteArray &k, const QString &e) { answer = ReadAnswer{s, k, e}; });
    // On a timeout QTRY_VERIFY leaves with a bare return, which a function with a result cannot
    // contain. The void lambda takes that return, and control still reaches the line below.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000); }();
    return answer;
}

// Keeps three outcomes apart: true for written, false for refused, and empty when no answer came
// in time.
std::optional<bool> writeNow(KeyStore &store, const QByteArray &key)
{
    std::optional<bool> answer;
    store.writeKey(key, [&](bool ok, const QString &) { answer = ok; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000); }();
    return answer;
}

// Under with-keyring.sh (a private session bus) and whether gnome-keyring started there.
bool underKeyringScript()
{
    return qEnvironmentVariableIsSet("CORVANE_KEYRING_RUN");
}
bool keyringReady()
{
    return qEnvironmentVariableIsSet("CORVANE_KEYRING_READY");
}

} // namespace

class TestKeychainStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { GlobalVarContainer::Reset(); }

    void keyRoundTripsThroughTheSecretService()
    {
        if (!underKeyringScript())
            QSKIP("runs only under with-keyring.sh (private D-Bus session with gnome-keyring)");
        if (!keyringReady())
            QSKIP("gnome-keyring could not be started on the private D-Bus session");
        // The process id keeps runs apart: process 4321 uses test-key-4321. An entry left in the
        // keyring by another run would break the NotFound check below.
        const QString entry = QStringLiteral("test-key-%1").arg(QCoreApplication::applicationPid());
        KeychainKeyStore store(nullptr, QStringLiteral("Corvane-test"), entry);
        auto first = readNow(store);
        QVERIFY(first);
        QCOMPARE(first->status, KeyStore::ReadStatus::NotFound);

        const QByteArray key = PasswordCipher::newKey();
        QCOMPARE(writeNow(store, key), std::optional<bool>(true));
        // A second object under the same names, so that the read does not lean on anything the
        // first one keeps in its members.
        KeychainKeyStore again(nullptr, QStringLiteral("Corvane-test"), entry);
        auto read = readNow(again);
        QVERIFY(read);
        QCOMPARE(read->status, KeyStore::ReadStatus::Found);
        QCOMPARE(read->key, key);
    }

    void savedLoginSurvivesARestartThroughTheSecretService()
    {
        if (!underKeyringScript())
            QSKIP("runs only under with-keyring.sh (private D-Bus session with gnome-keyring)");
        if (!keyringReady())
            QSKIP("gnome-keyring could not be started on the private D-Bus session");
        // Declared outside the inner block because both stores must work on the same folder; the
        // end of that block plays the part of the restart.
        TemporaryStorage storage;
        {
            RecordingDecisions decisions;
            DataManager store(&decisions);
            StoreEvents events(store);
            store.CheckBaseStorage();
            QTRY_COMPARE(decisions.calls, QStringList{QStringLiteral("ShowEula")});
            store.EULA_Accepted();
            QTRY_COMPARE(decisions.calls.size(), 2);
            // The semicolon and both kinds of quote would expose a quoting mistake on the way into
            // storage or back out.
            store.onSaveNewAccountToDB(QStringLiteral("ann@example.com"), QStringLiteral("s3cret;'\""),
                                       QString(), true);
            QTRY_COMPARE_WITH_TIMEOUT(events.seen, QStringList{CV_Event::ACCOUNT_ADDED}, 20000);
            // ACCOUNT_ADDED alone does not prove the password was kept: without a bus the same
            // event comes, but with an error text.
            QCOMPARE(store.lastError(), QString());
        }
        RecordingDecisions decisions;
        DataManager store(&decisions);
        store.CheckBaseStorage();
        // Compares the whole list, so a second start that showed the EULA again would fail here.
        QTRY_COMPARE_WITH_TIMEOUT(decisions.calls, QStringList{QStringLiteral("AutoLoginAccount")}, 20000);
        QCOMPARE(decisions.record.password, QStringLiteral("s3cret;'\""));
    }

    void withoutASessionBusTheStoreIsUnavailable()
    {
        if (underKeyringScript())
            QSKIP("runs only without a session bus");
        KeychainKeyStore keys;
        auto read = readNow(keys);
        QVERIFY(read);
        QCOMPARE(read->status, KeyStore::ReadStatus::Unavailable);
        QVERIFY(!read->error.isEmpty());

        TemporaryStorage storage;
        RecordingDecisions decisions;
        // Takes the very key store that has just answered Unavailable. It is declared earlier and
        // so outlives the DataManager that uses it.
        DataManager store(&decisions, &keys);
        StoreEvents events(store);
        store.CheckBaseStorage();
        QTRY_COMPARE(decisions.calls, QStringList{QStringLiteral("ShowEula")});
        store.EULA_Accepted();
        QTRY_COMPARE(decisions.calls.size(), 2);
        store.onSaveNewAccountToDB(QStringLiteral("ann@example.com"), QStringLiteral("secret1"), QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(events.seen, QStringList{CV_Event::ACCOUNT_ADDED}, 20000);
        QVERIFY(!store.lastError().isEmpty());
        // The account is announced for this session, yet no row may reach the disk without a key.
        QVERIFY(rowsOnDisk().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "tst_keychainstore.moc"
