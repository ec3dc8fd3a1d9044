// A thin wrapper over one SQLite connection: WAL mode, a busy time-out, and statements with
// bound parameters only. All access goes through one mutex, so the server's worker threads
// can share it.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

class Database
{
public:
    using Row = std::vector<std::optional<std::string>>;
    using Value = std::optional<std::string>; // nullopt binds NULL

    explicit Database(const std::string &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool ok() const { return m_db != nullptr; }
    const std::string &error() const { return m_error; }

    // Runs one statement with its parameters bound in order; returns every row of the result,
    // or nothing when the statement failed.
    std::optional<std::vector<Row>> query(const std::string &sql, const std::vector<Value> &params = {});
    // Runs one statement; true when it succeeded. `changes` receives the affected row count.
    bool exec(const std::string &sql, const std::vector<Value> &params = {}, int *changes = nullptr);
    long long lastInsertId();

    // Runs several statements without parameters (schema set-up).
    bool script(const std::string &sql);

    // Holds the connection for a group of statements that must not interleave with others.
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock<std::recursive_mutex>(m_mutex); }

    // A write transaction; hold lock() around it. commit() is false when the commit failed.
    bool begin() { return script("BEGIN IMMEDIATE"); }
    bool commit() { return script("COMMIT"); }
    void rollback() { script("ROLLBACK"); }

private:
    sqlite3 *m_db = nullptr;
    std::string m_error;
    std::recursive_mutex m_mutex;
};
