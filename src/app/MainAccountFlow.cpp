// Main's way out of account settings when the current person is no longer of the account.
#include "Main.h"

#include "GlobalVarContainer.h"

void Main::OnCurrentPersonLeft()
{
    LeaveInterface();
    if (GlobalVarContainer::USERS_ARRAY.isEmpty()) {
        ShowAddUser(true);
        return;
    }
    ShowUserSelect(false, [this](Sprite *list) { PlaceListBelowTop(list); });
}
