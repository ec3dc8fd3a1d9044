// The site and reading requests: every content table is served by its script and `ui` without
// code, and the few replies that need code (the daily forecast, the twelve personal months, a
// chapter by id, the advert picture name) are assembled here from the tables they read.
#pragma once

class AccountStore;
class ContentStore;
class Router;

namespace ContentHandlers {

void registerAll(Router &router, const ContentStore &content, AccountStore &accounts);

} // namespace ContentHandlers
