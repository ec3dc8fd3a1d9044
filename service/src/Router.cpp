/*
 * Keeps handlers under their script and ui pair and runs the one that matches a request.
 */
#include "Router.h"

void Router::add(const std::string &script, const std::string &ui, Handler handler)
{
    // Adding the same pair again replaces the earlier handler.
    m_handlers[{script, ui}] = std::move(handler);
}

std::optional<std::string> Router::route(const Request &request) const
{
    auto it = m_handlers.find({request.script, request.field("ui")});
    // An unsent ui reads as "", so such a request has already tried this key.
    if (it == m_handlers.end())
        it = m_handlers.find({request.script, std::string()});
    if (it == m_handlers.end())
        return std::nullopt;
    return it->second(request);
}

bool Router::knows(const std::string &script) const
{
    for (const auto &entry : m_handlers) {
        if (entry.first.first == script)
            return true;
    }
    return false;
}
