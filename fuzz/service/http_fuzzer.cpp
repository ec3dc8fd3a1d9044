// libFuzzer target: arbitrary bytes from a client into the service's HTTP front. One service
// (a fresh data folder, the shipped content, its writer and hashing thread) serves the whole
// fuzzing run; each input is sent on a new loopback connection, which the client then
// half-closes and reads to its end. The network loop of the service and the client both run on
// the fuzzing thread, one handler after the other, so that the same input takes the same path in
// every run. Nothing may crash, hang, leak or trip a sanitizer, the connection must end, and the
// service must go on answering.
#include "HttpFront.h"
#include "Service.h"
#include "ServiceOptions.h"
#include "ThreadRole.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <sodium.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

using tcp = boost::asio::ip::tcp;

[[noreturn]] void stop(const char *why)
{
    std::fprintf(stderr, "http_fuzzer: %s\n", why);
    std::abort();
}

class Harness
{
public:
    Harness()
    {
        umask(077);
        if (sodium_init() < 0)
            stop("libsodium cannot start");
        char folder[] = "/tmp/corvane-http-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            stop("no temporary folder");
        m_options.dataDir = folder;
        // The smallest limits, so that inputs of a few kilobytes reach past every one of them;
        // no per-address limit, since every input comes from the same address.
        m_options.maxHeaderBytes = 1024;
        m_options.maxBodyBytes = 1024;
        m_options.ioThreads = 1;
        m_options.hashThreads = 1;
        for (int ServiceOptions::*limit :
             {&ServiceOptions::loginFailures, &ServiceOptions::registrations, &ServiceOptions::resets,
              &ServiceOptions::accountChecks, &ServiceOptions::shares, &ServiceOptions::hits,
              &ServiceOptions::hashJobsPerAddress, &ServiceOptions::connectionsPerAddress})
            m_options.*limit = 0;
        m_service = new Service(m_options);
        std::string error;
        if (!m_service->open(error))
            stop(error.c_str());
        m_front = new HttpFront(m_options, *m_service);
        // This thread is the service's one network loop: like the service's own, it only reads,
        // and hands what writes or hashes to the writer and the hashing thread.
        ThreadRole::allow(0);
        m_loop = &m_front->nextLoop();
        m_work.emplace(m_loop->get_executor());
        m_acceptor = new tcp::acceptor(*m_loop, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    }

    // Sends `data` on a new connection, half-closes it and reads until the service closes it;
    // then runs what the service still has ready, so the next input starts from a quiet loop.
    void exchange(const uint8_t *data, size_t size)
    {
        tcp::socket client(*m_loop);
        boost::system::error_code ec;
        // Each input from the next of 250 loopback addresses, its port chosen at connect time:
        // the ports of one address, shared with whatever else runs on the machine, would run
        // out over tens of thousands of inputs. Every per-address limit is off, so the address
        // changes nothing the service does.
        client.open(tcp::v4(), ec);
        const int noPortAtBind = 1;
        if (!ec)
            setsockopt(client.native_handle(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &noPortAtBind, sizeof noPortAtBind);
        if (!ec)
            client.bind(tcp::endpoint(boost::asio::ip::address_v4((127u << 24) | (2 + m_inputs++ % 250)), 0), ec);
        if (ec)
            stop(("cannot open the client's socket: " + ec.message()).c_str());
        // Connected and accepted through the loop, never by a blocking call: libFuzzer's timer
        // signal can cut a blocking connect short (EINTR), which the loop's waits ride out.
        std::optional<boost::system::error_code> connected, accepted;
        tcp::socket served(*m_loop);
        m_acceptor->async_accept(served, [&](boost::system::error_code e) { accepted = e; });
        client.async_connect(m_acceptor->local_endpoint(), [&](boost::system::error_code e) { connected = e; });
        while (!connected || !accepted) {
            if (m_loop->run_one_for(std::chrono::seconds(15)) == 0)
                stop("the connection was not made");
        }
        if (*connected || *accepted)
            stop(("cannot connect: " + (*connected ? *connected : *accepted).message()).c_str());
        m_front->admit(std::move(served));
        // The service may close before it read everything: the rest is simply not sent.
        bool written = false;
        boost::asio::async_write(client, boost::asio::buffer(data, size), [&](boost::system::error_code, size_t) {
            boost::system::error_code ignored;
            client.shutdown(tcp::socket::shutdown_send, ignored);
            written = true;
        });
        bool ended = false;
        std::function<void(boost::system::error_code, size_t)> read = [&](boost::system::error_code e, size_t) {
            if (e) {
                // Closed with a reset, so that no connection lingers in TIME_WAIT: tens of
                // thousands of inputs would otherwise use up the loopback's ports.
                boost::system::error_code ignored;
                client.set_option(boost::asio::socket_base::linger(true, 0), ignored);
                client.close(ignored);
                ended = true;
                return;
            }
            client.async_read_some(boost::asio::buffer(m_answer), read);
        };
        client.async_read_some(boost::asio::buffer(m_answer), read);
        // Every request here is whole or never will be: the answers come, then the close, long
        // before the request time-out would cut anything. Waiting for the writer or the hashing
        // thread is waiting for the handler they post.
        while (!ended || !written) {
            if (m_loop->run_one_for(std::chrono::seconds(15)) == 0)
                stop("the service did not end the connection");
        }
        // The service's side of the close, and then the connection's end: its last reference
        // may be let go on the writer or the hashing thread, a moment after its answer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (m_loop->poll() > 0 || m_front->open > 0 || m_front->refusing > 0) {
            if (std::chrono::steady_clock::now() > deadline)
                stop("the connection did not end");
            std::this_thread::yield();
        }
    }

private:
    // Never destroyed: the loops run until the process ends.
    ServiceOptions m_options;
    Service *m_service = nullptr;
    HttpFront *m_front = nullptr;
    boost::asio::io_context *m_loop = nullptr;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_work;
    tcp::acceptor *m_acceptor = nullptr;
    std::array<char, 65536> m_answer;
    unsigned m_inputs = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness *harness = new Harness();
    harness->exchange(data, size);
    return 0;
}
