/*
 * Maps the three kinds of history entry to rows of their own tables, keyed by person id. The list
 * methods read in id order and turn each row into a struct through text() and number(); the add
 * methods bind the struct's fields to one INSERT and return whether it succeeded. A failed query
 * gives the same empty list as a person without entries.
 */
#include "HistoryStore.h"

#include "Database.h"
#include "Fields.h"

namespace {
std::string text(const Database::Row &r, size_t i)
{
    // NULL and a column the row does not have both become an empty string.
    return i < r.size() && r[i] ? *r[i] : std::string();
}
int number(const Database::Row &r, size_t i)
{
    // Text that is not a whole number, and so NULL as well, reads as 0.
    return static_cast<int>(Fields::integer(text(r, i)).value_or(0));
}
} // namespace

HistoryStore::HistoryStore(Database &db) : m_db(db) {}

std::vector<HistoryStore::NameReport> HistoryStore::nameReports(long long personId)
{
    std::vector<NameReport> out;
    const auto rows = m_db.query("SELECT uname, report_type, gender FROM name_reports WHERE person_id = ? ORDER BY id",
                                 {std::to_string(personId)});
    if (rows) {
        // The values fill the struct in the order its members are declared, so the SELECT list,
        // these indexes and NameReport must change together.
        for (const auto &r : *rows)
            out.push_back({text(r, 0), number(r, 1), number(r, 2)});
    }
    return out;
}

// A skipped duplicate still returns true, and the stored row keeps its first `created` time.
bool HistoryStore::addNameReport(long long personId, const NameReport &n)
{
    // The same name read again keeps its first place in the list.
    return m_db.exec("INSERT OR IGNORE INTO name_reports (person_id, uname, report_type, gender, created) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {std::to_string(personId), n.uname, std::to_string(n.reportType), std::to_string(n.gender),
                      Fields::now()});
}

std::vector<HistoryStore::ReflectionReport> HistoryStore::reflectionReports(long long personId)
{
    std::vector<ReflectionReport> out;
    const auto rows = m_db.query("SELECT rep_date, numbers FROM reflection_reports WHERE person_id = ? ORDER BY id",
                                 {std::to_string(personId)});
    if (rows) {
        for (const auto &r : *rows)
            out.push_back({text(r, 0), text(r, 1)});
    }
    return out;
}

bool HistoryStore::addReflectionReport(long long personId, const ReflectionReport &r)
{
    // A plain INSERT, without the OR IGNORE of the other two: the same picks on the same date are
    // not silently skipped, and a row the table refuses returns false.
    return m_db.exec("INSERT INTO reflection_reports (person_id, rep_date, numbers, created) VALUES (?, ?, ?, ?)",
                     {std::to_string(personId), r.repDate, r.numbers, Fields::now()});
}

std::vector<HistoryStore::Partner> HistoryStore::relationships(long long personId)
{
    std::vector<Partner> out;
    const auto rows = m_db.query("SELECT first_name, middle_name, last_name, cfirst_name, cmiddle_name, clast_name, "
                                 "user_name, gender, dob, report_type FROM relationships WHERE person_id = ? ORDER BY id",
                                 {std::to_string(personId)});
    if (rows) {
        for (const auto &r : *rows) {
            // A fresh Partner for each row, so no value carries over and the move below may empty
            // it.
            Partner p;
            // The indexes follow the column order of the SELECT above; a column inserted in the
            // middle shifts those after it.
            p.person.firstName = text(r, 0);
            p.person.middleName = text(r, 1);
            p.person.lastName = text(r, 2);
            p.person.cfirstName = text(r, 3);
            p.person.cmiddleName = text(r, 4);
            p.person.clastName = text(r, 5);
            p.person.userName = text(r, 6);
            p.person.gender = number(r, 7);
            p.person.dob = text(r, 8);
            p.reportType = number(r, 9);
            out.push_back(std::move(p));
        }
    }
    return out;
}

bool HistoryStore::addRelationship(long long personId, const Partner &p)
{
    // Twelve columns, twelve placeholders and twelve values, matched by position alone: swapping
    // two names here would store them in each other's column without an error.
    const Person &q = p.person;
    // The same partner entered again for the same reading is kept once.
    return m_db.exec("INSERT OR IGNORE INTO relationships (person_id, first_name, middle_name, last_name, cfirst_name, "
                     "cmiddle_name, clast_name, user_name, gender, dob, report_type, created) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {std::to_string(personId), q.firstName, q.middleName, q.lastName, q.cfirstName, q.cmiddleName,
                      q.clastName, q.userName, std::to_string(q.gender), q.dob, std::to_string(p.reportType),
                      Fields::now()});
}
