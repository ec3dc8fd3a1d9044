#include "HttpServer.h"

#include "Request.h"
#include "Router.h"

#include <httplib.h>

#include <filesystem>
#include <iostream>

namespace {

constexpr size_t kMaxBody = 256 * 1024; // no form the application sends comes near this

Request toRequest(const httplib::Request &req, const std::string &script)
{
    Request r;
    r.script = script;
    httplib::Params body;
    httplib::detail::parse_query_text(req.body, body);
    for (const auto &p : body)
        r.fields.emplace(p.first, p.second); // the first value of a repeated field wins
    return r;
}

} // namespace

int runHttpServer(const ServiceOptions &options)
{
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::cerr << "cannot create data folder " << options.dataDir << ": " << ec.message() << "\n";
        return 1;
    }

    Router router;
    // Handlers are registered here by the service's modules.

    httplib::Server server;
    server.set_payload_max_length(kMaxBody);
    server.Post(R"(/admin/([A-Za-z0-9_]+\.php))", [&](const httplib::Request &req, httplib::Response &res) {
        const Request request = toRequest(req, req.matches[1]);
        const auto reply = router.route(request);
        if (!reply) {
            res.status = 404;
            res.set_content("unknown script or ui", "text/plain; charset=utf-8");
            return;
        }
        res.set_content(*reply, "text/xml; charset=utf-8");
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.bindAddress.c_str());
    } else if (!server.bind_to_port(options.bindAddress.c_str(), port)) {
        port = -1;
    }
    if (port < 0) {
        std::cerr << "cannot listen on " << options.bindAddress << ":" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on http://" << options.bindAddress << ":" << port << "/admin/" << std::endl;
    server.listen_after_bind();
    return 0;
}
