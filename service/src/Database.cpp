/*
 * Gives each thread its own SQLite connection to one database file and lets the writers of this
 * process take turns. query() and exec() both go through run(), which keeps prepared statements
 * per connection; exec() also takes the write gate unless its thread is already in a transaction.
 * Batch holds the gate and one transaction around many requests, and a Transaction opened inside
 * it becomes a savepoint. Both roll back in their destructors unless commit() succeeded.
 */
#include "Database.h"

#include "ThreadRole.h"

#include <sqlite3.h>

#include <iostream>
#include <unordered_map>

// Used by one thread only, so its flags and its statement cache need no lock.
struct Database::Connection
{
    sqlite3 *db = nullptr;
    std::string error;
    bool inTransaction = false;
    bool inBatch = false;
    std::unordered_map<std::string, sqlite3_stmt *> statements;

    ~Connection()
    {
        // Statements go first: sqlite3_close() refuses to close a connection that still has some.
        for (auto &s : statements)
            sqlite3_finalize(s.second);
        sqlite3_close(db);
    }
};

namespace {

std::atomic<std::uint64_t> g_nextId{1};

// SQLite numbers parameters from 1. Values are bound as text with SQLITE_TRANSIENT, so SQLite
// keeps its own copy, and nullopt is bound as NULL.
bool bindAll(sqlite3_stmt *stmt, const std::vector<Database::Value> &params)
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

} // namespace

Database::Database(const std::string &path, int busyTimeoutMs)
    : m_path(path), m_busyTimeoutMs(busyTimeoutMs), m_id(g_nextId++)
{
    // SQLite's memory statistics take one process-wide lock on every allocation, which the
    // connections of many threads would queue on; the service reads none of them.
    static std::once_flag configured;
    // sqlite3_config() works only before SQLite is initialised, so it has to precede the first
    // open, which the next call makes.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    connection();
}

// Defaulted here because destroying the connections needs the complete Connection type.
Database::~Database() = default;

// The thread's map holds plain pointers, while m_connections owns the objects until the Database
// goes, even if their thread ends sooner.
Database::Connection *Database::connection()
{
    // A thread keeps its connections by database id: the id of a database that is gone never
    // comes back, so a stale entry is never used again.
    thread_local std::unordered_map<std::uint64_t, Connection *> mine;
    auto it = mine.find(m_id);
    if (it != mine.end())
        return it->second;
    auto c = std::make_unique<Connection>();
    // NOMUTEX turns off SQLite's own locking per connection, which is sound only because a
    // connection never leaves its thread.
    if (sqlite3_open_v2(m_path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. The failed
        // connection is kept too, with a null db, so this thread does not try to open again.
        c->error = c->db ? sqlite3_errmsg(c->db) : "cannot open database";
        sqlite3_close(c->db);
        c->db = nullptr;
    } else {
        sqlite3_busy_timeout(c->db, m_busyTimeoutMs);
        // WAL with full sync: every answered write is on disk before the reply leaves.
        char *err = nullptr;
        if (sqlite3_exec(c->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;", nullptr,
                         nullptr, &err) != SQLITE_OK) {
            c->error = err ? err : "cannot set up the connection";
            sqlite3_free(err);
        }
    }
    Connection *raw = c.get();
    {
        std::lock_guard<std::mutex> guard(m_connectionsMutex);
        m_connections.push_back(std::move(c));
    }
    mine.emplace(m_id, raw);
    return raw;
}

// Speaks for the calling thread's connection only. A failed statement sets the error as well, and
// a later success does not clear it.
bool Database::ok()
{
    const Connection *c = connection();
    return c->db && c->error.empty();
}

std::string Database::error()
{
    return connection()->error;
}

// Runs one statement to its end and returns all rows. An empty list means success without rows;
// nullopt means failure.
std::optional<std::vector<Database::Row>> Database::run(Connection &c, const std::string &sql,
                                                        const std::vector<Value> &params)
{
    if (!c.db)
        return std::nullopt;
    // The SQL text is the cache key, and statements stay until the connection closes. Values
    // belong in `params`: written into the text, they would add a statement for each new value.
    sqlite3_stmt *&stmt = c.statements[sql];
    if (!stmt && sqlite3_prepare_v3(c.db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        c.error = sqlite3_errmsg(c.db);
        std::cerr << "database: " << c.error << "\n"; // SQLite's message names no bound value
        // Removes the empty entry made by the look-up; `stmt` refers into the map and must not be
        // used after this.
        c.statements.erase(sql);
        return std::nullopt;
    }
    std::vector<Row> rows;
    bool failed = !bindAll(stmt, params);
    while (!failed) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            c.error = sqlite3_errmsg(c.db);
            std::cerr << "database: " << c.error << "\n";
            failed = true;
            break;
        }
        Row row;
        const int n = sqlite3_column_count(stmt);
        row.reserve(static_cast<size_t>(n));
        for (int col = 0; col < n; ++col) {
            if (sqlite3_column_type(stmt, col) == SQLITE_NULL) {
                row.emplace_back(std::nullopt);
            } else {
                // The text is fetched before its size: that call converts numbers to text, and
                // sqlite3_column_bytes() then gives the length of the result.
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
                row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))));
            }
        }
        rows.push_back(std::move(row));
    }
    // Runs after failures too. The reset ends the statement's hold on its locks and readies it for
    // reuse, and clearing the bindings drops the copied values from the cached statement.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (failed)
        return std::nullopt;
    return rows;
}

