// What the service answers to one HTTP request: the form posts to /admin/<script>.php, the
// pictures, and the usage-analytics collector. Knows nothing of connections.
#pragma once

#include "HttpAnswer.h"

#include <string>

class Service;

namespace HttpRoutes {

// One request as the connection read it.
struct Incoming
{
    std::string method; // upper case
    std::string target; // path and query as sent
    std::string body;
    std::string client; // the client's address, for the per-address limits
    bool fromThisMachine = false; // straight from a loopback address, through no proxy
};

// The answer to `request`; `again` when it runs a second time after a ThreadRole::Deferred (which
// it throws when it needs what the calling thread may not do). Every other failure is answered.
HttpAnswer answer(Service &service, const Incoming &request, bool again);

} // namespace HttpRoutes
