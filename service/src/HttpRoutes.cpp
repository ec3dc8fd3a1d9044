/*
 * Turns one request into a complete answer held in memory. The target is split and its path
 * decoded, then matched by method and path against the form scripts, the pictures and the
 * analytics collector in turn; what fits none gets a 404. Form bodies become a Request for the
 * router or the analytics. Exceptions end here as a 429 or 500, except ThreadRole::Deferred, which
 * goes up so the caller can run the same request again from the start on another thread, with
 * `again` set. Nothing is kept here between requests.
 */
#include "HttpRoutes.h"

#include "ClientLimits.h"
#include "TooManyAttempts.h"
#include "Reply.h"
#include "Request.h"
#include "Service.h"
#include "ThreadRole.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace HttpRoutes {

namespace {

constexpr size_t kMaxPicture = 8 * 1024 * 1024;
// The read-back of the analytics hits holds the newest that fit in this.
constexpr size_t kMaxRecentHits = 1024 * 1024;
const char *const kText = "text/plain; charset=utf-8";
const char *const kXml = "text/xml; charset=utf-8";

HttpAnswer text(int status, const std::string &body)
{
    // The last 0 is retryAfter: the connection sends a Retry-After header only for values above
    // zero.
    return {status, kText, body, 0};
}

Request toRequest(const std::string &body, const std::string &script, const std::string &peer, bool again)
{
    Request r;
    r.script = script;
    r.peer = peer;
    r.again = again;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    for (const auto &p : params)
        r.fields.emplace(p.first, p.second); // the first value of a repeated field wins
    return r;
}

bool isWordChar(char c)
{
    // The cast matters: std::isalnum is undefined for negative values, which bytes above 127 have
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The rest of `path` after `prefix` and any further slashes, when `path` starts with it.
bool after(const std::string &path, const std::string &prefix, std::string &rest)
{
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    size_t i = prefix.size();
    while (i < path.size() && path[i] == '/')
        ++i;
    rest = path.substr(i);
    return true;
}

// "/admin/<letters, digits, _>.php", extra slashes allowed after "admin".
bool scriptOf(const std::string &path, std::string &script)
{
    // "/admin//login.php" gives "login.php", suffix included. The length test refuses a bare
    // ".php" and keeps `end() - 4` below within the string. `script` may be overwritten even when
    // the result is false.
    if (!after(path, "/admin/", script) || script.size() <= 4 ||
        script.compare(script.size() - 4, 4, ".php") != 0)
        return false;
    return std::all_of(script.begin(), script.end() - 4, isWordChar);
}

// "/admin/<blog_images|news_images|ads>/<name>": a name of letters, digits, "_", "-" and "."
// that does not start with a dot, so it cannot leave its folder.
bool pictureOf(const std::string &path, std::string &folder, std::string &name)
{
    std::string rest;
    if (!after(path, "/admin/", rest))
        return false;
    for (const char *f : {"blog_images", "news_images", "ads"}) {
        const std::string prefix = std::string(f) + "/";
        // A further slash in the name fails the character test, so "ads/x/y.png" is no picture,
        // while "ads//y.png" yields "y.png".
        if (after(rest, prefix, name) && !name.empty() && isWordChar(name[0]) &&
            std::all_of(name.begin(), name.end(), [](char c) { return isWordChar(c) || c == '.' || c == '-'; })) {
            folder = f;
            return true;
        }
    }
    return false;
}

// An empty result means the type is not served, which picture() answers with a 404. The extension
// is lowered first, so "A.JPG" counts as JPEG.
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

HttpAnswer picture(const Service &service, const std::string &folder, const std::string &name)
{
    const std::string type = pictureType(name);
    // `folder` and `name` are joined unchecked here: they must have passed pictureOf().
    const auto path = std::filesystem::path(service.content().folder()) / "images" / folder / name;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // A missing file sets `ec` instead of throwing. The size is tested before the buffer is made,
    // so one picture takes at most 8 MiB; a file of exactly that size is still served.
    if (type.empty() || ec || size > kMaxPicture || !in)
        return text(404, "no such picture");
    std::string data(static_cast<size_t>(size), '\0');
    in.read(&data[0], static_cast<std::streamsize>(size));
    return {200, type, std::move(data), 0};
}

HttpAnswer recentHits(Service &service, const std::string &query, bool fromThisMachine)
{
    if (!fromThisMachine)
        return text(403, "the recent hits are read on the service's own machine only");
    httplib::Params params;
    httplib::detail::parse_query_text(query, params);
    int limit = 500;
    const auto it = params.find("limit");
    if (it != params.end()) {
        try {
            // 0 becomes 1 and 9000 becomes 5000; text without a leading number, or a number too
            // large for an int, throws and gets the 400.
            limit = std::clamp(std::stoi(it->second), 1, 5000);
        } catch (...) {
            return text(400, "limit must be a number");
        }
    }
    std::vector<Reply::Item> hits = service.analytics().recent(limit);
    size_t bytes = 0;
    auto oldestKept = hits.end();
    // Walks back from the end, adding up the size of each hit as written out. With three hits of
    // 400 KiB, the sums are 400, 800 and 1200 KiB: the third passes 1024, so the last two stay. A
    // last hit that is too large alone leaves an empty list.
    while (oldestKept != hits.begin() && (bytes += Reply::item(*std::prev(oldestKept)).size()) <= kMaxRecentHits)
        --oldestKept;
    hits.erase(hits.begin(), oldestKept);
    return {200, kXml, Reply::dataDocument(hits), 0};
}

HttpAnswer route(Service &service, const std::string &path, const std::string &query, const Incoming &in, bool again)
{
    const std::string &method = in.method;
    const std::string &body = in.body;
    const std::string &peer = in.client;
    std::string a, b;
    if (method == "POST" && scriptOf(path, a)) {
        const auto reply = service.router().route(toRequest(body, a, peer, again));
        if (!reply)
            return text(404, "unknown script or ui");
        return {200, kXml, *reply, 0};
    }
    if ((method == "GET" || method == "HEAD") && pictureOf(path, a, b))
        return picture(service, a, b);
    if (method == "POST" && path == "/collect") {
        const Request hit = toRequest(body, std::string(), peer, again);
        // Counted before the hit is recorded, so hits that are then refused with a 400 count too.
        ClientLimits::count(service.limits().hits, hit);
        std::string reason;
        if (!service.analytics().record(hit, reason))
            return text(400, reason);
        return text(200, "ok");
    }
    if ((method == "GET" || method == "HEAD") && path == "/collect/recent")
        return recentHits(service, query, in.fromThisMachine);
    return {404, std::string(), std::string(), 0};
}

} // namespace

HttpAnswer answer(Service &service, const Incoming &in, bool again)
{
    const std::string &target = in.target;
    const auto q = target.find('?');
    // Split before decoding, so an encoded "%3F" stays in the path. Decoding comes before the
    // route checks, so they see an encoded slash as a slash. The query stays encoded because
    // parse_query_text decodes it.
    const std::string path = httplib::detail::decode_url(target.substr(0, q), false);
    const std::string query = q == std::string::npos ? std::string() : target.substr(q + 1);
    try {
        return route(service, path, query, in, again);
    } catch (const ThreadRole::Deferred &) {
        // Must stand before the catch-all, which would otherwise answer 500 and the request would
        // never reach the writer or the hashing threads.
        throw;
    } catch (const TooManyAttempts &limit) {
        HttpAnswer a = text(429, "too many attempts from this address, try again later");
        a.retryAfter = limit.seconds;
        return a;
    } catch (...) {
        return text(500, "internal error");
    }
}

} // namespace HttpRoutes
