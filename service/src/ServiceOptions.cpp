#include "ServiceOptions.h"

#include <cstdlib>

static const char *kUsage =
    "usage: corvane-service --data DIR [--port N] [--bind ADDR] [--content DIR]\n"
    "  --data DIR     folder for the service's database (created when missing)\n"
    "  --port N       TCP port, 0 for any free port (default 8787)\n"
    "  --bind ADDR    address to listen on (default 127.0.0.1)\n"
    "  --content DIR  folder of the site and reading texts\n";

std::optional<ServiceOptions> ServiceOptions::parse(int argc, char **argv, std::string &error)
{
    ServiceOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&](std::string &into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "--data" && next(value)) {
            o.dataDir = value;
        } else if (arg == "--content" && next(value)) {
            o.contentDir = value;
        } else if (arg == "--bind" && next(value)) {
            o.bindAddress = value;
        } else if (arg == "--port" && next(value)) {
            char *end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || port < 0 || port > 65535) {
                error = "bad port: " + value + "\n" + kUsage;
                return std::nullopt;
            }
            o.port = static_cast<int>(port);
        } else {
            error = std::string(kUsage);
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) {
        error = std::string("--data is required\n") + kUsage;
        return std::nullopt;
    }
    return o;
}
