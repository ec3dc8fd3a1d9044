// What the service answers to one HTTP request: the form posts to /admin/<script>.php, the
// pictures, and the usage-analytics collector. Runs on the request workers; knows nothing of
// connections.
#pragma once

#include <string>

class Service;

struct HttpAnswer
{
    int status = 200;
    std::string contentType; // empty: no Content-Type header
    std::string body;
    int retryAfter = 0; // seconds for a Retry-After header; 0: none
};

namespace HttpRoutes {

// The answer to `method` (upper case) on `target` (path and query as sent) with `body`, from
// the client at `peer`. Throws PasswordHasher::Deferred when it needs an Argon2id run on a
// thread that must not do one; every other failure is answered.
HttpAnswer answer(Service &service, const std::string &method, const std::string &target, const std::string &body,
                  const std::string &peer);

} // namespace HttpRoutes
