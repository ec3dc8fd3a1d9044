// The account and people requests of "app_admin.php" and the password reset of
// "send_email.php", with the reply shapes the application reads.
#pragma once

class AccountStore;
class Router;
struct ClientLimits;

namespace AccountHandlers {

// Registrations and reset requests count against their address's limits.
void registerAll(Router &router, AccountStore &accounts, ClientLimits &limits);

} // namespace AccountHandlers
