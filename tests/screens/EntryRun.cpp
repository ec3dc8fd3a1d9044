/*
 * Reads the saved logins back from the database file itself, over a named connection of its own
 * that lasts for one call.
 */
#include "EntryRun.h"

#include <QSqlDatabase>
#include <QSqlQuery>

QList<QPair<QString, int>> EntryRun::savedLogins() const
{
    QList<QPair<QString, int>> rows;
    const QString name = QStringLiteral("entryrun-read");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DataManager::databaseFile());
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT email, save_info FROM Users ORDER BY rowid"));
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1).toInt()});
        }
    }
    // Comes after the block, because db and q must be gone before their connection is removed.
    QSqlDatabase::removeDatabase(name);
    return rows;
}
