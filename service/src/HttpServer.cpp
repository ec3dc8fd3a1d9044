#include "HttpServer.h"

#include "HttpFront.h"
#include "Service.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>
#include <vector>

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {


// Every connection takes a file descriptor: the soft limit goes up to the hard one, and a cap
// the process could not hold is lowered to what it can (with a note), so that connections
// beyond it are told "busy" instead of waiting unaccepted.
void fitFileLimit(ServiceOptions &options)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    // Some are kept for the database, the content and the "busy" answers.
    const long long files = static_cast<long long>(limit.rlim_cur);
    const long long usable = files - 64 - std::min<long long>(HttpFront::kMaxRefusing, files / 8);
    if (limit.rlim_cur != RLIM_INFINITY && (options.maxConnections <= 0 || options.maxConnections > usable)) {
        options.maxConnections = static_cast<int>(std::max(1LL, usable));
        std::cerr << "corvane-service: the file limit allows " << options.maxConnections << " connections\n";
    }
}

class Listener
{
public:
    // Accepts on `loop` (a thread that does nothing else, so a burst of new clients is taken in
    // at once) and hands each connection to the front's loops in turn.
    Listener(net::io_context &loop, HttpFront &front) : m_front(front), m_acceptor(loop), m_retry(loop) {}

    bool listen(const ServiceOptions &o, int &port, std::string &error)
    {
        boost::system::error_code ec;
        const auto address = net::ip::make_address(o.bindAddress, ec);
        if (ec) {
            error = "bad address " + o.bindAddress;
            return false;
        }
        const tcp::endpoint at(address, static_cast<unsigned short>(o.port));
        m_acceptor.open(at.protocol(), ec);
        if (!ec)
            m_acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec)
            m_acceptor.bind(at, ec);
        if (!ec)
            m_acceptor.listen(net::socket_base::max_listen_connections, ec);
        if (ec) {
            error = "cannot listen on " + o.bindAddress + ":" + std::to_string(o.port) + ": " + ec.message();
            return false;
        }
        port = m_acceptor.local_endpoint().port();
        return true;
    }

    void accept()
    {
        m_acceptor.async_accept(m_front.nextLoop(), [this](boost::system::error_code ec, tcp::socket socket) {
            if (!m_acceptor.is_open())
                return;
            if (ec) {
                // Out of file descriptors or the like: try again shortly instead of spinning.
                m_retry.expires_after(std::chrono::milliseconds(50));
                m_retry.async_wait([this](boost::system::error_code) { accept(); });
                return;
            }
            m_front.admit(std::move(socket));
            accept();
        });
    }

    void close()
    {
        boost::system::error_code ec;
        m_acceptor.close(ec);
        m_retry.cancel();
    }

private:
    HttpFront &m_front;
    tcp::acceptor m_acceptor;
    net::steady_timer m_retry;
};

} // namespace

int runHttpServer(const ServiceOptions &given)
{
    ServiceOptions options = given;
    // The main thread accepts the connections and waits for SIGTERM or SIGINT, which stop the
    // server: no new connections, idle ones close, requests in progress are answered first. One
    // that came during start-up stops it as soon as it runs.
    net::io_context mainLoop(1);
    net::signal_set signals(mainLoop, SIGTERM, SIGINT);
    std::signal(SIGPIPE, SIG_IGN);
    fitFileLimit(options);

    Service service(options);
    std::string error;
    if (!service.open(error)) {
        std::cerr << "corvane-service: " << error << "\n";
        return 1;
    }

    HttpFront front(options, service);
    Listener listener(mainLoop, front);
    int port = 0;
    if (!front.hashGate.open(options.hashGate, error) || !listener.listen(options, port, error)) {
        std::cerr << "corvane-service: " << error << "\n";
        return 1;
    }
    std::cout << "listening on http://" << options.bindAddress << ":" << port << "/admin/" << std::endl;

    front.runLoops();
    listener.accept();
    signals.async_wait([&](boost::system::error_code, int) {
        front.stopping = true;
        listener.close();
        front.stopAll();
    });
    mainLoop.run(); // until a signal came and the listener closed
    // The answers in progress go out; a connection that is still there after this is cut.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.requestTimeout + 2);
    while ((front.open > 0 || front.refusing > 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    front.stopLoops();
    front.writer.join();
    front.hashGate.openForGood(options.hashThreads);
    front.hashers.join();
    return 0;
}
