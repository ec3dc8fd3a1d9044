/*
 * Restores the shared state field by field, so a field added to the header needs its own line
 * here.
 */
#include "GlobalVarContainer.h"

#include "AppRoot.h"
#include "Stage.h"

void GlobalVarContainer::Reset()
{
    MainStage.clear();
    MainBase.clear();
    MAIN_INTERFACE.clear();
    DATA_MANAGER.clear();
    // Empties the engine's own slot too, since USER is a reference to NumerologyState::USER.
    USER.reset();
    OTHER_USER.reset();
    NUMBER_COLORS.clear();
    AFFILIATE_ID = 9;
    ACCOUNT_ID = 0;
    ACCOUNT_EMAIL.clear();
    ACCOUNT_PASSWORD.clear();
    PATH.clear();
    INIT_LOADED = false;
    USERS_ARRAY.clear();
    CHAPTERS.clear();
    ALL_CHAPTERS.clear();
    ScreenW = ScreenH = 0;
    INTERFACE_HEIGHT = HEADER_HEIGHT = FOOTER_HEIGHT = 0;
    PAGES_ARRAY.clear();
    MENU_ARRAY.clear();
    VERSION_NUMBER = 1;
    LARGE_SCREEN = false;
}
