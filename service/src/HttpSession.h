// One client connection of the HTTP front, on one network loop. It reads one request after the
// other on the same connection (keep-alive), answers each on the loop or, when it writes or
// needs Argon2id, on the writer or the hashing threads, and writes the answer back; no thread
// waits on the client meanwhile. A request must arrive whole within the request time-out
// and an idle connection closes after the idle time-out, so slow clients cannot hold anything.
// A connection beyond the cap is answered 503 and closed.
#pragma once

#include "HttpRoutes.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <optional>
#include <string>

struct HttpFront;

class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    // `refuse`: the connection is beyond the cap; its request is answered 503.
    HttpSession(boost::asio::ip::tcp::socket socket, HttpFront &front, bool refuse);
    ~HttpSession();

    void start();
    // Closes the connection now when no request is being answered, else after the answer.
    void stop();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void waitForRequest();
    void parse();
    void readMore();
    void refuse();
    // The client's address for the per-address limits.
    std::string clientOf(boost::beast::string_view forwardedFor) const;
    struct Job;
    void dispatch();
    // Answers on the calling thread, or hands the job on to the threads that may do what it needs.
    void run(const std::shared_ptr<Job> &job, bool again, bool onLoop);
    void handOn(const std::shared_ptr<Job> &job, int need);
    void answered(HttpAnswer answer);
    void write(HttpAnswer answer, bool close);
    void closeGently();
    void fail(boost::beast::error_code ec);
    std::chrono::seconds requestTime() const;

    HttpFront &m_front;
    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    std::string m_peer;
    const bool m_refuse;
    bool m_busy = false; // a request is being answered
    bool m_keepAlive = false;
    bool m_head = false;
    bool m_started = false; // the first byte of the request came
    bool m_continued = false; // "100 Continue" was sent
    unsigned m_version = 11;
    char m_drain[1024];
};
