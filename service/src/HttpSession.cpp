#include "HttpSession.h"

#include "HttpFront.h"
#include "ThreadRole.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <sys/socket.h>

#include <cerrno>
#include <iterator>
#include <iostream>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {
const char *const kText = "text/plain; charset=utf-8";
// A connection beyond the cap gets this long to send its request before it is told "busy".
constexpr std::chrono::seconds kRefuseTime{2};
// After the last answer, a closing connection reads what the client still sends for this long,
// so the close does not reset the connection before the client read the answer.
constexpr std::chrono::seconds kDrainTime{2};
// Bytes read from the socket at a time, and what the read buffer holds beyond one request.
constexpr std::size_t kReadSize = 4096;

// True when the request names no transfer coding, or exactly the one the service reads: a
// single Transfer-Encoding line "chunked" in HTTP/1.1. Any other coding, a list, a second line or
// a coding in HTTP/1.0 leaves the body's length in doubt, so the request is refused.
bool plainFraming(const http::request<http::string_body> &request)
{
    const auto lines = request.equal_range(http::field::transfer_encoding);
    if (lines.first == lines.second)
        return true;
    return std::next(lines.first) == lines.second && beast::iequals(lines.first->value(), "chunked") &&
           request.version() >= 11;
}
} // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, HttpFront &front, Admission admission)
    : m_front(front), m_stream(std::move(socket)),
      m_buffer(static_cast<std::size_t>(front.options.maxHeaderBytes) +
               static_cast<std::size_t>(front.options.maxBodyBytes) + kReadSize),
      m_readCap(m_buffer.max_size()), m_admission(admission)
{
    beast::error_code ec;
    m_stream.socket().set_option(net::ip::tcp::no_delay(true), ec);
    m_peer = addressOf(m_stream.socket());
    const auto remote = m_stream.socket().remote_endpoint(ec);
    if (!ec) {
        const auto a = remote.address();
        m_loopback = a.is_loopback() || (a.is_v6() && a.to_v6().is_v4_mapped() &&
                                         net::ip::make_address_v4(net::ip::v4_mapped, a.to_v6()).is_loopback());
    }
    m_onChunk = [this](std::uint64_t size, beast::string_view, beast::error_code &) {
        m_chunkEnd = m_parser->get().body().size() + size;
    };
}

HttpSession::~HttpSession()
{
    m_front.remove(this);
    if (m_admission == Admission::Serve) {
        --m_front.open;
        m_front.connectionsOf.give(m_peer);
    } else {
        --m_front.refusing;
    }
}

std::string HttpSession::addressOf(const net::ip::tcp::socket &socket)
{
    beast::error_code ec;
    const auto remote = socket.remote_endpoint(ec);
    if (ec)
        return std::string();
    const auto a = remote.address();
    if (a.is_v6() && a.to_v6().is_v4_mapped())
        return net::ip::make_address_v4(net::ip::v4_mapped, a.to_v6()).to_string();
    return a.to_string();
}

void HttpSession::start()
{
    m_front.add(shared_from_this());
    net::dispatch(m_stream.get_executor(),
                  [self = shared_from_this()] { self->guarded([&] { self->waitForRequest(); }); });
}

void HttpSession::stop()
{
    net::post(m_stream.get_executor(), [self = shared_from_this()] {
        if (!self->m_busy)
            self->closeNow();
    });
}

void HttpSession::guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        abandon(e.what());
    } catch (...) {
        abandon("unknown error");
    }
}

void HttpSession::abandon(const char *why)
{
    std::cerr << "corvane-service: connection from " << m_peer << " closed: " << why << "\n";
    net::post(m_stream.get_executor(), [self = shared_from_this()] { self->closeNow(); });
}

void HttpSession::closeNow()
{
    beast::error_code ec;
    m_stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ec);
    m_stream.socket().close(ec);
}

std::chrono::seconds HttpSession::requestTime() const
{
    return m_admission != Admission::Serve ? kRefuseTime : std::chrono::seconds(m_front.options.requestTimeout);
}

