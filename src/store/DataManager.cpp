/*
 * Keeps saved logins in an SQLite file, their passwords sealed with a key from a protected store,
 * and picks the first screen at start-up. Public calls queue operations that run one at a time
 * from the event loop. Each operation has to end once, through complete, finish or failStartup, or
 * the queue stands still. Work on passwords goes through withKey, whose answer may come later, so
 * the handlers carry copies of what they need. m_keyState and m_open remember the key and the
 * connection between operations.
 */
#include "DataManager.h"

#include "AppPaths.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "FolderCopy.h"
#include "GlobalVarContainer.h"
#include "KeychainKeyStore.h"
#include "KeyStore.h"
#include "PasswordCipher.h"
#include "StartupDecisions.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>
#include <sodium.h>

namespace {

// Joins the driver's and the database's messages, leaves out a repeat, and never returns an empty
// text, so an empty error can stand for success elsewhere.
QString describe(const QSqlError &e)
{
    QString text = e.driverText();
    if (!e.databaseText().isEmpty() && e.databaseText() != text)
        text += QStringLiteral(": ") + e.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// A null QString binds as SQL NULL; the table's text columns hold text, empty or not.
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

void logError(const QString &operation, const QString &error)
{
    DebugLog::write(QStringLiteral("Saved logins: %1 failed: %2").arg(operation, error));
}

} // namespace

DataManager::DataManager(StartupDecisions *decisions, KeyStore *keys, QObject *parent)
    : QObject(parent), m_decisions(decisions), m_keys(keys)
{
    // The store made here is a child of this object and goes with it; one passed in keeps its own
    // owner.
    if (!m_keys)
        m_keys = new KeychainKeyStore(this);
    // Qt keeps connections in one table by name, so the object's address keeps two living managers
    // apart.
    m_connection = QStringLiteral("corvane-saved-logins-%1")
                       .arg(reinterpret_cast<quintptr>(this), 0, 16);
}

DataManager::~DataManager()
{
    // An ordinary fill just before release could be dropped by the optimiser; sodium_memzero is
    // not.
    if (!m_key.isEmpty())
        sodium_memzero(m_key.data(), static_cast<size_t>(m_key.size()));
    for (SavedLoginRecord &r : accountsArray)
        r.password.fill(QLatin1Char('\0'));
    if (QSqlDatabase::contains(m_connection)) {
        // The handle is a temporary that ends with this statement, since Qt wants no handle left
        // when a connection is removed. Passing false keeps the lookup from opening the database.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString DataManager::databaseFolder()
{
    return AppPaths::storageFile(QStringLiteral("CV_db"));
}

QString DataManager::databaseFile()
{
    return QDir(databaseFolder()).filePath(QStringLiteral("CV.db"));
}

QString DataManager::readyMadeFolder()
{
    return AppPaths::dataFile(QStringLiteral("CV_db"));
}

// ---- queue ------------------------------------------------------------------------------------

void DataManager::enqueue(Operation op)
{
    m_pending.enqueue(std::move(op));
    scheduleNext();
}

void DataManager::scheduleNext()
{
    // Nothing is scheduled while an operation runs, while a timer is already set, or when the
    // queue is empty; finish calls again once the running one has ended.
    if (m_busy || m_scheduled || m_pending.isEmpty())
        return;
    m_scheduled = true;
    // Always from the event loop: an operation never runs, and never completes, inside the
    // call that started it.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the operation runs, so that one ending at once can schedule the next.
        m_scheduled = false;
        runNext();
    });
}

void DataManager::runNext()
{
    if (m_busy || m_pending.isEmpty())
        return;
    // Stays set until finish, even when the operation is waiting for the key store, and so keeps
    // operations from overlapping.
    m_busy = true;
    m_lastError.clear();
    // The closure lives only until this function returns. A handler that is called later, such as
    // a key reply, therefore has to hold its own copies, which is why the nested lambdas below
    // capture by value.
    Operation op = m_pending.dequeue();
    op();
}

void DataManager::finish()
{
    m_busy = false;
    scheduleNext();
}

void DataManager::complete(const QString &eventType, const QString &error)
{
    // Set before the event goes out, so a listener that asks for the error sees that of the
    // operation just done.
    m_lastError = error;
    // A listener may delete the manager while it handles the event; finish then has to be skipped.
    // The manager still counts as busy during the event, so calls made by a listener join the
    // queue.
    QPointer<DataManager> self(this);
    if (!eventType.isEmpty())
        dispatchEvent(CV_Event(eventType));
    if (self)
        finish();
}

// ---- start-up ---------------------------------------------------------------------------------

void DataManager::CheckBaseStorage()
{
    // A missing database file means nothing is installed yet, so the licence is shown; otherwise
    // the same operation goes on into the history check, which ends it.
    enqueue([this] {
        if (!QFileInfo::exists(databaseFile())) {
            // The operation ends before the licence is shown, and no member is touched after that
            // call.
            finish();
            if (m_decisions)
                m_decisions->ShowEula();
            return;
        }
        beginHistoryCheck();
    });
}

void DataManager::EULA_Accepted()
{
    enqueue([this] {
        // A connection to a database about to be replaced would keep reading the old file.
        if (m_open) {
            QSqlDatabase::database(m_connection, false).close();
            // Makes openDatabase open the connection again on the newly copied file.
            m_open = false;
        }
        auto *copy = new FolderCopy(this);
        // Connected before start is called, so a copy that finishes at once is noticed too. The
        // copy object is released with deleteLater because its own signal is still being delivered
        // here.
        connect(copy, &FolderCopy::finished, this, [this, copy](bool ok, const QString &error) {
            copy->deleteLater();
            if (!ok) {
                failStartup(INSTALL_FAILED,
                            QStringLiteral("copy of the ready-made database folder: ") + error);
                return;
            }
            beginHistoryCheck();
        });
        // Chart pictures already in storage stay; the database file comes last, so a copy that
        // stops half-way leaves no CV.db and the next start offers the install again.
        copy->start(readyMadeFolder(), databaseFolder(), {QStringLiteral("CV.db")});
    });
}

void DataManager::beginHistoryCheck()
{
    QString error;
    QList<Row> rows;
    // The null address asks for every row.
    if (!openDatabase(error) || !selectRows(nullptr, rows, error)) {
        failStartup(OPEN_FAILED, error);
        return;
    }
    // An empty table has nothing to unseal, so the key store is not asked at all.
    if (rows.isEmpty()) {
        decide(rows, QByteArray());
        return;
    }
    // Reading never creates a key. The rows are copied into the handler, as the answer may come
    // after this function has returned.
    withKey(false, [this, rows](const QByteArray &key) { decide(rows, key); });
}

void DataManager::decide(const QList<Row> &rows, const QByteArray &key)
{
    // Fills the list afresh from the rows that can be opened, then chooses between automatic login
    // and the welcome screen. It also runs with an empty key, when there are no rows or no key
    // could be had.
    accountsArray.clear();
    int unreadable = 0;
    for (const Row &row : rows) {
        const std::optional<QString> password = PasswordCipher::open(row.sealed, key);
        if (!password) {
            // The row is only counted and skipped; it stays in the table.
            ++unreadable;
            continue;
        }
        accountsArray.append({row.email, *password, row.username, row.saveInfo});
    }
    if (unreadable > 0)
        DebugLog::write(QStringLiteral("Saved logins: %1 saved login(s) cannot be read with the "
                                       "key of the protected store and are ignored")
                            .arg(unreadable));
    const SavedLoginRecord *marked = nullptr;
    // Rows come in rowid order, so the oldest readable marked login wins: with rows 3, 5 and 8,
    // where 5 and 8 are marked, 5 is taken, or 8 if 5 cannot be opened.
    for (const SavedLoginRecord &r : std::as_const(accountsArray)) {
        if (r.save_info == 1) {
            marked = &r;
            break;
        }
    }
    // A copy is handed on, because the pointer leads into a list that a later check clears.
    const SavedLoginRecord chosen = marked ? *marked : SavedLoginRecord();
    const bool autoLogin = marked != nullptr;
    // Ends the operation before the decision is passed on, so whatever the receiver asks for can
    // be scheduled straight away.
    finish();
    if (!m_decisions)
        return;
    if (autoLogin) {
        DebugLog::write(QStringLiteral("Saved logins: automatic login starts"));
        m_decisions->AutoLoginAccount(chosen);
    } else {
        m_decisions->ShowWelcome();
    }
}

void DataManager::failStartup(const QString &message, const QString &detail)
{
    // The detail goes to the log and to m_lastError, the message to the screen. No event is raised
    // for a failed start.
    logError(QStringLiteral("start-up"), detail);
    m_lastError = detail;
    finish();
    if (m_decisions)
        m_decisions->ShowStorageFailure(message);
}

// ---- operations -------------------------------------------------------------------------------

void DataManager::onSaveNewAccountToDB(const QString &email, const QString &password,
                                       const QString &userName, bool saveInfo)
{
    enqueue([this, email, password, userName, saveInfo] {
        // Saving is allowed to create the key, so the first login saved on a device makes one.
        withKey(true, [=](const QByteArray &key) { insertLogin(key, email, password, userName, saveInfo); });
    });
}

// Seals the password with `key` and adds the login as a new row; without a key nothing is saved.
void DataManager::insertLogin(const QByteArray &key, const QString &email, const QString &password,
                              const QString &userName, bool saveInfo)
{
    QString error;
    // With no key, or when sealing gives nothing, the text is empty and the insert is not reached,
    // so no password is stored unsealed.
    const QString sealed = key.isEmpty() ? QString() : PasswordCipher::seal(password, key);
    if (sealed.isEmpty()) {
        error = QStringLiteral("no protected store: the login is not saved");
        DebugLog::write(QStringLiteral("Saved logins: no protected store answered, so no "
                                       "password is saved; sign in by hand next time"));
    } else if (openDatabase(error)
               && execute(QStringLiteral("INSERT INTO Users (email, password, username, "
                                         "save_info) VALUES (?, ?, ?, ?)"),
                          {text(email), sealed, text(userName), saveInfo ? 1 : 0}, error)) {
        error.clear();
    } else {
        // Reached when either the opening or the insert failed; error then holds the text of
        // whichever stopped it.
        logError(QStringLiteral("saving a login"), error);
    }
    // Raised on failure as well; the event says the attempt is over, and only the error text tells
    // whether the login was saved.
    complete(CV_Event::ACCOUNT_ADDED, error);
}

void DataManager::onCheckForNewAccount(const QString &email, const QString &password)
{
    // The global account is copied at the time of the call, since it may hold another person by
    // the time the queue gets here.
    const QString accountEmail = GlobalVarContainer::ACCOUNT_EMAIL;
    const QString accountPassword = GlobalVarContainer::ACCOUNT_PASSWORD;
    enqueue([=] {
        // Looks for the login passed in. If it is there, the rows of the global account are marked
        // for automatic login; if not, the global account is added as a marked row.
        withKey(true, [=](const QByteArray &key) {
            QString error;
            bool ok = openDatabase(error);
            // matchingRows also changes ok, so ok has to be tested again before an empty list is
            // taken to mean that no such login exists.
            const QList<qint64> found = ok ? matchingRows(email, password, key, error, ok)
                                           : QList<qint64>();
            if (!ok) {
                logError(QStringLiteral("looking up a login"), error);
                complete(CV_Event::ACCOUNT_UPDATED, error);
                return;
            }
            if (!found.isEmpty()) {
                // No matching row is no failure: executeForRows then has nothing to do and returns
                // true.
                const QList<qint64> mine = matchingRows(accountEmail, accountPassword, key, error, ok);
                if (ok && executeForRows(QStringLiteral("UPDATE Users SET save_info = 1 WHERE rowid = ?"),
                                         mine, [](qint64 id) { return QVariantList{id}; }, error))
                    error.clear();
                else
                    logError(QStringLiteral("marking a login"), error);
                complete(CV_Event::ACCOUNT_UPDATED, error);
                return;
            }
            // insertLogin ends the operation itself with ACCOUNT_ADDED, so complete must not be
            // called here as well. It also deals with a missing key, which leads here because
            // nothing matches without one.
            insertLogin(key, accountEmail, accountPassword, QStringLiteral(""), true);
        });
    });
}

void DataManager::onUpdateAccountInfo(const QString &oldEmail, const QString &oldPassword)
{
    // The new values come from the globals, the old ones from the arguments; both are fixed now,
    // before the operation waits in the queue.
    const QString newEmail = GlobalVarContainer::ACCOUNT_EMAIL;
    const QString newPassword = GlobalVarContainer::ACCOUNT_PASSWORD;
    enqueue([=] {
        // No key is created here: without an existing one no saved password can be matched, so
        // there is nothing to change.
        withKey(false, [=](const QByteArray &key) {
            QString error;
            bool ok = openDatabase(error);
            const QList<qint64> rows = ok ? matchingRows(oldEmail, oldPassword, key, error, ok)
                                          : QList<qint64>();
            // With no matching row ok stays true, and the operation ends without an error.
            if (ok && !rows.isEmpty()) {
                ok = executeForRows(QStringLiteral("UPDATE Users SET email = ?, password = ? WHERE rowid = ?"),
                                    rows,
                                    [&](qint64 id) {
                                        // The values follow the order of the question marks, with
                                        // the rowid last. Capturing by reference works because
                                        // executeForRows calls this before it returns.
                                        return QVariantList{text(newEmail),
                                                            PasswordCipher::seal(newPassword, key), id};
                                    },
                                    error);
            }
            if (!ok)
                logError(QStringLiteral("changing a saved login"), error);
            // The empty event type means that no event is raised; the error is still recorded and
            // the queue moves on.
            complete(QString(), ok ? QString() : error);
        });
    });
}

void DataManager::LogoutAccount(bool all)
{
    const QString accountEmail = GlobalVarContainer::ACCOUNT_EMAIL;
    const QString accountPassword = GlobalVarContainer::ACCOUNT_PASSWORD;
    enqueue([=] {
        if (all) {
            QString error;
            // Clearing the marks of all rows compares no password, so this branch needs no key and
            // works without the protected store. The logins stay saved, but the next start finds
            // none marked and shows the welcome screen.
            const bool ok = openDatabase(error)
                && execute(QStringLiteral("UPDATE Users SET save_info = 0"), {}, error);
            if (!ok)
                logError(QStringLiteral("clearing the automatic-login marks"), error);
            complete(CV_Event::ACCOUNT_UPDATED, ok ? QString() : error);
            return;
        }
        withKey(false, [=](const QByteArray &key) {
            QString error;
            bool ok = openDatabase(error);
            const QList<qint64> rows = ok ? matchingRows(accountEmail, accountPassword, key, error, ok)
                                          : QList<qint64>();
            if (ok)
                ok = executeForRows(QStringLiteral("UPDATE Users SET save_info = 1 WHERE rowid = ?"),
                                    rows, [](qint64 id) { return QVariantList{id}; }, error);
            if (!ok)
                logError(QStringLiteral("marking a login"), error);
            complete(CV_Event::ACCOUNT_UPDATED, ok ? QString() : error);
        });
    });
}

void DataManager::RemoveLoginEntry()
{
    const QString accountEmail = GlobalVarContainer::ACCOUNT_EMAIL;
    const QString accountPassword = GlobalVarContainer::ACCOUNT_PASSWORD;
    enqueue([=] {
        // Deletes each row that has both this address and this password, duplicates included,
        // while the same address with another password stays. Without a key nothing matches, so no
        // row is deleted.
        withKey(false, [=](const QByteArray &key) {
            QString error;
            bool ok = openDatabase(error);
            const QList<qint64> rows = ok ? matchingRows(accountEmail, accountPassword, key, error, ok)
                                          : QList<qint64>();
            if (ok)
                ok = executeForRows(QStringLiteral("DELETE FROM Users WHERE rowid = ?"), rows,
                                    [](qint64 id) { return QVariantList{id}; }, error);
            if (!ok)
                logError(QStringLiteral("deleting a saved login"), error);
            complete(CV_Event::ACCOUNT_UPDATED, ok ? QString() : error);
        });
    });
}

// ---- database ---------------------------------------------------------------------------------

bool DataManager::openDatabase(QString &error)
{
    // The connection stays open from one operation to the next; EULA_Accepted closes it before the
    // files are replaced.
    if (m_open)
        return true;
    const QString path = databaseFile();
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        error = QStringLiteral("the SQLite driver is not available");
        return false;
    }
    // A failed attempt leaves the connection name registered, so it is used again here, as adding
    // the same name twice would replace the first connection with a warning.
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
        ? QSqlDatabase::database(m_connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // mode=rw: open the installed file, never create an empty one in its place.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    // Full encoding keeps characters of the path from being read as parts of the address: a space
    // becomes %20, and a "?" in a folder name does not start the options.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)
                       + QStringLiteral("?mode=rw"));
    if (!db.open()) {
        error = describe(db.lastError());
        return false;
    }
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA cache_size = %1").arg(kCachePages))) {
        error = describe(pragma.lastError());
        // Closed again so that the connection agrees with m_open, which is still false.
        db.close();
        return false;
    }
    m_open = true;
    return true;
}

