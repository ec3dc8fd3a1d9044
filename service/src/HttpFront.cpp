#include "HttpFront.h"

#include "HttpSession.h"
#include "PasswordHasher.h"

#include <thread>

namespace {
int workerCount(const ServiceOptions &o)
{
    if (o.workers > 0)
        return o.workers;
    return static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
}
} // namespace

HttpFront::HttpFront(const ServiceOptions &o, Service &s)
    : options(o), service(s), workers(workerCount(o), [] { PasswordHasher::allowOnThisThread(false); }),
      hashers(o.hashThreads, [] { PasswordHasher::allowOnThisThread(true); })
{
}

void HttpFront::add(const std::shared_ptr<HttpSession> &session)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_sessions.emplace(session.get(), session);
}

void HttpFront::remove(HttpSession *session)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_sessions.erase(session);
}

void HttpFront::stopAll()
{
    std::vector<std::shared_ptr<HttpSession>> alive;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto &entry : m_sessions) {
            if (auto s = entry.second.lock())
                alive.push_back(std::move(s));
        }
    }
    for (auto &s : alive)
        s->stop();
}
