// Dispatches a request to the handler registered for its script and `ui` field. A handler
// registered with an empty ui answers every ui of its script that has no handler of its own.
#pragma once

#include "Request.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

class Router
{
public:
    using Handler = std::function<std::string(const Request &)>;

    void add(const std::string &script, const std::string &ui, Handler handler);
    // The reply, or nothing when no handler knows the script and ui.
    std::optional<std::string> route(const Request &request) const;
    bool knows(const std::string &script) const;

private:
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
};
