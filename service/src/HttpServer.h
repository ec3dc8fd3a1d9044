// The HTTP front of the service: form posts to /admin/<script> go to the router.
#pragma once

#include "ServiceOptions.h"

// Runs until the process is stopped; returns the exit code.
int runHttpServer(const ServiceOptions &options);
