#include "Service.h"

#include "AccountHandlers.h"
#include "ContentHandlers.h"
#include "HistoryHandlers.h"
#include "Schema.h"

#include <filesystem>

Service::Service(const ServiceOptions &options) : m_options(options), m_limits(options) {}

bool Service::open(std::string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(m_options.dataDir, ec);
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
