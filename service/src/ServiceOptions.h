// Settings of corvane-service: where its data and texts are, where it listens, how many threads
// it runs and the limits it holds every client to. Read from the command line and from settings
// files given with --settings; later ones win.
#pragma once

#include <optional>
#include <string>

struct ServiceOptions
{
    std::string dataDir;
    std::string contentDir = CORVANE_SERVICE_CONTENT_DIR;
    std::string bindAddress = "127.0.0.1";
    // The address of a proxy in front of the service: for its requests the client's address is
    // the last one of X-Forwarded-For. Empty: the connection's own address always.
    std::string trustedProxy;
    int port = 8787;

    // Threads: the network threads serve the connections and answer what only reads; requests
    // that write go to the writer (up to writeBatch of them share one commit), those that
    // need Argon2id to the hashing threads.
    int ioThreads = 0; // 0: one per hardware thread
    int writeBatch = 64;
    int hashThreads = 2; // each Argon2id run takes 64 MiB

    // Limits of the connections. 0 turns a count limit off.
    int maxConnections = 4096;
    int connectionsPerAddress = 64; // open connections of one address (not the trusted proxy's)
    // The parser holds a header line of at most 64 KiB, so no larger cap is allowed.
    static constexpr int kHeaderBytesLimit = 64 * 1024;
    int maxHeaderBytes = 8 * 1024;
    int maxBodyBytes = 8 * 1024;
    int requestTimeout = 10; // seconds for a whole request to arrive, and for its reply to be taken
    int idleTimeout = 30; // seconds a keep-alive connection may wait for its next request
    int busyTimeout = 5000; // milliseconds a write waits for the database's write lock

    // Per client address, within a window of seconds. 0 turns a limit off.
    int loginFailures = 5;
    int loginWindow = 15 * 60;
    int registrations = 10;
    int resets = 5;
    int accountChecks = 30; // checkaccount requests
    int shares = 10; // "share with a friend" mails
    int accountWindow = 60 * 60;
    int hits = 300; // analytics hits stored
    int hitWindow = 5 * 60;
    int hashJobsPerAddress = 4; // requests of one address waiting for or in the hashing threads
    int rememberedLogins = 4096; // verified logins answered without a new Argon2id run

    // For tests only: a FIFO from which each hashing job must read a byte before it starts
    // (see HashGate). Empty, the default: no gate.
    std::string hashGate;

    // Parses argv; on a bad command line or settings file returns nothing and fills `error`
    // with a message and the usage text.
    static std::optional<ServiceOptions> parse(int argc, char **argv, std::string &error);
    // Applies one setting by its name (the option without "--"); false when the name is unknown
    // or the value is not allowed, with the reason in `error`.
    bool set(const std::string &name, const std::string &value, std::string &error);
    // Applies a settings file: "name = value" lines, "#" starts a comment.
    bool load(const std::string &path, std::string &error);
};
