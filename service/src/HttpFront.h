// What every connection of the HTTP front shares: the settings, the service, the network loops
// (one thread each; a connection stays on the loop it was given), the writer and the hashing
// threads, the connection counts and the list of open connections (so a stop reaches each).
#pragma once

#include "AddressCounts.h"
#include "HashGate.h"
#include "ServiceOptions.h"
#include "WorkerPool.h"
#include "WriteBatcher.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class HttpSession;
class Service;

struct HttpFront
{
    // Connections beyond the cap (or their address's share) that are told so at the same time;
    // more are closed at once.
    static constexpr int kMaxRefusing = 256;

    HttpFront(const ServiceOptions &o, Service &s);
    ~HttpFront();

    const ServiceOptions &options;
    Service &service;
    WriteBatcher writer; // requests that write
    WorkerPool hashers; // requests that need Argon2id, few at a time
    HashGate hashGate; // open unless a test holds the hashing jobs

    std::atomic<int> open{0}; // connections served
    std::atomic<int> refusing{0}; // connections beyond the cap, being told so
    std::atomic<bool> stopping{false};
    AddressCounts connectionsOf; // open connections of each peer address
    AddressCounts hashJobsOf; // requests of each client address waiting for or in the hashing threads

    // The loop for the next connection (in turn).
    boost::asio::io_context &nextLoop();
    void runLoops();
    void stopLoops();

    // Serves a new connection on the loop its socket belongs to, or tells it "busy" (beyond the
    // cap) or "too many" (beyond its address's share) and closes it.
    void admit(boost::asio::ip::tcp::socket socket);
    void add(const std::shared_ptr<HttpSession> &session);
    void remove(HttpSession *session);
    // Asks every connection to close: idle ones at once, busy ones after their answer.
    void stopAll();

private:
    std::vector<std::unique_ptr<boost::asio::io_context>> m_loops;
    std::vector<std::thread> m_threads;
    std::atomic<unsigned> m_next{0};
    std::mutex m_mutex;
    std::unordered_map<HttpSession *, std::weak_ptr<HttpSession>> m_sessions;
};
