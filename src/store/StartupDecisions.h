// The screens the saved-login store can lead start-up to. Main implements it; the store calls
// exactly one of these once per CheckBaseStorage (or EULA_Accepted), never inside that call.
#pragma once

#include "SavedLoginRecord.h"

#include <QString>

class StartupDecisions
{
public:
    virtual ~StartupDecisions() = default;

    // First run: no database yet. The store waits for EULA_Accepted.
    virtual void ShowEula() = 0;
    // The first saved login marked for automatic login.
    virtual void AutoLoginAccount(const SavedLoginRecord &record) = 0;
    // No marked login (or none that can be read).
    virtual void ShowWelcome() = 0;
    // The database could not be installed, opened or read. `message` is a sentence for the
    // loading cover; the details are in the debug log.
    virtual void ShowStorageFailure(const QString &message) = 0;
};
