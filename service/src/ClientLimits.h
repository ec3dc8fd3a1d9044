// The per-address limits the service holds its clients to, as its settings give them.
#pragma once

#include "AttemptLimit.h"
#include "ServiceOptions.h"

struct ClientLimits
{
    explicit ClientLimits(const ServiceOptions &o)
        : loginFailures(o.loginFailures, o.loginWindow), registrations(o.registrations, o.accountWindow),
          resets(o.resets, o.accountWindow)
    {
    }

    AttemptLimit loginFailures; // wrong address or password; a successful login never counts
    AttemptLimit registrations; // new accounts asked for
    AttemptLimit resets; // password-reset notices asked for
};
