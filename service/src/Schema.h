// The service's database schema: created on the first start and brought up to date on every
// later one (each step runs once, recorded in SQLite's user_version).
#pragma once

#include <string>

class Database;

namespace Schema {

// False, with a message in `error`, when a step failed; the database is then left as it was.
bool migrate(Database &db, std::string &error);

} // namespace Schema
