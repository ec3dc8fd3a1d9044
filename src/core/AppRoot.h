// The application's root display object as the layers below the application reach it, through
// GlobalVarContainer::MainBase: the operations of the root that the widgets, the screens, the
// readings and the shell call. Main (in app/) is the one root; the layers below know only this.
#pragma once

#include "Sprite.h"

#include <QString>

class AppRoot : public Sprite
{
    Q_OBJECT
public:
    using Sprite::Sprite;

    // The analytics page view "/" followed by the page name.
    virtual void TrackPage(const QString &pageName) = 0;
    // Takes a screen off the root (only if it is still a child of the root) and disposes of it.
    virtual void RemoveMe(DisplayObject *screen) = 0;
    // Builds the interface of the person who has just become current.
    virtual void SetupInterface() = 0;
    // The menu's "Switch/Add User" and "Log Out".
    virtual void OnSwitchUsers() = 0;
    virtual void OnLogout() = 0;
    // Account settings closed after the current person left the account.
    virtual void OnCurrentPersonLeft() = 0;
    // The numbers summary's close.
    virtual void OnCloseNumbers() = 0;
    // Moves the header menu's highlight and selection to `row`.
    virtual void ResetHeaderMenu(int row) = 0;
};
