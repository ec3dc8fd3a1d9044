// The account and people requests of "app_admin.php" and the password reset of
// "send_email.php", with the reply shapes the application reads.
#pragma once

class AccountStore;
class Router;

namespace AccountHandlers {

void registerAll(Router &router, AccountStore &accounts);

} // namespace AccountHandlers