void HttpSession::waitForRequest()
{
    if (m_front.stopping)
        return closeGently();
    m_parser.emplace();
    m_parser->eager(false); // the header is checked before any of the body is read
    m_parser->header_limit(static_cast<std::uint32_t>(m_front.options.maxHeaderBytes));
    m_parser->body_limit(static_cast<std::uint64_t>(m_front.options.maxBodyBytes));
    m_parser->on_chunk_header(m_onChunk);
    m_chunkEnd = 0;
    m_consumed = 0;
    m_headerBytes = 0;
    m_headerChecked = false;
    m_head = false;
    m_continued = false;
    m_started = false;
    // An idle keep-alive connection waits for the first byte of its next request with the idle
    // time-out; from that byte on, the whole request must come within the request time-out.
    m_stream.expires_after(m_admission != Admission::Serve ? kRefuseTime
                                                           : std::chrono::seconds(m_front.options.idleTimeout));
    parse();
}

std::size_t HttpSession::framingUsed() const
{
    return m_consumed - m_headerBytes - m_parser->get().body().size();
}

void HttpSession::parse()
{
    // What has come is parsed at once; only a request that is not whole waits for more.
    if (m_buffer.size() > 0 && !m_started) {
        m_started = true;
        m_stream.expires_after(requestTime());
    }
    while (m_buffer.size() > 0 && !m_parser->is_done()) {
        // In a chunked body, the parser is offered no more than the rest of the chunk it is in
        // and what is left of the allowance for chunk lines and trailers (the header limit):
        // a line that does not fit is refused before the parser ever holds it.
        std::size_t offered = m_buffer.size();
        const bool chunked = m_headerChecked && m_parser->chunked();
        if (chunked) {
            const auto body = m_parser->get().body().size();
            const std::size_t chunkLeft = m_chunkEnd > body ? static_cast<std::size_t>(m_chunkEnd - body) : 0;
            const std::size_t cap = static_cast<std::size_t>(m_front.options.maxHeaderBytes);
            const std::size_t framingLeft = cap > framingUsed() ? cap - framingUsed() : 0;
            offered = std::min(offered, chunkLeft + framingLeft);
        }
        beast::error_code ec;
        const std::size_t used = m_parser->put(net::buffer(m_buffer.data().data(), offered), ec);
        m_buffer.consume(used);
        m_consumed += used;
        if (!m_headerChecked && m_parser->is_header_done()) {
            m_headerChecked = true;
            m_headerBytes = m_consumed;
            if (m_admission != Admission::Serve)
                return refuse();
            if (!plainFraming(m_parser->get()))
                return fail(http::error::bad_transfer_encoding);
            m_parser->eager(true);
        }
        if (ec == http::error::need_more) {
            if (chunked && offered < m_buffer.size())
                return fail(http::error::header_limit); // a chunk line or trailer beyond the allowance
            break;
        }
        if (ec)
            return m_admission != Admission::Serve ? refuse() : fail(ec);
        if (used == 0)
            break;
    }
    if (m_parser->is_header_done() && m_admission != Admission::Serve)
        return refuse();
    if (m_parser->is_done())
        return dispatch();
    // A client that asks before sending its body is told to go on.
    if (m_parser->is_header_done() && !m_continued &&
        beast::iequals(m_parser->get()[http::field::expect], "100-continue")) {
        m_continued = true;
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        return net::async_write(m_stream, net::buffer(kContinue, sizeof kContinue - 1),
                                [self = shared_from_this()](beast::error_code e, std::size_t) {
                                    if (e)
                                        return self->fail(e);
                                    self->guarded([&] { self->readMore(); });
                                });
    }
    readMore();
}

void HttpSession::readMore()
{
    // The buffer holds at most a header, a body and one read more; a client that sends beyond
    // that before its request is whole is refused.
    const std::size_t room = std::min(kReadSize, m_readCap - m_buffer.size());
    if (room == 0)
        return fail(m_parser->is_header_done() ? http::error::body_limit : http::error::header_limit);
    m_stream.async_read_some(m_buffer.prepare(room), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
        if (ec)
            return self->fail(ec);
        self->m_buffer.commit(n);
        self->guarded([&] { self->parse(); });
    });
}

