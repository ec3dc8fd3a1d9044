/*
 * Keeps each thread's permissions in a thread_local mask, so no lock is needed.
 */
#include "ThreadRole.h"

namespace ThreadRole {

namespace {
thread_local int t_allowed = Write | Hash;
}

void allow(int needs)
{
    t_allowed = needs;
}

void require(Need need)
{
    if (!(t_allowed & need))
        throw Deferred{need};
}

} // namespace ThreadRole
