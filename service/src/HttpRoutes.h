// What the service answers to one HTTP request: the form posts to /admin/<script>.php, the
// pictures, and the usage-analytics collector. Knows nothing of connections.
#pragma once

#include "HttpAnswer.h"

#include <string>

class Service;

namespace HttpRoutes {

// The answer to `method` (upper case) on `target` (path and query as sent) with `body`, from
// the client at `peer`; `again` when it runs a second time after a ThreadRole::Deferred (which
// it throws when it needs what the calling thread may not do). Every other failure is answered.
HttpAnswer answer(Service &service, const std::string &method, const std::string &target, const std::string &body,
                  const std::string &peer, bool again);

} // namespace HttpRoutes