// Reads all rows when email is null, else those with that address, oldest first. Rows are added to
// the list as it stands, so callers pass an empty one.
bool DataManager::selectRows(const QString *email, QList<Row> &rows, QString &error)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The rows are read once from first to last, so the driver need not keep those already passed.
    q.setForwardOnly(true);
    // The order of the columns has to match both the value numbers below and the order of the
    // fields in Row.
    const QString base = QStringLiteral("SELECT rowid, email, password, username, save_info FROM Users");
    if (!q.prepare(email ? base + QStringLiteral(" WHERE email = ? ORDER BY rowid")
                         : base + QStringLiteral(" ORDER BY rowid"))) {
        error = describe(q.lastError());
        return false;
    }
    if (email)
        q.addBindValue(text(*email));
    if (!q.exec()) {
        error = describe(q.lastError());
        return false;
    }
    while (q.next()) {
        rows.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                     q.value(3).toString(), q.value(4).toInt()});
    }
    // next returns false at the end and on an error alike; only this test keeps a broken read from
    // passing as a short table.
    if (q.lastError().isValid()) {
        error = describe(q.lastError());
        return false;
    }
    return true;
}

// Runs one statement with its values bound by position. A statement that touches no row still
// counts as a success.
bool DataManager::execute(const QString &sql, const QVariantList &values, QString &error)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.prepare(sql)) {
        error = describe(q.lastError());
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error = describe(q.lastError());
        return false;
    }
    return true;
}

