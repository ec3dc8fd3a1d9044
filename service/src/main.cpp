// corvane-service: serves every script of the application under /admin/ on a loopback port.
#include "HttpServer.h"
#include "ServiceOptions.h"

#include <sodium.h>

#include <iostream>

int main(int argc, char **argv)
{
    std::string error;
    const auto options = ServiceOptions::parse(argc, argv, error);
    if (!options) {
        std::cerr << error;
        return 2;
    }
    if (sodium_init() < 0) {
        std::cerr << "corvane-service: libsodium cannot start\n";
        return 1;
    }
    return runHttpServer(*options);
}
