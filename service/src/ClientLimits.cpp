/*
 * Turns the wait that AttemptLimit::take() returns into a TooManyAttempts exception.
 */
#include "ClientLimits.h"

#include "Request.h"
#include "TooManyAttempts.h"

void ClientLimits::count(AttemptLimit &limit, const Request &r)
{
    if (r.again)
        return;
    if (const int wait = limit.take(r.peer))
        throw TooManyAttempts{wait};
}
