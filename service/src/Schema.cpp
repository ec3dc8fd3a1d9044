/*
 * Brings a SQLite database up to the newest schema by running the steps it has not had yet.
 * migrate() reads user_version, which counts the steps done, and runs kSteps from that index on.
 * Each step has its own transaction, which also raises the version, so tables and number are
 * committed together or not at all.
 */
#include "Schema.h"

#include "Database.h"

namespace Schema {

namespace {

// Step n brings the schema from version n to n + 1.
const char *const kSteps[] = {
    R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    affiliate INTEGER NOT NULL DEFAULT 0,
    created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS people (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    user_name TEXT NOT NULL,
    gender INTEGER NOT NULL,
    first_name TEXT NOT NULL, middle_name TEXT NOT NULL, last_name TEXT NOT NULL,
    cfirst_name TEXT NOT NULL, cmiddle_name TEXT NOT NULL, clast_name TEXT NOT NULL,
    dob TEXT NOT NULL,
    vendor INTEGER NOT NULL DEFAULT 0,
    last_login TEXT NOT NULL,
    created TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS people_account ON people(account_id);
CREATE TABLE IF NOT EXISTS name_reports (
    id INTEGER PRIMARY KEY,
    person_id INTEGER NOT NULL REFERENCES people(id) ON DELETE CASCADE,
    uname TEXT NOT NULL,
    report_type INTEGER NOT NULL,
    gender INTEGER NOT NULL,
    created TEXT NOT NULL,
    UNIQUE (person_id, uname, report_type, gender)
);
CREATE TABLE IF NOT EXISTS reflection_reports (
    id INTEGER PRIMARY KEY,
    person_id INTEGER NOT NULL REFERENCES people(id) ON DELETE CASCADE,
    rep_date TEXT NOT NULL,
    numbers TEXT NOT NULL,
    created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS relationships (
    id INTEGER PRIMARY KEY,
    person_id INTEGER NOT NULL REFERENCES people(id) ON DELETE CASCADE,
    first_name TEXT NOT NULL, middle_name TEXT NOT NULL, last_name TEXT NOT NULL,
    cfirst_name TEXT NOT NULL, cmiddle_name TEXT NOT NULL, clast_name TEXT NOT NULL,
    user_name TEXT NOT NULL,
    gender INTEGER NOT NULL,
    dob TEXT NOT NULL,
    report_type INTEGER NOT NULL,
    created TEXT NOT NULL,
    UNIQUE (person_id, first_name, middle_name, last_name, cfirst_name, cmiddle_name, clast_name,
            gender, dob, report_type)
);
CREATE TABLE IF NOT EXISTS outbox (
    id INTEGER PRIMARY KEY,
    recipient TEXT NOT NULL,
    kind TEXT NOT NULL,
    subject TEXT NOT NULL,
    body TEXT NOT NULL,
    created TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS analytics_hits (
    id INTEGER PRIMARY KEY,
    received TEXT NOT NULL,
    v TEXT, tid TEXT, cid TEXT, t TEXT, ec TEXT, ea TEXT, el TEXT, ev TEXT, dp TEXT
);
)sql",
};

} // namespace

bool migrate(Database &db, std::string &error)
{
    const auto rows = db.query("PRAGMA user_version");
    // Each test guards the next: no result, no row, then no value in the first column.
    if (!rows || rows->empty() || !rows->front().front()) {
        error = "cannot read the schema version: " + db.error();
        return false;
    }
    // SQLite reports 0 for a new database, so that one starts at kSteps[0].
    const long version = std::stol(*rows->front().front());
    // The count follows the array, so a new step is appended at the end; moving or removing one
    // would shift the versions that existing databases have recorded.
    const long steps = static_cast<long>(sizeof kSteps / sizeof kSteps[0]);
    // With one step, version 0 runs kSteps[0] and records 1, while version 1 or higher runs
    // nothing and succeeds.
    for (long v = version; v < steps; ++v) {
        const std::string sql = std::string("BEGIN IMMEDIATE;") + kSteps[v] + "PRAGMA user_version = " +
                                std::to_string(v + 1) + "; COMMIT;";
        if (!db.script(sql)) {
            // The message is built before ROLLBACK runs another script on the same db.
            error = "schema step " + std::to_string(v + 1) + " failed: " + db.error();
            // Ends the transaction a failed step may have left open. The result is ignored, since
            // none is open when BEGIN itself failed.
            db.script("ROLLBACK;");
            return false;
        }
    }
    return true;
}

} // namespace Schema
