// The reading-history requests of "app_admin.php": earlier names, inner-reflection picks and
// partners of a person, each checked against the account that owns the person.
#pragma once

class AccountStore;
class HistoryStore;
class Router;

namespace HistoryHandlers {

void registerAll(Router &router, AccountStore &accounts, HistoryStore &history);

} // namespace HistoryHandlers
