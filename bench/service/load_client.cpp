// Load client for corvane-service: CONNECTIONS keep-alive connections, served by a few threads
// without blocking (one event loop each), all opened first, then each sending one request of
// MIX after the other for SECONDS; then one line of figures: answered requests per second, p50,
// p99 and p99.9 latency, errors and time-outs.
//
// usage: service_load HOST PORT MIX CONNECTIONS SECONDS
//   MIX: list  (the signed-in person list, get_users)
//        text  (reading texts, getprofile)
//        write (add a person, find it in the list, edit its names, delete it)
// It first registers the accounts it signs in with (a second run finds them there). Only
// loopback addresses are accepted.
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// A request taking longer than this counts as a time-out; the connection is opened anew.
constexpr std::chrono::seconds kTimeout{2};
// Connections of the write mix share these accounts by their id modulo 16, so connections 3 and 19
// work on the same person list. main() registers exactly this many before the run.
constexpr int kWriteAccounts = 16;
const char *const kListEmail = "load@example.org";
const char *const kPassword = "load-test-1";

std::string writeEmail(int n)
{
    return "write" + std::to_string(n % kWriteAccounts) + "@example.org";
}

// Percent-encodes each byte other than letters, digits, '-', '_' and '.': '@' is 0x40, so its two
// halves pick '4' and '0' and give %40. The unsigned char matters, because a negative value would
// index outside the hex table and is not allowed in isalnum.
std::string encode(const std::string &s)
{
    static const char *hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Only the values are encoded; the field names go out as they are and so must be plain text. There
// is no leading or trailing '&', so callers joining several pieces add it themselves.
std::string form(const std::vector<std::pair<std::string, std::string>> &fields)
{
    std::string out;
    for (const auto &f : fields) {
        if (!out.empty())
            out += '&';
        out += f.first + '=' + encode(f.second);
    }
    return out;
}

std::string names(const std::string &first)
{
    return form({{"first_name", first}, {"middle_name", "Q"}, {"last_name", "Load"}, {"cfirst_name", first},
                 {"cmiddle_name", ""}, {"clast_name", "Load"}});
}

struct Step
{
    std::string script;
    std::string body;
    std::string expect; // a text the reply must hold
};

enum class Mix { List, Text, Write };

// Each connection fills its own set on its loop's thread, and main() reads them only after joining
// the threads, so no lock is needed.
struct Figures
{
    std::vector<float> latenciesMs;
    long errors = 0;
    long timeouts = 0;
};

// After open() and start(), a connection is a chain of handlers: send() writes, then reads,
// received() judges the reply and calls send() again. Only one such chain runs per connection, on
// an io_context run by one thread, so the members need no locking. The handlers hold a shared_ptr
// to the connection, so it must be owned by one before start() is called.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(net::io_context &io, const tcp::endpoint &at, Mix mix, int id)
        : m_stream(io.get_executor()), m_at(at), m_mix(mix), m_id(id)
    {
    }

    // Opens the connection (not yet timed); false when it could not.
    bool open()
    {
        beast::error_code ec;
        m_stream.expires_after(kTimeout);
        m_stream.socket().open(m_at.protocol(), ec);
        if (!ec)
            m_stream.socket().connect(m_at, ec);
        if (ec)
            return false;
        // Sends small requests at once instead of holding them back until earlier data is
        // acknowledged.
        m_stream.socket().set_option(tcp::no_delay(true), ec);
        return true;
    }
    // Sends requests until `end`.
    void start(Clock::time_point end)
    {
        m_end = end;
        // Posted rather than called, so that the first request is sent from the loop's thread once
        // it runs.
        net::post(m_stream.get_executor(), [self = shared_from_this()] { self->send(); });
    }
    Figures figures;

private:
    // Builds the next request and the text that proves its reply. The count rises on every call,
    // also after a failure, while the step of the write mix moves only in advance().
    Step next()
    {
        static const char *const kTransit = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const long n = m_count++;
        switch (m_mix) {
        case Mix::List:
            return {"app_admin.php", form({{"ui", "get_users"}, {"email", kListEmail}, {"password", kPassword}}),
                    "<user_name>"};
        case Mix::Text:
            // Even counts ask for a digit, odd ones for a letter, and the connection id shifts
            // both so that connections differ. With id 4, count 4 asks for ref 1, num 9, and count
            // 5 for ref 36, num J.
            if (n % 2 == 0)
                return {"profile_builder.php",
                        form({{"ui", "getprofile"}, {"ref", "1"}, {"num", std::to_string(1 + (n + m_id) % 9)}}),
                        "<desc>"};
            return {"profile_builder.php",
                    form({{"ui", "getprofile"}, {"ref", std::to_string(36 + (n + m_id) % 3)},
                          {"num", std::string(1, kTransit[(n + m_id) % 26])}}),
                    "<desc>"};
        case Mix::Write:
            break;
        }
        const std::string login = form({{"email", writeEmail(m_id)}, {"password", kPassword}});
        switch (m_writeStep) {
        case 0:
            // Id and count make the name unique within a run, for example w3x8, so the next step
            // finds this very person although other connections add to the same account.
            m_person = "w" + std::to_string(m_id) + "x" + std::to_string(n);
            return {"app_admin.php",
                    "ui=add_user&" + login + "&" + names("Lee") +
                        "&" + form({{"user_name", m_person}, {"gender", "1"}, {"dob", "1985-7-14"}}),
                    "success"};
        case 1:
            // The expected text holds the new name, so a list without the person counts as an
            // error.
            return {"app_admin.php", "ui=get_users&" + login, "<user_name>" + m_person + "</user_name>"};
        case 2:
            return {"app_admin.php", "ui=edit_usernames&id=" + m_personId + "&" + login + "&" + names("Lea"), "success"};
        default:
            return {"app_admin.php", "ui=deleteuser&id=" + m_personId + "&" + login, "success"};
        }
    }

    // After a good reply of the write mix: the id of the new person, and the next step.
    bool advance(const std::string &body)
    {
        if (m_mix != Mix::Write)
            return true;
        if (m_writeStep == 1) {
            // The id is read backwards from the name. In "<id>57</id><user_name>w3x8</user_name>"
            // the tail is found at "</id>", the search back from there finds the "<id>" belonging
            // to it, and skipping its 4 characters leaves 57. If either is missing, the reply is
            // counted as an error.
            const std::string tail = "</id><user_name>" + m_person + "</user_name>";
            const auto at = body.find(tail);
            const auto open = at == std::string::npos ? at : body.rfind("<id>", at);
            if (open == std::string::npos)
                return false;
            m_personId = body.substr(open + 4, at - open - 4);
        }
        m_writeStep = (m_writeStep + 1) % 4;
        return true;
    }

    void connect()
    {
        // Without this check a refused connection would be retried forever. Once it returns, no
        // handler is pending for this connection, which lets its loop finish.
        if (Clock::now() >= m_end)
            return;
        m_stream.expires_after(kTimeout);
        m_stream.async_connect(m_at, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                // Each failed attempt is counted, and the next one follows without a pause.
                ++(ec == beast::error::timeout ? self->figures.timeouts : self->figures.errors);
                return self->connect();
            }
            self->m_stream.socket().set_option(tcp::no_delay(true));
            self->send();
        });
    }

    void reconnect()
    {
        beast::error_code ignored;
        m_stream.socket().close(ignored);
        // Bytes left from the old connection would otherwise be read as the start of the next
        // reply.
        m_buffer.clear();
        // A half-finished cycle is given up; the next one adds a new person.
        m_writeStep = 0;
        connect();
    }

    void send()
    {
        if (Clock::now() >= m_end)
            return;
        const Step s = next();
        // The expected text, request, reply and buffer are members because they must outlive this
        // call: the asynchronous write and read use them until their handlers run.
        m_expect = s.expect;
        m_request = {http::verb::post, "/admin/" + s.script + "?ran=" + std::to_string(m_count % 10000000), 11};
        m_request.set(http::field::host, "127.0.0.1");
        m_request.set(http::field::content_type, "application/x-www-form-urlencoded");
        m_request.keep_alive(true);
        m_request.body() = s.body;
        // Sets Content-Length from the body, so it has to come after the body is assigned.
        m_request.prepare_payload();
        m_started = Clock::now();
        // The deadline is not renewed between the write and the read, so the two together have to
        // finish within it.
        m_stream.expires_after(kTimeout);
        http::async_write(m_stream, m_request, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec)
                return self->failed(ec);
            // A fresh message, so that nothing of the previous reply's headers or body is carried
            // into this one.
            self->m_response = {};
            http::async_read(self->m_stream, self->m_buffer, self->m_response,
                             [self](beast::error_code e, std::size_t) { self->received(e); });
        });
    }

    void failed(beast::error_code ec)
    {
        ++(ec == beast::error::timeout ? figures.timeouts : figures.errors);
        reconnect();
    }

    void received(beast::error_code ec)
    {
        if (ec)
            return failed(ec);
        // Taken before the body is searched, so the checking does not count as latency.
        const auto done = Clock::now();
        // advance() stands last because it changes state: the write mix moves on only after status
        // 200 and the expected text.
        const bool good = m_response.result() == http::status::ok &&
                          m_response.body().find(m_expect) != std::string::npos && advance(m_response.body());
        if (good)
            figures.latenciesMs.push_back(std::chrono::duration<float, std::milli>(done - m_started).count());
        else
            ++figures.errors;
        // After a bad reply the stored person or id cannot be relied on, so the cycle starts again
        // with a new person. The connection itself stays open if the server allows it.
        if (!good)
            m_writeStep = 0;
        if (!m_response.keep_alive()) // the server may end a connection after some requests
            return reconnect();
        send();
    }

    beast::tcp_stream m_stream;
    tcp::endpoint m_at;
    Mix m_mix;
    int m_id;
    Clock::time_point m_end{};
    long m_count = 0;
    int m_writeStep = 0;
    std::string m_person;
    std::string m_personId;
    std::string m_expect;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    http::response<http::string_body> m_response;
    Clock::time_point m_started;
};

