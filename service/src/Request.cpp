/*
 * Looks up form fields; a missing one yields a static empty string, so the returned reference
 * stays valid.
 */
#include "Request.h"

const std::string &Request::field(const std::string &name) const
{
    static const std::string empty;
    auto it = fields.find(name);
    return it == fields.end() ? empty : it->second;
}
