// What the header's menu rows open in the interface under the header: the tabs and pages of
// the rows, and whether the one of a row is what is shown now. The main interface of the shell
// is the target; the header finds it as GlobalVarContainer::MAIN_INTERFACE.
#pragma once

#include "HeaderMenu.h"

class HeaderMenuTarget
{
public:
    virtual ~HeaderMenuTarget() = default;

    virtual void ShowDaily() = 0;
    virtual void ShowBlog() = 0;
    virtual void ShowReadings() = 0;
    virtual void ShowAboutPage() = 0;
    virtual void ShowAccounts() = 0;
    // Whether the tab or page that `action` opens is shown now (false for rows that open none).
    virtual bool Shows(HeaderMenu::Action action) const = 0;
};
