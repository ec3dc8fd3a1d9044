#include "ContentTable.h"

#include "Fields.h"

bool ContentTable::sameKey(const std::string &a, const std::string &b)
{
    const std::string ta = Fields::trimmed(a);
    const std::string tb = Fields::trimmed(b);
    const auto na = Fields::integer(ta);
    const auto nb = Fields::integer(tb);
    if (na && nb)
        return *na == *nb;
    return ta == tb;
}

bool ContentTable::matches(const Row &row, const Request &request) const
{
    for (const std::string &name : match) {
        auto it = row.keys.find(name);
        const std::string &key = it == row.keys.end() ? std::string() : it->second;
        if (!sameKey(key, request.field(name)))
            return false;
    }
    return true;
}

void ContentTable::collect(const Request &request, std::vector<Reply::Item> &out) const
{
    for (const Row &row : rows) {
        if (matches(row, request))
            out.insert(out.end(), row.items.begin(), row.items.end());
    }
}
