// Load client for corvane-service: N clients, each on its own keep-alive connection, repeat a
// signed-in session's requests (login, people list, reading texts) for a fixed time, then the
// program prints requests per second, p50 and p99 latency and the error count.
//
// usage: service_load BASE_URL EMAIL PASSWORD [CLIENTS] [SECONDS]
//   BASE_URL like http://127.0.0.1:8787 (the account must exist and hold a person)
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Result
{
    std::vector<double> latenciesMs;
    long errors = 0;
};

std::string form(const std::vector<std::pair<std::string, std::string>> &fields)
{
    std::string out;
    for (const auto &f : fields) {
        if (!out.empty())
            out += '&';
        out += f.first + '=' + httplib::detail::encode_query_param(f.second);
    }
    return out;
}

// The request a session sends as its step-th, and a check of its reply.
struct Step
{
    std::string script;
    std::string body;
    const char *expect; // a text the reply must contain
};

Step step(long n, const std::string &email, const std::string &password)
{
    static const char *const kTransit = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    switch (n % 4) {
    case 0:
        return {"app_admin.php", form({{"ui", "get_account"}, {"email", email}, {"password", password}}), "<id>"};
    case 1:
        return {"app_admin.php", form({{"ui", "get_users"}, {"email", email}, {"password", password}}), "<user_name>"};
    case 2:
        return {"profile_builder.php", form({{"ui", "getprofile"}, {"ref", "1"}, {"num", std::to_string(1 + n % 9)}}), "<desc>"};
    default:
        return {"profile_builder.php",
                form({{"ui", "getprofile"}, {"ref", std::to_string(36 + n % 3)}, {"num", std::string(1, kTransit[n % 26])}}),
                "<desc>"};
    }
}

void runClient(const std::string &base, const std::string &email, const std::string &password, int id,
               Clock::time_point end, Result &out)
{
    httplib::Client client(base);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    for (long n = id; Clock::now() < end; ++n) {
        const Step s = step(n, email, password);
        const auto start = Clock::now();
        auto res = client.Post(("/admin/" + s.script + "?ran=" + std::to_string(n % 10000000)).c_str(), s.body,
                               "application/x-www-form-urlencoded");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!res || res->status != 200 || res->body.find(s.expect) == std::string::npos)
            ++out.errors;
        else
            out.latenciesMs.push_back(ms);
    }
}

double percentile(std::vector<double> &v, double p)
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BASE_URL EMAIL PASSWORD [CLIENTS] [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string base = argv[1];
    const std::string email = argv[2];
    const std::string password = argv[3];
    const int clients = argc > 4 ? std::max(1, std::atoi(argv[4])) : 16;
    const int seconds = argc > 5 ? std::clamp(std::atoi(argv[5]), 1, 300) : 10;

    std::vector<Result> results(static_cast<size_t>(clients));
    std::vector<std::thread> threads;
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::seconds(seconds);
    for (int i = 0; i < clients; ++i)
        threads.emplace_back(runClient, base, email, password, i, end, std::ref(results[static_cast<size_t>(i)]));
    for (auto &t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

    std::vector<double> all;
    long errors = 0;
    for (auto &r : results) {
        all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        errors += r.errors;
    }
    const size_t total = all.size() + static_cast<size_t>(errors);
    std::printf("clients: %d, duration: %.1f s, requests: %zu\n", clients, elapsed, total);
    std::printf("requests per second: %.0f\n", static_cast<double>(total) / elapsed);
    const double worst = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    std::printf("latency p50: %.2f ms, p99: %.2f ms, max: %.2f ms\n", percentile(all, 0.50), percentile(all, 0.99), worst);
    std::printf("errors: %ld\n", errors);
    return errors == 0 ? 0 : 1;
}