bool DataManager::executeForRows(const QString &sql, const QList<qint64> &rowids,
                                 const std::function<QVariantList(qint64)> &values, QString &error)
{
    // An empty list is a success and opens no transaction.
    if (rowids.isEmpty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // All rows change or none: if the second of three updates fails, the first is rolled back too.
    if (!db.transaction()) {
        error = describe(db.lastError());
        return false;
    }
    for (qint64 id : rowids) {
        if (!execute(sql, values(id), error)) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        error = describe(db.lastError());
        // Leaves no transaction open on the shared connection, where it would block the next one.
        db.rollback();
        return false;
    }
    return true;
}

// Finds the rows of one login in two steps: SQL narrows them by address, then each sealed password
// is opened and compared here. If rows 4 and 9 share the address and only 9 opens to the given
// password, the result is 9 alone.
QList<qint64> DataManager::matchingRows(const QString &email, const QString &password,
                                        const QByteArray &key, QString &error, bool &ok)
{
    QList<Row> rows;
    ok = selectRows(&email, rows, error);
    QList<qint64> ids;
    // An empty list with ok true means no match or no key; ok false means the table could not be
    // read.
    if (!ok || key.isEmpty())
        return ids;
    for (const Row &row : std::as_const(rows)) {
        // Compared again here so that the match is exact, whatever comparison rule the column has
        // in the database.
        if (row.email != email)
            continue;
        const std::optional<QString> saved = PasswordCipher::open(row.sealed, key);
        // A password that cannot be opened counts as no match and is no error.
        if (saved && *saved == password)
            ids.append(row.rowid);
    }
    return ids;
}

// ---- key --------------------------------------------------------------------------------------

void DataManager::withKey(bool create, KeyHandler next)
{
    // Passes next the key, or an empty array when there is none to use. Remembered states answer
    // inside this call, the store possibly later, so a caller must not count on either.
    // Unavailable is never left again, so the store is not asked a second time after it has
    // failed.
    switch (m_keyState) {
    case KeyState::Ready:
        next(m_key);
        return;
    case KeyState::Unavailable:
        next(QByteArray());
        return;
    case KeyState::Absent:
        // The store is known to hold no usable key, so a caller that may not create one is
        // answered without asking it again.
        if (!create) {
            next(QByteArray());
            return;
        }
        break;
    case KeyState::Unknown:
        break;
    }
    if (!m_keys || !PasswordCipher::ready()) {
        m_keyState = KeyState::Unavailable;
        DebugLog::write(QStringLiteral("Saved logins: no protected store is available"));
        next(QByteArray());
        return;
    }

    // Captures by value, because the read handler below takes a copy that may be used after
    // withKey has returned.
    auto createKey = [this, next] {
        const QByteArray fresh = PasswordCipher::newKey();
        m_keys->writeKey(fresh, [this, next, fresh](bool ok, const QString &error) {
            if (ok) {
                // The key is taken into use only once the store has accepted it; otherwise logins
                // would be sealed with a key that is lost when the program ends.
                m_key = fresh;
                m_keyState = KeyState::Ready;
            } else {
                m_keyState = KeyState::Unavailable;
                DebugLog::write(QStringLiteral("Saved logins: the protected store refused the key: ")
                                + error);
            }
            // After a refusal m_key is still empty, so the caller gets the same answer as with no
            // store.
            next(m_key);
        });
    };

    if (m_keyState == KeyState::Absent) {
        createKey();
        return;
    }
    m_keys->readKey([this, create, next, createKey](KeyStore::ReadStatus status,
                                                    const QByteArray &key, const QString &error) {
        // A stored value of the wrong length is not used as a key; it falls through to the Absent
        // case below.
        if (status == KeyStore::ReadStatus::Found && key.size() == PasswordCipher::keySize()) {
            m_key = key;
            m_keyState = KeyState::Ready;
            next(m_key);
            return;
        }
        if (status == KeyStore::ReadStatus::Unavailable) {
            m_keyState = KeyState::Unavailable;
            DebugLog::write(QStringLiteral("Saved logins: no protected store answered: ") + error);
            next(QByteArray());
            return;
        }
        if (status == KeyStore::ReadStatus::Found)
            DebugLog::write(QStringLiteral("Saved logins: the key in the protected store is not "
                                           "a key of this application; a new one is made"));
        // Reached when the store has no key or one of the wrong size. Only a caller that may
        // create gets a new key, and logins sealed with another key are then skipped as unreadable
        // by decide.
        m_keyState = KeyState::Absent;
        if (create)
            createKey();
        else
            next(QByteArray());
    });
}
