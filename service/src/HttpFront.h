// What every connection of the HTTP front shares: the settings, the service, the request
// workers and hashing threads, the connection counts and the list of open connections (so a
// stop can reach each of them).
#pragma once

#include "ServiceOptions.h"
#include "WorkerPool.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

class HttpSession;
class Service;

struct HttpFront
{
    HttpFront(const ServiceOptions &o, Service &s);

    const ServiceOptions &options;
    Service &service;
    WorkerPool workers; // the requests, without Argon2id
    WorkerPool hashers; // the requests that need an Argon2id run, few at a time

    std::atomic<int> open{0}; // connections served
    std::atomic<int> refusing{0}; // connections beyond the cap, being told so
    std::atomic<bool> stopping{false};

    void add(const std::shared_ptr<HttpSession> &session);
    void remove(HttpSession *session);
    // Asks every connection to close: idle ones at once, busy ones after their reply.
    void stopAll();

private:
    std::mutex m_mutex;
    std::unordered_map<HttpSession *, std::weak_ptr<HttpSession>> m_sessions;
};
