#include "HttpServer.h"

#include "Reply.h"
#include "Request.h"
#include "Service.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

// Any body is capped here; URL-encoded forms are held to 8 KB by the HTTP library itself, far
// above the largest form the application sends.
constexpr size_t kMaxBody = 256 * 1024;
constexpr size_t kMaxPicture = 8 * 1024 * 1024;

Request toRequest(const std::string &body, const std::string &script)
{
    Request r;
    r.script = script;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    for (const auto &p : params)
        r.fields.emplace(p.first, p.second); // the first value of a repeated field wins
    return r;
}

std::string pictureType(const std::string &name)
{
    std::string ext = std::filesystem::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    if (ext == ".png")
        return "image/png";
    return std::string();
}

// Serves a picture of the content folder's images/<folder>/; the name comes from the URL
// pattern (letters, digits, "_", "-", "." and no leading dot), so it cannot leave that folder.
void servePicture(const Service &service, const std::string &folder, const std::string &name, httplib::Response &res)
{
    const std::string type = pictureType(name);
    const auto path = std::filesystem::path(service.content().folder()) / "images" / folder / name;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (type.empty() || ec || size > kMaxPicture || !in) {
        res.status = 404;
        res.set_content("no such picture", "text/plain; charset=utf-8");
        return;
    }
    std::string data(static_cast<size_t>(size), '\0');
    in.read(&data[0], static_cast<std::streamsize>(size));
    res.set_content(data, type.c_str());
}

std::atomic<httplib::Server *> g_server{nullptr};

// SIGTERM and SIGINT stop the server from a thread of their own, so requests in progress finish.
// A signal that comes before the server runs ends the process at once: nothing was answered yet.
void watchSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int sig = 0;
        sigwait(&set, &sig);
        httplib::Server *server = g_server.load();
        if (server && server->is_running())
            server->stop();
        else
            std::_Exit(0);
    }).detach();
}

} // namespace

int runHttpServer(const ServiceOptions &options)
{
    watchSignals(); // before any other thread starts, so every thread inherits the mask

    Service service(options);
    std::string error;
    if (!service.open(error)) {
        std::cerr << "corvane-service: " << error << "\n";
        return 1;
    }

    httplib::Server server;
    g_server = &server;
    // Each keep-alive connection holds a worker, so there are more workers than busy clients.
    const unsigned workers = std::max(32u, 2 * std::thread::hardware_concurrency());
    server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server.set_payload_max_length(kMaxBody);
    // The library listens with a backlog of 5; a burst of new clients would then wait a second
    // for a SYN retry. The listening socket is noted here and given a longer queue after bind.
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    server.set_tcp_nodelay(true); // replies go out in pieces; waiting for ACKs would add 40 ms each
    server.set_keep_alive_timeout(2); // an idle connection gives its worker back soon
    server.set_keep_alive_max_count(1000);
    // Requests are small forms sent at once; a client that dribbles its request gives its
    // worker back quickly instead of holding it (many such clients would starve the pool).
    server.set_read_timeout(3, 0);
    server.set_write_timeout(10, 0);
    server.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr) {
        res.status = 500;
        res.set_content("internal error", "text/plain; charset=utf-8");
    });

    server.Post(R"(/admin/+([A-Za-z0-9_]+\.php))", [&](const httplib::Request &req, httplib::Response &res) {
        const Request request = toRequest(req.body, req.matches[1]);
        const auto reply = service.router().route(request);
        if (!reply) {
            res.status = 404;
            res.set_content("unknown script or ui", "text/plain; charset=utf-8");
            return;
        }
        res.set_content(*reply, "text/xml; charset=utf-8");
    });

    // Picture addresses: the base address plus "/blog_images/", "/news_images/" or "ads/".
    server.Get(R"(/admin/+(blog_images|news_images|ads)/+([A-Za-z0-9_][A-Za-z0-9_.\-]*))",
               [&](const httplib::Request &req, httplib::Response &res) {
                   servePicture(service, req.matches[1], req.matches[2], res);
               });

    // Usage-analytics collector: one hit per post; the recent hits can be read back.
    server.Post("/collect", [&](const httplib::Request &req, httplib::Response &res) {
        std::string reason;
        if (!service.analytics().record(toRequest(req.body, std::string()), reason)) {
            res.status = 400;
            res.set_content(reason, "text/plain; charset=utf-8");
            return;
        }
        res.set_content("ok", "text/plain; charset=utf-8");
    });
    server.Get("/collect/recent", [&](const httplib::Request &req, httplib::Response &res) {
        int limit = 500;
        if (req.has_param("limit")) {
            try {
                limit = std::clamp(std::stoi(req.get_param_value("limit")), 1, 5000);
            } catch (...) {
                res.status = 400;
                res.set_content("limit must be a number", "text/plain; charset=utf-8");
                return;
            }
        }
        res.set_content(Reply::dataDocument(service.analytics().recent(limit)), "text/xml; charset=utf-8");
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.bindAddress.c_str());
    } else if (!server.bind_to_port(options.bindAddress.c_str(), port)) {
        port = -1;
    }
    if (port < 0) {
        std::cerr << "corvane-service: cannot listen on " << options.bindAddress << ":" << options.port << "\n";
        return 1;
    }
    if (listening != INVALID_SOCKET)
        ::listen(listening, 128);
    std::cout << "listening on http://" << options.bindAddress << ":" << port << "/admin/" << std::endl;
    server.listen_after_bind();
    g_server = nullptr;
    return 0;
}
