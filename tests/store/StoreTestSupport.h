// Shared pieces of the store tests: a recorder of the start-up decision, a recorder of the
// store's events, a temporary storage folder, and a direct look at the database file.
#pragma once

#include "CV_Event.h"
#include "DataManager.h"
#include "StartupDecisions.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class RecordingDecisions : public StartupDecisions
{
public:
    QStringList calls;
    SavedLoginRecord record;
    QString message;

    void ShowEula() override { calls << QStringLiteral("ShowEula"); }
    void AutoLoginAccount(const SavedLoginRecord &r) override
    {
        record = r;
        calls << QStringLiteral("AutoLoginAccount");
    }
    void ShowWelcome() override { calls << QStringLiteral("ShowWelcome"); }
    void ShowStorageFailure(const QString &m) override
    {
        message = m;
        calls << QStringLiteral("ShowStorageFailure");
    }
};

// Records every ACCOUNT_ADDED and ACCOUNT_UPDATED of one store, in order.
class StoreEvents : public QObject
{
public:
    QStringList seen;
    explicit StoreEvents(DataManager &store)
    {
        for (const QString &type : {CV_Event::ACCOUNT_ADDED, CV_Event::ACCOUNT_UPDATED})
            store.addEventListener(type, this, [this](Event &e) { seen << e.type(); }, type.toUtf8());
    }
};

// A storage folder of its own for each test (CORVANE_STORAGE_DIR).
class TemporaryStorage
{
public:
    TemporaryStorage() { qputenv("CORVANE_STORAGE_DIR", dir.path().toUtf8()); }
    ~TemporaryStorage() { qunsetenv("CORVANE_STORAGE_DIR"); }
    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }
    QTemporaryDir dir;
};

// The rows of the installed database file, read through a connection of the test's own:
// each row as [email, password column, username, save_info].
inline QList<QVariantList> rowsOnDisk()
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(DataManager::databaseFile());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT email, password, username, save_info FROM Users ORDER BY rowid"));
        while (q.next())
            rows.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

inline void runOnDisk(const QString &sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("poke"));
        db.setDatabaseName(DataManager::databaseFile());
        db.open();
        QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("poke"));
}
