// libFuzzer target: arbitrary bytes from a client into the service's HTTP front. One service
// (a fresh data folder, the shipped content, its network loops, writer and hashing thread) runs
// for the whole fuzzing run; each input is sent on a new loopback connection, which the client
// then half-closes and reads to its end. Nothing may crash, hang, leak or trip a sanitizer, the
// connection must end, and the service must go on answering.
#include "HttpFront.h"
#include "Service.h"
#include "ServiceOptions.h"

#include <boost/asio/ip/tcp.hpp>

#include <sodium.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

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
        m_options.ioThreads = 2;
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
        m_front->runLoops();
        m_acceptor = new boost::asio::ip::tcp::acceptor(
            m_front->nextLoop(), boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        m_port = m_acceptor->local_endpoint().port();
    }

    // Sends `data` on a new connection, half-closes it and reads until the service closes it.
    void exchange(const uint8_t *data, size_t size)
    {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(m_port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (client < 0 || connect(client, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0)
            stop("cannot connect");
        m_front->admit(m_acceptor->accept(m_front->nextLoop()));
        // The service may close before it read everything: the rest is simply not sent.
        for (size_t sent = 0; sent < size;) {
            const ssize_t n = send(client, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        shutdown(client, SHUT_WR);
        // Every request here is whole or never will be: the answers come, then the close,
        // long before the request time-out would cut anything.
        timeval wait{15, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char answer[65536];
        for (;;) {
            const ssize_t n = recv(client, answer, sizeof answer, 0);
            if (n == 0 || (n < 0 && errno == ECONNRESET))
                break;
            if (n < 0)
                stop("the service did not end the connection");
        }
        close(client);
    }

private:
    // Never destroyed: the loops run until the process ends.
    ServiceOptions m_options;
    Service *m_service = nullptr;
    HttpFront *m_front = nullptr;
    boost::asio::ip::tcp::acceptor *m_acceptor = nullptr;
    unsigned short m_port = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness *harness = new Harness();
    harness->exchange(data, size);
    return 0;
}