// One blocking form post for the set-up; the reply body, or "" when it failed.
std::string post(const tcp::endpoint &at, const std::string &body)
{
    net::io_context io;
    beast::tcp_stream stream(io);
    beast::error_code ec;
    stream.expires_after(std::chrono::seconds(30));
    stream.connect(at, ec);
    if (ec)
        return std::string();
    http::request<http::string_body> req{http::verb::post, "/admin/app_admin.php", 11};
    req.set(http::field::host, "127.0.0.1");
    req.set(http::field::content_type, "application/x-www-form-urlencoded");
    req.body() = body;
    req.prepare_payload();
    http::write(stream, req, ec);
    beast::flat_buffer buffer;
    http::response<http::string_body> res;
    if (!ec)
        http::read(stream, buffer, res, ec);
    return ec ? std::string() : res.body();
}

// Accepts "duplicate", so an account left by an earlier run is used again. With withPerson set, a
// person is added only when the list is empty, since the list mix expects at least one user_name
// in its reply.
bool ensureAccount(const tcp::endpoint &at, const std::string &email, bool withPerson)
{
    const std::string login = form({{"email", email}, {"password", kPassword}});
    const std::string made = post(at, "ui=add_account&" + login + "&affiliate=0");
    if (made != "success" && made != "duplicate")
        return false;
    if (!withPerson || post(at, "ui=get_users&" + login).find("<user_name>") != std::string::npos)
        return true;
    return post(at, "ui=add_user&" + login + "&" + names("Lee") + "&user_name=load&gender=0&dob=1985-7-14") ==
           "success";
}

