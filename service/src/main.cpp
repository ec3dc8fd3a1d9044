// corvane-service: serves every script of the application under /admin/ on a loopback port.
#include "HttpServer.h"
#include "ServiceOptions.h"

#include <sodium.h>
#include <sys/stat.h>

#include <iostream>

int main(int argc, char **argv)
{
    std::string error;
    const auto options = ServiceOptions::parse(argc, argv, error);
    if (!options) {
        std::cerr << error;
        return 2;
    }
    // What the service writes (its data folder, the database and its WAL and shared-memory
    // files) is for its own user only.
    umask(077);
    if (sodium_init() < 0) {
        std::cerr << "corvane-service: libsodium cannot start\n";
        return 1;
    }
    return runHttpServer(*options);
}
