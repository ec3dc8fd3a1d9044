// One form post to a script: the script name (e.g. "app_admin.php"), its decoded fields and the
// address it came from.
#pragma once

#include <map>
#include <string>

struct Request
{
    std::string script;
    std::map<std::string, std::string> fields;
    std::string peer; // the client's address, for the per-address limits
    bool again = false; // run again on another thread: the limits counted it the first time

    // The field's value, or "" when it was not sent.
    const std::string &field(const std::string &name) const;
    bool has(const std::string &name) const { return fields.count(name) != 0; }
};