// Places just the k-th smallest value instead of sorting everything, which reorders the caller's
// vector but leaves later calls correct. With 200 values and p = 0.5, k is 100, the 101st
// smallest. The min keeps k inside the vector for p = 1, and an empty vector gives 0.
float percentile(std::vector<float> &v, double p)
{
    if (v.empty())
        return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s HOST PORT list|text|write CONNECTIONS SECONDS\n", argv[0]);
        return 2;
    }
    beast::error_code ec;
    // Parses a numeric address and looks up no names, so "localhost" is turned down as well.
    const auto address = net::ip::make_address(argv[1], ec);
    if (ec || !address.is_loopback()) {
        std::fprintf(stderr, "service_load: only loopback addresses are load-tested\n");
        return 2;
    }
    const tcp::endpoint at(address, static_cast<unsigned short>(std::atoi(argv[2])));
    const std::string mixName = argv[3];
    const Mix mix = mixName == "list" ? Mix::List : mixName == "text" ? Mix::Text : Mix::Write;
    // atoi gives 0 for text that is not a number, which the clamp raises to 1.
    const int connections = std::clamp(std::atoi(argv[4]), 1, 10000);
    const int seconds = std::clamp(std::atoi(argv[5]), 1, 300);

    rlimit limit{};
    // Each connection takes a file descriptor, and the usual soft limit can be far below 10000. A
    // process may raise its soft limit to the hard one without special rights.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // The text mix signs in nowhere and needs no account. The loop below stops at the first
    // account that fails.
    bool ready = mix != Mix::List || ensureAccount(at, kListEmail, true);
    for (int k = 0; mix == Mix::Write && ready && k < kWriteAccounts; ++k)
        ready = ensureAccount(at, writeEmail(k), false);
    if (!ready) {
        std::fprintf(stderr, "service_load: cannot set up the accounts\n");
        return 1;
    }

    // With 12 hardware threads this gives 4 loops. hardware_concurrency() may return 0 when
    // unknown, and then the minimum of 2 applies.
    const int loops = std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 3);
    std::vector<std::unique_ptr<net::io_context>> io;
    for (int i = 0; i < loops; ++i)
        io.push_back(std::make_unique<net::io_context>(1));
    std::vector<std::shared_ptr<Connection>> all;
    long refused = 0;
    for (int i = 0; i < connections; ++i) {
        // Connections are dealt out to the loops in turn and stay on theirs. One that cannot open
        // is left out of the run and counted among the errors.
        auto c = std::make_shared<Connection>(*io[static_cast<size_t>(i % loops)], at, mix, i);
        if (c->open())
            all.push_back(std::move(c));
        else
            ++refused;
    }
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::seconds(seconds);
    // Has to come before the threads start, because run() returns at once on a context without
    // work. For the same reason each thread ends by itself when its connections stop sending.
    for (auto &c : all)
        c->start(end);
    std::vector<std::thread> threads;
    for (auto &loop : io)
        threads.emplace_back([&loop] { loop->run(); });
    for (auto &t : threads)
        t.join();
    // Measured after the join, so it includes the wait for replies still under way at the end
    // time.
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

    std::vector<float> latencies;
    long errors = refused, timeouts = 0;
    for (auto &c : all) {
        latencies.insert(latencies.end(), c->figures.latenciesMs.begin(), c->figures.latenciesMs.end());
        errors += c->figures.errors;
        timeouts += c->figures.timeouts;
    }
    // Only good replies have a latency, so errors and time-outs do not raise the rate.
    const double rate = static_cast<double>(latencies.size()) / elapsed;
    const float p50 = percentile(latencies, 0.50), p99 = percentile(latencies, 0.99),
                p999 = percentile(latencies, 0.999);
    std::printf("%-6s %6d %10.0f %9.2f %9.2f %9.2f %8ld %9ld\n", mixName.c_str(), connections, rate, p50, p99, p999,
                errors, timeouts);
    return 0;
}
