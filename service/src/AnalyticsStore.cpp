/*
 * Checks a posted hit, writes it as one row of analytics_hits, and reads the newest rows back as
 * reply items. The list from fieldNames() ties the two directions together: record() binds its
 * values and recent() labels its columns by position in that list. A change to the list needs the
 * same change in the column order of both SQL statements.
 */
#include "AnalyticsStore.h"

#include "Database.h"
#include "Fields.h"

namespace {
// Compared with size(), so it counts bytes: 500 pass and 501 are refused.
constexpr size_t kMaxField = 500;
}

const std::vector<std::string> &AnalyticsStore::fieldNames()
{
    static const std::vector<std::string> names = {"v", "tid", "cid", "t", "ec", "ea", "el", "ev", "dp"};
    return names;
}

AnalyticsStore::AnalyticsStore(Database &db) : m_db(db) {}

bool AnalyticsStore::record(const Request &hit, std::string &reason)
{
    for (const char *required : {"v", "tid", "cid"}) {
        if (Fields::trimmed(hit.field(required)).empty()) {
            reason = std::string("missing field ") + required;
            return false;
        }
    }
    const std::string &type = hit.field("t");
    if (type != "event" && type != "pageview") {
        reason = "t must be event or pageview";
        return false;
    }
    std::vector<Database::Value> values = {Fields::now()};
    for (const std::string &name : fieldNames()) {
        if (hit.field(name).size() > kMaxField) {
            reason = "field " + name + " is too long";
            return false;
        }
        // An absent field is stored as NULL, and recent() leaves NULL fields out of the item.
        values.push_back(hit.has(name) ? Database::Value(hit.field(name)) : std::nullopt);
    }
    if (!m_db.exec("INSERT INTO analytics_hits (received, v, tid, cid, t, ec, ea, el, ev, dp) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   values)) {
        reason = "cannot store the hit";
        return false;
    }
    return true;
}

std::vector<Reply::Item> AnalyticsStore::recent(int limit)
{
    std::vector<Reply::Item> out;
    // The inner SELECT picks the highest ids, and the outer one puts them back in ascending order.
    const auto rows = m_db.query("SELECT id, received, v, tid, cid, t, ec, ea, el, ev, dp FROM "
                                 "(SELECT * FROM analytics_hits ORDER BY id DESC LIMIT ?) ORDER BY id",
                                 {std::to_string(limit)});
    if (!rows)
        return out;
    for (const auto &r : *rows) {
        Reply::Item item = {{"id", r[0].value_or("")}, {"received", r[1].value_or("")}};
        for (size_t i = 0; i < fieldNames().size(); ++i) {
            // Columns 0 and 1 are id and received, so field i sits in column i + 2: tid, at index
            // 1, is r[3].
            if (r[i + 2])
                item.emplace_back(fieldNames()[i], *r[i + 2]);
        }
        out.push_back(std::move(item));
    }
    return out;
}
