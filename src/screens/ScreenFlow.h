// The screen-flow operations that the person list and the new-person wizard hand over to once
// the user has chosen where to go. Main implements them; the screens reach it through
// current(), which is Main (MainBase) unless another conductor has been put in charge.
#pragma once

#include <QObject>

class ScreenFlow
{
public:
    virtual ~ScreenFlow() = default;

    // The list's "Add User": open the wizard (list form) and remove the list.
    virtual void onAddUser() = 0;
    // The list's Cancel: back to the current person.
    virtual void onCancelUserSelect() = 0;
    // The wizard's return, list form: remove the wizard, show a new list with Cancel.
    virtual void onCancelUserAdded() = 0;
    // The wizard's return, welcome form: remove the wizard, show the welcome screen.
    virtual void onReturnToLogin() = 0;

    // The conductor in charge: the one given to setConductor while it lives, else MainBase
    // when it implements these operations; null when neither does.
    static ScreenFlow *current();
    // `conductor` must be a QObject that implements ScreenFlow (null: back to MainBase).
    static void setConductor(QObject *conductor);
};
