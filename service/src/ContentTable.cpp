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
        out += std::to_string(key.size()) + ':' + key;
    }
    return out;
}
} // namespace

void ContentTable::index()
{
    byKey.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto &keys = rows[i].keys;
        byKey[joinedKey(match, [&](const std::string &name) {
            const auto it = keys.find(name);
            return it == keys.end() ? std::string() : it->second;
        })].push_back(i);
    }
}

void ContentTable::collect(const Request &request, std::vector<Reply::Item> &out) const
{
    const auto it = byKey.find(joinedKey(match, [&](const std::string &name) { return request.field(name); }));
    if (it == byKey.end())
        return;
    for (size_t i : it->second)
        out.insert(out.end(), rows[i].items.begin(), rows[i].items.end());
}
