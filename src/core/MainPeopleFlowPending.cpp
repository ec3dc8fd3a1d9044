// Interim: the new-person wizard is not built yet; an account without people ends on the cover.
#include "Main.h"

void Main::ShowAddUser(bool) {}
void Main::onUserAdded(Event &) {}
