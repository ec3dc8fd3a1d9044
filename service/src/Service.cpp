#include "Service.h"

#include "AccountHandlers.h"
#include "ContentHandlers.h"
#include "HistoryHandlers.h"
#include "Schema.h"

#include <filesystem>

Service::Service(const ServiceOptions &options)
    : m_options(options), m_hasher(static_cast<size_t>(options.rememberedLogins)), m_limits(options)
{
}

namespace {
// The data are the service's own: its folder (when it makes it) is for its user only, and so is
// every database file, also one left by an older version with wider rights.
bool keepPrivate(const std::filesystem::path &folder, bool created, std::string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (created)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    for (const char *name : {"corvane-service.db", "corvane-service.db-wal", "corvane-service.db-shm"}) {
        const fs::path file = folder / name;
        if (!ec && fs::exists(file, ec))
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    }
    if (ec)
        error = "cannot keep " + folder.string() + " private: " + ec.message();
    return !ec;
}
} // namespace

bool Service::open(std::string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool created = fs::create_directories(m_options.dataDir, ec);
    if (ec) {
        error = "cannot create data folder " + m_options.dataDir + ": " + ec.message();
        return false;
    }
    const std::string path = (fs::path(m_options.dataDir) / "corvane-service.db").string();
    m_db = std::make_unique<Database>(path, m_options.busyTimeout);
    if (!m_db->ok()) {
        error = "cannot open " + path + ": " + m_db->error();
        return false;
    }
    if (!keepPrivate(m_options.dataDir, created, error))
        return false;
    if (!Schema::migrate(*m_db, error))
        return false;
    if (!m_content.load(m_options.contentDir, error))
        return false;

    m_accounts = std::make_unique<AccountStore>(*m_db, m_hasher, m_limits.loginFailures);
    m_history = std::make_unique<HistoryStore>(*m_db);
    m_analytics = std::make_unique<AnalyticsStore>(*m_db);
    // Content first: a table can never take the place of an account or history request.
    ContentHandlers::registerAll(m_router, m_content, *m_accounts);
    AccountHandlers::registerAll(m_router, *m_accounts, m_limits);
    HistoryHandlers::registerAll(m_router, *m_accounts, *m_history);
    return true;
}
