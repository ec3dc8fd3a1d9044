#include "HttpFront.h"

#include "HttpSession.h"
#include "Service.h"
#include "ThreadRole.h"

#include <boost/asio/executor_work_guard.hpp>

#include <iostream>

namespace {
int loopCount(const ServiceOptions &o)
{
    if (o.ioThreads > 0)
        return o.ioThreads;
    return static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
}
} // namespace

HttpFront::HttpFront(const ServiceOptions &o, Service &s)
    : options(o), service(s), writer(s.database(), o.writeBatch),
      hashers(o.hashThreads, [] { ThreadRole::allow(ThreadRole::Write | ThreadRole::Hash); })
{
    for (int i = loopCount(o); i > 0; --i)
        m_loops.push_back(std::make_unique<boost::asio::io_context>(1));
}

HttpFront::~HttpFront()
{
    stopLoops();
    m_loops.clear(); // the connections left go now, while the list they leave is still here
}

boost::asio::io_context &HttpFront::nextLoop()
{
    return *m_loops[m_next++ % m_loops.size()];
}

void HttpFront::runLoops()
{
    for (auto &loop : m_loops) {
        m_threads.emplace_back([io = loop.get()] {
            ThreadRole::allow(0); // the network threads only read
            auto work = boost::asio::make_work_guard(*io);
            // Every connection catches what goes wrong in it; should anything still come out
            // of a handler, the loop goes on serving the others.
            for (;;) {
                try {
                    io->run();
                    return;
                } catch (const std::exception &e) {
                    std::cerr << "corvane-service: network loop: " << e.what() << "\n";
                } catch (...) {
                    std::cerr << "corvane-service: network loop: unknown error\n";
                }
            }
        });
    }
}

void HttpFront::stopLoops()
{
    for (auto &loop : m_loops)
        loop->stop();
    for (auto &t : m_threads) {
        if (t.joinable())
            t.join();
    }
    m_threads.clear();
}

void HttpFront::admit(boost::asio::ip::tcp::socket socket)
{
    using Admission = HttpSession::Admission;
    const int cap = options.maxConnections;
    // The trusted proxy speaks for many clients: its connections count under the cap only.
    const std::string address = HttpSession::addressOf(socket);
    Admission admission = Admission::Busy;
    if (cap <= 0 || open.load() < cap)
        admission = connectionsOf.take(address, address == options.trustedProxy ? 0 : options.connectionsPerAddress)
                        ? Admission::Serve
                        : Admission::AddressFull;
    if (admission == Admission::Serve)
        ++open;
    else if (refusing.load() < kMaxRefusing)
        ++refusing;
    else
        return; // the socket closes here: even the refusals are at their limit
    std::make_shared<HttpSession>(std::move(socket), *this, admission)->start();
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
