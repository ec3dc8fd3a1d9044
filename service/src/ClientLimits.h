// The per-address limits the service holds its clients to, as its settings give them.
#pragma once

#include "AttemptLimit.h"
#include "ServiceOptions.h"

struct Request;

struct ClientLimits
{
    explicit ClientLimits(const ServiceOptions &o)
        : loginFailures(o.loginFailures, o.loginWindow), registrations(o.registrations, o.accountWindow),
          resets(o.resets, o.accountWindow), accountChecks(o.accountChecks, o.accountWindow),
          shares(o.shares, o.accountWindow), hits(o.hits, o.hitWindow)
    {
    }

    // Counts `r` against `limit`, or throws TooManyAttempts when its address has had its share.
    // A request that runs again was counted the first time.
    static void count(AttemptLimit &limit, const Request &r);

    AttemptLimit loginFailures; // wrong address or password; a successful login never counts
    AttemptLimit registrations; // new accounts asked for
    AttemptLimit resets; // password-reset notices asked for
    AttemptLimit accountChecks; // "is this address taken?"
    AttemptLimit shares; // "share with a friend" mails
    AttemptLimit hits; // analytics hits stored
};
