// One client connection of the HTTP front, on one network loop. It reads one request after the
// other on the same connection (keep-alive), answers each on the loop or, when it writes or
// needs Argon2id, on the writer or the hashing threads, and writes the answer back; no thread
// waits on the client meanwhile. A request must arrive whole within the request time-out
// and an idle connection closes after the idle time-out, so slow clients cannot hold anything.
// What a request may take is bounded: its header, its body, its chunk lines and trailers
// together (by the header limit), and so the connection's read buffer. A connection beyond the
// cap, or beyond its address's share, is answered 503 or 429 and closed. Whatever goes wrong in
// a connection closes that connection only.
#pragma once

#include "HttpRoutes.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct HttpFront;

class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    enum class Admission {
        Serve,
        Busy, // beyond the connection cap: answered 503
        AddressFull, // its address holds its share of connections: answered 429
    };

    // A served connection counts in HttpFront::open and, under its peer address, in
    // HttpFront::connectionsOf; a refused one in HttpFront::refusing. The session gives them
    // back when it ends.
    HttpSession(boost::asio::ip::tcp::socket socket, HttpFront &front, Admission admission);
    ~HttpSession();

    // The peer's address as the per-address counts know it.
    static std::string addressOf(const boost::asio::ip::tcp::socket &socket);

    void start();
    // Closes the connection now when no request is being answered, else after the answer.
    void stop();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void waitForRequest();
    void parse();
    void readMore();
    bool framingAllowed() const;
    std::size_t framingUsed() const;
    void refuse();
    // The client's address for the per-address limits.
    std::string clientOf(const Parser::value_type &request) const;
    bool fromThisMachine(const Parser::value_type &request) const;
    using Job = HttpRoutes::Incoming;
    void dispatch();
    // Answers on the loop, or hands the job on to the threads that may do what it needs.
    void run(const std::shared_ptr<Job> &job);
    void handOn(const std::shared_ptr<Job> &job, int need);
    // Queues the job for the hashing threads, within its client address's share.
    void hash(const std::shared_ptr<Job> &job);
    // Notes when the client closes while request number `request` waits.
    void watchForClose(unsigned request);
    // What the socket holds, without reading it: 1 bytes, 0 the client's close, -1 nothing yet.
    int peek();
    bool clientLeft();
    void answered(HttpAnswer answer);
    void write(HttpAnswer answer, bool close);
    void closeGently();
    void fail(boost::beast::error_code ec);
    // Runs `step`; when it throws, the connection is logged and closed (and nothing else).
    void guarded(const std::function<void()> &step);
    void abandon(const char *why);
    void closeNow();
    std::chrono::seconds requestTime() const;

    HttpFront &m_front;
    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer; // at most m_readCap bytes
    const std::size_t m_readCap;
    std::optional<Parser> m_parser;
    // Where the chunk being read ends, as a size of the body read so far.
    std::function<void(std::uint64_t, boost::beast::string_view, boost::beast::error_code &)> m_onChunk;
    std::uint64_t m_chunkEnd = 0;
    std::size_t m_consumed = 0; // bytes of this request the parser took
    std::size_t m_headerBytes = 0; // of which the header
    bool m_headerChecked = false;
    std::string m_peer;
    bool m_loopback = false;
    const Admission m_admission;
    bool m_busy = false; // a request is being answered
    bool m_keepAlive = false;
    bool m_head = false;
    bool m_started = false; // the first byte of the request came
    bool m_continued = false; // "100 Continue" was sent
    unsigned m_version = 11;
    unsigned m_requests = 0; // requests read on this connection
    std::atomic<bool> m_gone{false}; // the client closed while its request waited
    char m_drain[1024];
};
