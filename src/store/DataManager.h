// The saved-login store: e-mail addresses and protected passwords of accounts of the web
// service in CV_db/CV.db under the storage folder, the start-up decision between the licence
// agreement, an automatic login and the welcome screen, and the first-run install of the
// ready-made database folder. Operations run one at a time in the order they were started and
// complete later, on the application thread, with their event raised on the store itself.
#pragma once

#include "EventDispatcher.h"
#include "SavedLoginRecord.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QVariant>
#include <functional>

class KeyStore;
class StartupDecisions;

class DataManager : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    // `decisions` receives the start-up decision and must outlive the store (Main owns both).
    // Without a `keys` store the platform's protected store is used (KeychainKeyStore).
    explicit DataManager(StartupDecisions *decisions, KeyStore *keys = nullptr,
                         QObject *parent = nullptr);
    ~DataManager() override;

    // Start-up: licence agreement when the database is not installed, otherwise the decision.
    void CheckBaseStorage();
    // Installs the ready-made database folder, then makes the decision.
    void EULA_Accepted();

    // Adds a saved login; completes with ACCOUNT_ADDED.
    void onSaveNewAccountToDB(const QString &email, const QString &password,
                              const QString &userName, bool saveInfo);
    // Marks the login for automatic login, adding it when it is not saved yet. The caller has
    // set ACCOUNT_EMAIL and ACCOUNT_PASSWORD to the same pair. Completes with ACCOUNT_UPDATED
    // when the login was saved already, ACCOUNT_ADDED when it was added.
    void onCheckForNewAccount(const QString &email, const QString &password);
    // The saved rows of the old pair take ACCOUNT_EMAIL and ACCOUNT_PASSWORD (the new login,
    // set by the caller) and keep their mark. No completion event.
    void onUpdateAccountInfo(const QString &oldEmail, const QString &oldPassword);
    // true: no row stays marked; false: the rows of ACCOUNT_EMAIL and ACCOUNT_PASSWORD are
    // marked. Completes with ACCOUNT_UPDATED.
    void LogoutAccount(bool all = true);
    // Deletes the rows of ACCOUNT_EMAIL and ACCOUNT_PASSWORD. Completes with ACCOUNT_UPDATED.
    void RemoveLoginEntry();

    // The saved logins read at start-up, in the database's order (only rows whose password
    // could be turned back into clear text).
    QList<SavedLoginRecord> accountsArray;

    // Empty when the operation that completed last succeeded; otherwise why it did not (no
    // password in it). Callers may read it in their completion handler.
    QString lastError() const { return m_lastError; }

    // Name of the store's database connection (QSqlDatabase::database(name)).
    QString connectionName() const { return m_connection; }

    // CV_db/CV.db and CV_db in the storage folder; the ready-made folder in the application folder.
    static QString databaseFolder();
    static QString databaseFile();
    static QString readyMadeFolder();

    static constexpr int kCachePages = 4000;
    // The sentences start-up shows when the database cannot be used.
    static inline const QString INSTALL_FAILED =
        QStringLiteral("The local database could not be installed.");
    static inline const QString OPEN_FAILED =
        QStringLiteral("The local database could not be opened.");

private:
    using Operation = std::function<void()>;
    using KeyHandler = std::function<void(const QByteArray &key)>;
    struct Row
    {
        qint64 rowid = 0;
        QString email;
        QString sealed;
        QString username;
        int saveInfo = 0;
    };

    // Queue: one operation at a time; each calls finish() exactly once.
    void enqueue(Operation op);
    void scheduleNext();
    void runNext();
    void finish();
    void complete(const QString &eventType, const QString &error = QString());

    // Start-up steps.
    void beginHistoryCheck();
    void decide(const QList<Row> &rows, const QByteArray &key);
    void failStartup(const QString &message, const QString &detail);

    // Database helpers: each returns false and fills `error` on failure.
    bool openDatabase(QString &error);
    void insertLogin(const QByteArray &key, const QString &email, const QString &password,
                     const QString &userName, bool saveInfo);
    bool selectRows(const QString *email, QList<Row> &rows, QString &error);
    bool execute(const QString &sql, const QVariantList &values, QString &error);
    bool executeForRows(const QString &sql, const QList<qint64> &rowids,
                        const std::function<QVariantList(qint64)> &values, QString &error);
    QList<qint64> matchingRows(const QString &email, const QString &password,
                               const QByteArray &key, QString &error, bool &ok);

    // The key: read from the key store once, created on first need when `create` is set.
    void withKey(bool create, KeyHandler next);

    StartupDecisions *m_decisions;
    QPointer<KeyStore> m_keys;
    QString m_connection;
    bool m_open = false;

    QQueue<Operation> m_pending;
    bool m_busy = false;
    bool m_scheduled = false;
    QString m_lastError;

    enum class KeyState { Unknown, Ready, Absent, Unavailable };
    KeyState m_keyState = KeyState::Unknown;
    QByteArray m_key;
};
