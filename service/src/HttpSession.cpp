#include "HttpSession.h"

#include "HttpFront.h"
#include "ThreadRole.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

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
} // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, HttpFront &front, bool refuse)
    : m_front(front), m_stream(std::move(socket)), m_refuse(refuse)
{
    beast::error_code ec;
    m_stream.socket().set_option(net::ip::tcp::no_delay(true), ec);
    const auto remote = m_stream.socket().remote_endpoint(ec);
    if (!ec)
        m_peer = remote.address().to_string();
}

HttpSession::~HttpSession()
{
    m_front.remove(this);
    --(m_refuse ? m_front.refusing : m_front.open);
}

void HttpSession::start()
{
    m_front.add(shared_from_this());
    net::dispatch(m_stream.get_executor(), [self = shared_from_this()] { self->waitForRequest(); });
}

void HttpSession::stop()
{
    net::post(m_stream.get_executor(), [self = shared_from_this()] {
        if (!self->m_busy) {
            beast::error_code ec;
            self->m_stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ec);
            self->m_stream.socket().close(ec);
        }
    });
}

std::chrono::seconds HttpSession::requestTime() const
{
    return m_refuse ? kRefuseTime : std::chrono::seconds(m_front.options.requestTimeout);
}

void HttpSession::waitForRequest()
{
    if (m_front.stopping)
        return closeGently();
    m_parser.emplace();
    m_parser->eager(true);
    m_parser->header_limit(static_cast<std::uint32_t>(m_front.options.maxHeaderBytes));
    m_parser->body_limit(static_cast<std::uint64_t>(m_front.options.maxBodyBytes));
    m_head = false;
    m_continued = false;
    m_started = false;
    // An idle keep-alive connection waits for the first byte of its next request with the idle
    // time-out; from that byte on, the whole request must come within the request time-out.
    m_stream.expires_after(m_refuse ? kRefuseTime : std::chrono::seconds(m_front.options.idleTimeout));
    parse();
}

void HttpSession::parse()
{
    // What has come is parsed at once; only a request that is not whole waits for more.
    if (m_buffer.size() > 0 && !m_started) {
        m_started = true;
        m_stream.expires_after(requestTime());
    }
    while (m_buffer.size() > 0 && !m_parser->is_done()) {
        beast::error_code ec;
        const std::size_t used = m_parser->put(m_buffer.data(), ec);
        m_buffer.consume(used);
        if (ec == http::error::need_more)
            break;
        if (ec)
            return m_refuse ? refuse() : fail(ec);
        if (used == 0)
            break;
    }
    if (m_parser->is_header_done() && m_refuse)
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
                                    self->readMore();
                                });
    }
    readMore();
}

void HttpSession::readMore()
{
    m_stream.async_read_some(m_buffer.prepare(4096), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
        if (ec)
            return self->fail(ec);
        self->m_buffer.commit(n);
        self->parse();
    });
}

void HttpSession::refuse()
{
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
    beast::error_code ignored;
    m_stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    m_stream.socket().close(ignored);
}

std::string HttpSession::clientOf(boost::beast::string_view forwardedFor) const
{
    // Only the trusted proxy may name another client: its own entry is the last one.
    const std::string &proxy = m_front.options.trustedProxy;
    if (proxy.empty() || m_peer != proxy || forwardedFor.empty())
        return m_peer;
    const auto comma = forwardedFor.rfind(',');
    auto last = comma == beast::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t'))
        last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t'))
        last.remove_suffix(1);
    return last.empty() ? m_peer : std::string(last);
}

struct HttpSession::Job
{
    std::string method, target, body, peer;
};

void HttpSession::dispatch()
{
    m_busy = true;
    auto &req = m_parser->get();
    m_keepAlive = req.keep_alive();
    m_version = req.version();
    m_head = req.method() == http::verb::head;
    auto job = std::make_shared<Job>(Job{std::string(req.method_string()), std::string(req.target()),
                                         std::move(req.body()), clientOf(req["X-Forwarded-For"])});
    m_parser.reset();
    run(job, false, true);
}

void HttpSession::run(const std::shared_ptr<Job> &job, bool again, bool onLoop)
{
    try {
        HttpAnswer a = HttpRoutes::answer(m_front.service, job->method, job->target, job->body, job->peer, again);
        if (onLoop)
            write(std::move(a), !m_keepAlive);
        else
            answered(std::move(a));
    } catch (const ThreadRole::Deferred &d) {
        handOn(job, d.need);
    }
}

void HttpSession::handOn(const std::shared_ptr<Job> &job, int need)
{
    auto self = shared_from_this();
    if (need == ThreadRole::Hash) {
        net::post(m_front.hashers.executor(), [self, job] { self->run(job, true, false); });
        return;
    }
    // The answer, or where the job goes next, takes effect once the writes are on disk; when
    // the batch fails this runs again.
    m_front.writer.post([self, job]() -> WriteBatcher::Done {
        try {
            HttpAnswer a = HttpRoutes::answer(self->m_front.service, job->method, job->target, job->body, job->peer, true);
            return [self, a = std::move(a)]() mutable { self->answered(std::move(a)); };
        } catch (const ThreadRole::Deferred &d) {
            return [self, job, need = d.need] { self->handOn(job, need); };
        }
    });
}

void HttpSession::answered(HttpAnswer answer)
{
    net::post(m_stream.get_executor(), [self = shared_from_this(), a = std::move(answer)]() mutable {
        self->write(std::move(a), !self->m_keepAlive);
    });
}

void HttpSession::write(HttpAnswer answer, bool close)
{
    m_busy = true;
    close = close || m_front.stopping;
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
        if (close)
            return self->closeGently();
        self->waitForRequest();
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
