#include "Database.h"

#include <sqlite3.h>

#include <iostream>

Database::Database(const std::string &path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        m_error = m_db ? sqlite3_errmsg(m_db) : "cannot open database";
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, 5000);
    // WAL with full sync: every answered write is on disk before the reply leaves.
    script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
}

Database::~Database()
{
    if (m_db)
        sqlite3_close(m_db);
}

static bool bindAll(sqlite3_stmt *stmt, const std::vector<Database::Value> &params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        const int idx = static_cast<int>(i + 1);
        const int rc = params[i] ? sqlite3_bind_text(stmt, idx, params[i]->c_str(),
                                                     static_cast<int>(params[i]->size()), SQLITE_TRANSIENT)
                                 : sqlite3_bind_null(stmt, idx);
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

std::optional<std::vector<Database::Row>> Database::query(const std::string &sql, const std::vector<Value> &params)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (!m_db)
        return std::nullopt;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        m_error = sqlite3_errmsg(m_db);
        std::cerr << "database: " << m_error << "\n"; // SQLite's message names no bound value
        return std::nullopt;
    }
    std::vector<Row> rows;
    bool failed = !bindAll(stmt, params);
    while (!failed) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            m_error = sqlite3_errmsg(m_db);
            std::cerr << "database: " << m_error << "\n";
            failed = true;
            break;
        }
        Row row;
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
            } else {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    if (failed)
        return std::nullopt;
    return rows;
}

bool Database::exec(const std::string &sql, const std::vector<Value> &params, int *changes)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const bool ok = query(sql, params).has_value();
    if (changes)
        *changes = ok ? sqlite3_changes(m_db) : 0;
    return ok;
}

long long Database::lastInsertId()
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool Database::script(const std::string &sql)
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    if (!m_db)
        return false;
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        m_error = err ? err : "statement failed";
        sqlite3_free(err);
        return false;
    }
    return true;
}
