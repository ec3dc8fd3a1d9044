/*
 * Fills a ServiceOptions from the command line and from settings files. parse() takes the
 * arguments in pairs and hands each to set(), or to load() for --settings, which hands each line
 * of the file to set() too, so both sources share names and range checks. Values apply in the
 * order they are met and the later one wins: a --port after --settings overrides the file, one
 * before it gives way to the file.
 */
#include "ServiceOptions.h"

#include <cstdlib>
#include <fstream>

namespace {

const char *kUsage =
    "usage: corvane-service --data DIR [--port N] [--bind ADDR] [--content DIR] [--settings FILE]\n"
    "                       [--NAME VALUE ...]\n"
    "  --data DIR     folder for the service's database (created when missing)\n"
    "  --port N       TCP port, 0 for any free port (default 8787)\n"
    "  --bind ADDR    address to listen on (default 127.0.0.1)\n"
    "  --content DIR  folder of the site and reading texts\n"
    "  --settings F   file of \"NAME = VALUE\" lines, any setting below or above without \"--\"\n"
    "  --trusted-proxy ADDR  a proxy whose X-Forwarded-For names the client\n"
    "  --io-threads N --write-batch N --hash-threads N --max-connections N --connections-per-address N\n"
    "  --max-header-bytes N --max-body-bytes N --request-timeout S --idle-timeout S --busy-timeout MS\n"
    "  --login-failures N --login-window S --registrations N --resets N --account-checks N --shares N\n"
    "  --account-window S --hits N --hit-window S --hash-jobs-per-address N --remembered-logins N\n"
    "  --hash-gate FIFO  for tests only: each hashing job waits for a byte from FIFO\n"
    "  (see service/README.md; 0 turns a count limit off)\n";

// One row of the table that set() searches, with the name as written without "--" and both ends of
// the range allowed.
struct Number
{
    const char *name;
    // A pointer to member, not to an object, so one constant table serves every ServiceOptions;
    // set() applies it to its own object.
    int ServiceOptions::*field;
    int low;
    int high;
    const char *why = nullptr; // what bounds the range, when it is not plain
};

// Every numeric setting with the values it allows.
const Number kNumbers[] = {
    {"port", &ServiceOptions::port, 0, 65535},
    {"io-threads", &ServiceOptions::ioThreads, 0, 256},
    {"write-batch", &ServiceOptions::writeBatch, 1, 10000},
    {"hash-threads", &ServiceOptions::hashThreads, 1, 64},
    {"max-connections", &ServiceOptions::maxConnections, 0, 1000000},
    {"connections-per-address", &ServiceOptions::connectionsPerAddress, 0, 1000000},
    {"max-header-bytes", &ServiceOptions::maxHeaderBytes, 1024, ServiceOptions::kHeaderBytesLimit,
     "the HTTP parser holds no longer header line"},
    {"max-body-bytes", &ServiceOptions::maxBodyBytes, 1024, 64 * 1024 * 1024},
    {"request-timeout", &ServiceOptions::requestTimeout, 1, 3600},
    {"idle-timeout", &ServiceOptions::idleTimeout, 1, 24 * 3600},
    {"busy-timeout", &ServiceOptions::busyTimeout, 0, 600000},
    {"login-failures", &ServiceOptions::loginFailures, 0, 1000000},
    {"login-window", &ServiceOptions::loginWindow, 1, 7 * 24 * 3600},
    {"registrations", &ServiceOptions::registrations, 0, 1000000},
    {"resets", &ServiceOptions::resets, 0, 1000000},
    {"account-checks", &ServiceOptions::accountChecks, 0, 1000000},
    {"shares", &ServiceOptions::shares, 0, 1000000},
    {"account-window", &ServiceOptions::accountWindow, 1, 7 * 24 * 3600},
    {"hits", &ServiceOptions::hits, 0, 1000000},
    {"hit-window", &ServiceOptions::hitWindow, 1, 7 * 24 * 3600},
    {"hash-jobs-per-address", &ServiceOptions::hashJobsPerAddress, 0, 1000000},
    {"remembered-logins", &ServiceOptions::rememberedLogins, 1, 1000000},
};

// Strips "\r" as well, so a file with "\r\n" line ends reads the same. Text made only of these
// characters is handled first, because substr would throw on a start of npos.
std::string trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

} // namespace

// Text settings are stored unchecked, even when empty. A refused number leaves its field as it was
// and explains itself in error.
bool ServiceOptions::set(const std::string &name, const std::string &value, std::string &error)
{
    if (name == "data") {
        dataDir = value;
        return true;
    }
    if (name == "content") {
        contentDir = value;
        return true;
    }
    if (name == "bind") {
        bindAddress = value;
        return true;
    }
    if (name == "trusted-proxy") {
        trustedProxy = value;
        return true;
    }
    if (name == "hash-gate") {
        hashGate = value;
        return true;
    }
    for (const Number &n : kNumbers) {
        if (name != n.name)
            continue;
        char *end = nullptr;
        const long v = std::strtol(value.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "80x" leaves end at the "x" and is
        // refused. An empty value would pass as 0 without its own test. A number too big for long
        // comes back clamped, which for port is still above 65535.
        if (value.empty() || *end != '\0' || v < n.low || v > n.high) {
            error = "bad " + name + ": " + value + " (" + std::to_string(n.low) + " to " + std::to_string(n.high) +
                    (n.why ? std::string(": ") + n.why : std::string()) + ")";
            return false;
        }
        // The cast loses nothing, since v lies between two int bounds.
        this->*n.field = static_cast<int>(v);
        return true;
    }
    error = "unknown setting " + name;
    return false;
}

// Stops at the first bad line, with the settings of earlier lines already applied; parse() then
// drops the whole object. A file cannot name another one, because set() does not know "settings".
bool ServiceOptions::load(const std::string &path, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read settings file " + path;
        return false;
    }
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A "#" starts a comment anywhere in the line, so no value from a file can contain one.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        std::string why = "not a NAME = VALUE line";
        // The line splits at its first "=", so a value may hold more of them. The default text in
        // why survives only when there is no "="; otherwise a failing set() replaces it.
        if (eq != std::string::npos && set(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)), why))
            continue;
        error = path + ":" + std::to_string(number) + ": " + why;
        return false;
    }
    return true;
}

std::optional<ServiceOptions> ServiceOptions::parse(int argc, char **argv, std::string &error)
{
    ServiceOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A name needs at least one character after "--" and a value behind it, so a lone "--help"
        // or a final "--port" gets the usage text.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0 || i + 1 >= argc) {
            error = std::string(kUsage);
            return std::nullopt;
        }
        const std::string name = arg.substr(2);
        // The next argument is the value whatever it looks like: in "--port --bind", set() is
        // given "--bind" as the port and refuses it.
        const std::string value = argv[++i];
        std::string why;
        const bool ok = name == "settings" ? o.load(value, why) : o.set(name, value, why);
        if (!ok) {
            error = why + "\n" + kUsage;
            return std::nullopt;
        }
    }
    // Tested after the loop, because the data folder may also come from a settings file.
    if (o.dataDir.empty()) {
        error = std::string("--data is required\n") + kUsage;
        return std::nullopt;
    }
    return o;
}
