// The whole service behind the HTTP front: the database with its schema, the content, the
// stores and the router with every handler registered.
#pragma once

#include "AccountStore.h"
#include "AnalyticsStore.h"
#include "ClientLimits.h"
#include "ContentStore.h"
#include "Database.h"
#include "HistoryStore.h"
#include "PasswordHasher.h"
#include "Router.h"
#include "ServiceOptions.h"

#include <memory>
#include <string>

class Service
{
public:
    explicit Service(const ServiceOptions &options);

    // Opens the database under the data folder, brings its schema up to date, loads the content
    // and registers the handlers. False with a message when any of it failed.
    bool open(std::string &error);

    const Router &router() const { return m_router; }
    const ContentStore &content() const { return m_content; }
    AnalyticsStore &analytics() { return *m_analytics; }
    ClientLimits &limits() { return m_limits; }
    const ServiceOptions &options() const { return m_options; }
    Database &database() { return *m_db; }

private:
    ServiceOptions m_options;
    std::unique_ptr<Database> m_db;
    PasswordHasher m_hasher; // remembers the logins it verified lately
    ClientLimits m_limits;
    ContentStore m_content;
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<HistoryStore> m_history;
    std::unique_ptr<AnalyticsStore> m_analytics;
    Router m_router;
};
