// Main's way out of account settings when the current person is no longer of the account.
#include "Main.h"

#include "GlobalVarContainer.h"
#include "Header.h"

void Main::OnCurrentPersonLeft()
{
    if (QObject *mi = GlobalVarContainer::MAIN_INTERFACE)
        if (auto *screen = qobject_cast<DisplayObject *>(mi))
            RemoveMe(screen);
    RaiseCover();
    if (header)
        header->ResetHeader(true);
    if (GlobalVarContainer::USERS_ARRAY.isEmpty()) {
        ShowAddUser(true);
        return;
    }
    ShowUserSelect(false, [this](Sprite *list) { PlaceListBelowTop(list); });
}
