/*
 * Finds the rows of a table through a hash of their match keys. index() builds one joined key per
 * row and find() builds one from the request with the same joinedKey(), so the two agree on what
 * counts as equal. collect() and collectXml() both start from find() and differ only in what they
 * append. Rows or `match` changed after index() need another index() call.
 */
#include "ContentTable.h"

#include "Fields.h"

bool ContentTable::sameKey(const std::string &a, const std::string &b)
{
    return normalKey(a) == normalKey(b);
}

std::string ContentTable::normalKey(const std::string &key)
{
    // Trimmed texts that are equal parse the same way, so a number and a text never meet.
    const std::string t = Fields::trimmed(key);
    // "07" and " 7 " both become "#7", while "abc" becomes "$abc"; a text that reads "#7" becomes
    // "$#7" and stays apart from the number.
    const auto n = Fields::integer(t);
    return n ? "#" + std::to_string(*n) : "$" + t;
}

namespace {
// The normal keys of the named fields, each after its length, so no two lists join alike.
template<typename Lookup>
std::string joinedKey(const std::vector<std::string> &names, Lookup value)
{
    std::string out;
    for (const std::string &name : names) {
        const std::string key = ContentTable::normalKey(value(name));
        // The lengths keep field borders visible: "a" and "b$c" give "2:$a4:$b$c", whereas "a$b"
        // and "c" give "4:$a$b2:$c". Without them both would read "$a$b$c".
        out += std::to_string(key.size()) + ':' + key;
    }
    return out;
}
} // namespace

// Clears what an earlier call made, so it can run again. With an empty `match` the joined key is
// empty for rows and requests alike, and so every row is found.
void ContentTable::index()
{
    byKey.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].xml.clear();
        for (const Reply::Item &item : rows[i].items)
            rows[i].xml += Reply::item(item);
        const auto &keys = rows[i].keys;
        byKey[joinedKey(match, [&](const std::string &name) {
            const auto it = keys.find(name);
            // A row that lacks a match attribute is filed as if the attribute were empty.
            return it == keys.end() ? std::string() : it->second;
        })].push_back(i);
    }
}

// The pointer leads into byKey, so it must not be kept across another index().
const std::vector<size_t> *ContentTable::find(const Request &request) const
{
    const auto it = byKey.find(joinedKey(match, [&](const std::string &name) { return request.field(name); }));
    return it == byKey.end() ? nullptr : &it->second;
}

void ContentTable::collect(const Request &request, std::vector<Reply::Item> &out) const
{
    if (const auto *found = find(request)) {
        for (size_t i : *found)
            out.insert(out.end(), rows[i].items.begin(), rows[i].items.end());
    }
}

void ContentTable::collectXml(const Request &request, std::string &out) const
{
    if (const auto *found = find(request)) {
        for (size_t i : *found)
            out += rows[i].xml;
    }
}