void HttpSession::refuse()
{
    if (m_admission == Admission::AddressFull)
        return write({429, kText, "too many connections from this address, try again later", 1}, true);
    write({503, kText, "service busy: too many connections, try again later", 1}, true);
}

void HttpSession::fail(beast::error_code ec)
{
    // The client went, was too slow, or sent what is not HTTP within the limits.
    if (ec == http::error::header_limit)
        return write({431, kText, "request header too large", 0}, true);
    if (ec == http::error::body_limit)
        return write({413, kText, "request body too large", 0}, true);
    if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
        ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
        return write({400, kText, "bad request", 0}, true);
    closeNow();
}

std::string HttpSession::clientOf(const Parser::value_type &request) const
{
    // Only the trusted proxy may name another client. It adds the address it got the request
    // from at the end of what the client sent, in the last X-Forwarded-For line or a line of
    // its own: the lines are read as one list, and its last entry is the client.
    const std::string &proxy = m_front.options.trustedProxy;
    if (proxy.empty() || m_peer != proxy)
        return m_peer;
    beast::string_view last;
    const auto lines = request.equal_range("X-Forwarded-For");
    for (auto it = lines.first; it != lines.second; ++it) {
        auto entries = it->value();
        const auto comma = entries.rfind(',');
        auto entry = comma == beast::string_view::npos ? entries : entries.substr(comma + 1);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t'))
            entry.remove_prefix(1);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t'))
            entry.remove_suffix(1);
        last = entry; // an empty last entry names nobody
    }
    return last.empty() ? m_peer : std::string(last);
}

bool HttpSession::fromThisMachine(const Parser::value_type &request) const
{
    // A request relayed by a proxy is not, even when the proxy runs here.
    return m_loopback && m_peer != m_front.options.trustedProxy &&
           request.find("X-Forwarded-For") == request.end() && request.find(http::field::forwarded) == request.end();
}

void HttpSession::dispatch()
{
    m_busy = true;
    ++m_requests;
    auto &req = m_parser->get();
    m_keepAlive = req.keep_alive();
    m_version = req.version();
    m_head = req.method() == http::verb::head;
    auto job = std::make_shared<Job>(Job{std::string(req.method_string()), std::string(req.target()),
                                         std::move(req.body()), clientOf(req), fromThisMachine(req)});
    m_parser.reset();
    run(job);
}

void HttpSession::run(const std::shared_ptr<Job> &job)
{
    try {
        write(HttpRoutes::answer(m_front.service, *job, false), !m_keepAlive);
    } catch (const ThreadRole::Deferred &d) {
        handOn(job, d.need);
    }
}

void HttpSession::handOn(const std::shared_ptr<Job> &job, int need)
{
    auto self = shared_from_this();
    if (need == ThreadRole::Hash)
        return hash(job);
    // The answer, or where the job goes next, takes effect once the writes are on disk; when
    // the batch fails this runs again.
    m_front.writer.post([self, job]() -> WriteBatcher::Done {
        try {
            HttpAnswer a = HttpRoutes::answer(self->m_front.service, *job, true);
            return [self, a = std::move(a)]() mutable { self->answered(std::move(a)); };
        } catch (const ThreadRole::Deferred &d) {
            return [self, job, need = d.need] { self->handOn(job, need); };
        } catch (const std::exception &e) {
            self->abandon(e.what());
            return [] {};
        }
    });
}

