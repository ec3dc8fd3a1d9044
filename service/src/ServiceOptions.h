// Command-line options of corvane-service.
#pragma once

#include <optional>
#include <string>

struct ServiceOptions
{
    std::string dataDir;
    std::string contentDir = CORVANE_SERVICE_CONTENT_DIR;
    std::string bindAddress = "127.0.0.1";
    int port = 8787;

    // Parses argv; on a bad command line returns nothing and fills `error` with a usage text.
    static std::optional<ServiceOptions> parse(int argc, char **argv, std::string &error);
};