std::optional<std::vector<Database::Row>> Database::query(const std::string &sql, const std::vector<Value> &params)
{
    return run(*connection(), sql, params);
}

bool Database::exec(const std::string &sql, const std::vector<Value> &params, int *changes)
{
    ThreadRole::require(ThreadRole::Write);
    Connection &c = *connection();
    std::unique_lock<std::mutex> gate(m_writeGate, std::defer_lock);
    // In a transaction this thread holds the gate already, and a std::mutex must not be locked
    // twice by one thread.
    if (!c.inTransaction)
        gate.lock();
    const bool ok = run(c, sql, params).has_value();
    // Read while the gate is still held, right after the statement, because the count is that of
    // the connection's latest write.
    if (changes)
        *changes = ok ? sqlite3_changes(c.db) : 0;
    return ok;
}

// The id is kept per connection, so ask on the thread that did the insert; inserts by other
// threads do not disturb it.
long long Database::lastInsertId()
{
    Connection &c = *connection();
    return c.db ? sqlite3_last_insert_rowid(c.db) : 0;
}

// Takes several statements but no parameters, and does not lock the gate; Batch and Transaction
// hold it when they call this.
bool Database::script(const std::string &sql)
{
    Connection &c = *connection();
    if (!c.db)
        return false;
    char *err = nullptr;
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        c.error = err ? err : "statement failed";
        sqlite3_free(err);
        return false;
    }
    return true;
}

// The gate starts unlocked so that the thread's role is checked before waiting for it.
Database::Batch::Batch(Database &db) : m_db(db), m_gate(db.m_writeGate, std::defer_lock)
{
    ThreadRole::require(ThreadRole::Write);
    m_gate.lock();
    Connection &c = *m_db.connection();
    // IMMEDIATE takes SQLite's write lock now, so waiting for another writer happens here and not
    // at the first write inside the batch.
    m_open = m_db.script("BEGIN IMMEDIATE");
    c.inTransaction = c.inBatch = m_open;
}

Database::Batch::~Batch()
{
    Connection &c = *m_db.connection();
    // Autocommit is on when no transaction is open, so nothing is rolled back twice. m_gate is
    // released only after this body, which keeps the rollback under the gate.
    if (m_open && !sqlite3_get_autocommit(c.db))
        m_db.script("ROLLBACK");
    c.inTransaction = c.inBatch = false;
}

// SQLite may roll back a whole transaction by itself on errors such as a full disk. Autocommit is
// then on again, and this returns false although the batch was opened.
bool Database::Batch::intact()
{
    return m_open && !sqlite3_get_autocommit(m_db.connection()->db);
}

bool Database::Batch::commit()
{
    if (!intact() || !m_db.script("COMMIT"))
        return false; // the destructor rolls back what is left
    m_open = false;
    return true;
}

Database::Transaction::Transaction(Database &db) : m_db(db), m_gate(db.m_writeGate, std::defer_lock)
{
    ThreadRole::require(ThreadRole::Write);
    Connection &c = *m_db.connection();
    // The surrounding Batch holds the gate and the transaction, so a savepoint gives this request
    // a rollback of its own without touching the requests before it.
    if (c.inBatch) {
        m_savepoint = true;
        m_open = m_db.script("SAVEPOINT request");
        return;
    }
    m_gate.lock();
    m_open = m_db.script("BEGIN IMMEDIATE");
    c.inTransaction = m_open;
}

Database::Transaction::~Transaction()
{
    if (!m_open)
        return;
    if (m_savepoint) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow
        // to remove it.
        m_db.script("ROLLBACK TO request; RELEASE request");
        return;
    }
    m_db.script("ROLLBACK");
    m_db.connection()->inTransaction = false;
}

bool Database::Transaction::commit()
{
    if (!m_open)
        return false;
    // Releasing the savepoint only merges the changes into the batch; they become lasting when
    // Batch::commit() succeeds.
    if (!m_db.script(m_savepoint ? "RELEASE request" : "COMMIT"))
        return false; // the destructor rolls back
    m_open = false;
    if (!m_savepoint)
        m_db.connection()->inTransaction = false;
    return true;
}