void HttpSession::hash(const std::shared_ptr<Job> &job)
{
    // One client address may have only so many requests waiting for the few hashing threads.
    if (!m_front.hashJobsOf.take(job->client, m_front.options.hashJobsPerAddress))
        return answered({429, kText, "too many logins from this address at once, try again later", 1});
    auto self = shared_from_this();
    net::post(m_stream.get_executor(), [self, request = m_requests] { self->watchForClose(request); });
    net::post(m_front.hashers.executor(), [self, job] {
        self->m_front.hashGate.pass();
        // A client that has gone is not worth an Argon2id run. The socket is asked here too, so
        // a close that came before the job's turn drops it whether or not the loop saw it yet.
        if (self->m_gone || self->clientLeft()) {
            self->m_gone = true;
            self->m_front.hashJobsOf.give(job->client);
            return net::post(self->m_stream.get_executor(), [self] { self->closeNow(); });
        }
        std::optional<HttpAnswer> answer;
        int need = 0;
        self->guarded([&] {
            try {
                answer = HttpRoutes::answer(self->m_front.service, *job, true);
            } catch (const ThreadRole::Deferred &d) {
                need = d.need;
            }
        });
        // The job leaves its address's share before its answer goes, so the client's next
        // request finds it free.
        self->m_front.hashJobsOf.give(job->client);
        if (answer)
            self->answered(std::move(*answer));
        else if (need)
            self->handOn(job, need);
    });
}

void HttpSession::watchForClose(unsigned request)
{
    // While its request waits, the connection is not read; a close of the client shows as the
    // socket turning readable with nothing to read.
    if (request != m_requests || !m_busy)
        return;
    m_stream.socket().async_wait(net::ip::tcp::socket::wait_read, [self = shared_from_this(), request](beast::error_code ec) {
        if (ec || request != self->m_requests || !self->m_busy)
            return;
        const int what = self->peek();
        if (what == 0)
            self->m_gone = true;
        else if (what < 0)
            self->watchForClose(request);
        // Bytes that came (a next request sent ahead) are read once this one is answered.
    });
}

int HttpSession::peek()
{
    // Only looks: the bytes stay for the next read. While a request waits nothing else uses
    // the socket, so a hashing thread may ask as well as the loop.
    char c;
    const auto n = ::recv(m_stream.socket().native_handle(), &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return -1; // nothing yet
    return n > 0 ? 1 : 0; // 0: closed by the client, or the connection failed
}

bool HttpSession::clientLeft()
{
    return peek() == 0;
}

void HttpSession::answered(HttpAnswer answer)
{
    net::post(m_stream.get_executor(), [self = shared_from_this(), a = std::move(answer)]() mutable {
        self->guarded([&] { self->write(std::move(a), !self->m_keepAlive); });
    });
}

void HttpSession::write(HttpAnswer answer, bool close)
{
    m_busy = true;
    close = close || m_front.stopping || m_gone;
    auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status),
                                                                     m_version);
    if (!answer.contentType.empty())
        res->set(http::field::content_type, answer.contentType);
    if (answer.retryAfter > 0)
        res->set(http::field::retry_after, std::to_string(answer.retryAfter));
    res->keep_alive(!close);
    res->body() = std::move(answer.body);
    res->prepare_payload();
    if (m_head)
        res->body().clear(); // the length stays that of the answer
    m_stream.expires_after(std::chrono::seconds(m_front.options.requestTimeout));
    http::async_write(m_stream, *res, [self = shared_from_this(), res, close](beast::error_code ec, std::size_t) {
        self->m_busy = false;
        if (ec)
            return self->fail(ec);
        self->guarded([&] {
            if (close)
                return self->closeGently();
            self->waitForRequest();
        });
    });
}

void HttpSession::closeGently()
{
    beast::error_code ec;
    m_stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ec);
    if (ec)
        return fail(ec);
    m_stream.expires_after(kDrainTime);
    // Reads and drops until the client closes, then closes; an error ends it all.
    struct Drain
    {
        std::shared_ptr<HttpSession> self;
        void operator()(beast::error_code e, std::size_t)
        {
            if (e) {
                beast::error_code ignored;
                self->m_stream.socket().close(ignored);
                return;
            }
            self->m_stream.async_read_some(net::buffer(self->m_drain), std::move(*this));
        }
    };
    m_stream.async_read_some(net::buffer(m_drain), Drain{shared_from_this()});
}
