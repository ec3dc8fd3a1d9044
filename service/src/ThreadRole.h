// What the calling thread may do besides reading. The network threads answer requests
// themselves but must not wait on the database's write lock or run Argon2id; a request that
// needs either is run again from the start on a thread that may (the writer or the hashing
// threads). Every handler reads first, then hashes, then writes, and what it does before its
// first hash or write changes nothing, so a request run again that way acts once.
#pragma once

namespace ThreadRole {

enum Need { Write = 1, Hash = 2 };

// Thrown where a request needs what its thread may not do.
struct Deferred
{
    Need need;
};

// What the calling thread may do, as a set of Need (every thread may do all unless it says).
void allow(int needs);
// Throws Deferred unless the calling thread may do `need`.
void require(Need need);

} // namespace ThreadRole
