// Interim: the person list and the wizard are not built yet; a login ends on the cover.
#include "Main.h"

void Main::ShowAddUser(bool) {}
void Main::ShowUserSelect(bool, const std::function<void(Sprite *)> &) {}
void Main::PlaceListBelowTop(Sprite *) {}
void Main::PlaceListCentred(Sprite *) {}
void Main::onAddUser() {}
void Main::onCancelUserAdded() {}
void Main::onReturnToLogin() { ShowWelcome(); }
void Main::onUserAdded(Event &) {}
void Main::onUserSelected(Event &) {}
void Main::onCancelUserSelect() {}
