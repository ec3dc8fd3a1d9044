// The usage-analytics collector's store: each event or page view the application posts is kept
// in the service's database, and the most recent ones can be read back.
#pragma once

#include "Reply.h"
#include "Request.h"

#include <string>
#include <vector>

class Database;

class AnalyticsStore
{
public:
    // The hit fields, in the order they are stored and read back.
    static const std::vector<std::string> &fieldNames();

    explicit AnalyticsStore(Database &db);

    // Stores one hit. False with a reason when it lacks `v`, `tid` or `cid`, has a `t` other than
    // "event" or "pageview", or a field is too long.
    bool record(const Request &hit, std::string &reason);
    // The last `limit` hits, oldest first, each with `id`, `received` and the hit fields.
    std::vector<Reply::Item> recent(int limit);

private:
    Database &m_db;
};
