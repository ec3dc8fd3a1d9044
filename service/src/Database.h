// The service's SQLite database in WAL mode. Every thread that uses it gets a connection of its
// own with its prepared statements cached, so reads run side by side. Writers queue on one gate
// in the process and take SQLite's write lock (with a busy time-out for other processes), so a
// waiting writer starts the moment the previous commit ends. Writes throw ThreadRole::Deferred
// on a thread that may not write. Statements bind parameters only.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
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

    // Opens the first connection (on the calling thread) to check the file can be used.
    explicit Database(const std::string &path, int busyTimeoutMs = 5000);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool ok();
    // The last error of the calling thread's connection.
    std::string error();

    // Runs one read statement with its parameters bound in order; returns every row of the
    // result, or nothing when the statement failed.
    std::optional<std::vector<Row>> query(const std::string &sql, const std::vector<Value> &params = {});
    // Runs one write statement; true when it succeeded. `changes` receives the affected row count.
    bool exec(const std::string &sql, const std::vector<Value> &params = {}, int *changes = nullptr);
    // The row id of the calling thread's last insert.
    long long lastInsertId();

    // Runs several statements without parameters (schema set-up).
    bool script(const std::string &sql);

    // Several requests' writes in one transaction on the calling thread's connection, so one
    // sync to disk serves them all: from BEGIN IMMEDIATE to commit(), rolled back when it goes
    // without one. Writes of other threads wait until it ends. A Transaction within it is a
    // savepoint.
    class Batch
    {
    public:
        explicit Batch(Database &db);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

        bool ok() const { return m_open; }
        // False once an error made SQLite roll the whole batch back.
        bool intact();
        bool commit();

    private:
        Database &m_db;
        std::unique_lock<std::mutex> m_gate;
        bool m_open = false;
    };

    // A write transaction on the calling thread's connection, from BEGIN IMMEDIATE to commit();
    // rolled back when it goes without one. Writes of other threads wait until it ends.
    class Transaction
    {
    public:
        explicit Transaction(Database &db);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        bool ok() const { return m_open; }
        bool commit();

    private:
        Database &m_db;
        std::unique_lock<std::mutex> m_gate;
        bool m_open = false;
        bool m_savepoint = false; // within a Batch
    };

private:
    struct Connection;
    Connection *connection();
    std::optional<std::vector<Row>> run(Connection &c, const std::string &sql, const std::vector<Value> &params);

    const std::string m_path;
    const int m_busyTimeoutMs;
    const std::uint64_t m_id; // tells this database's connections apart in a thread's table
    std::mutex m_connectionsMutex;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::mutex m_writeGate;
};
