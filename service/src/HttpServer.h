// The HTTP front of the service (Boost.Beast on Asio): a few network threads serve every
// connection without blocking, the request workers answer, the hashing threads run Argon2id.
#pragma once

#include "ServiceOptions.h"

// Runs until the process is stopped; returns the exit code.
int runHttpServer(const ServiceOptions &options);
