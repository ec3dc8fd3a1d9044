// The HTTP front of the service (Boost.Beast on Asio): network loops serve every connection
// without blocking and answer what only reads, the writer answers what writes (many requests to
// a commit), and a few hashing threads what needs Argon2id.
#pragma once

#include "ServiceOptions.h"

// Runs until the process is stopped; returns the exit code.
int runHttpServer(const ServiceOptions &options);
