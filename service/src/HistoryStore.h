// The earlier readings a person can reopen: analysed names, inner-reflection picks and partners,
// kept per person in the service's SQLite database and removed with the person.
#pragma once

#include "Person.h"

#include <string>
#include <vector>

class Database;

class HistoryStore
{
public:
    struct NameReport
    {
        std::string uname;
        int reportType = 0; // 0 business name, 1 surname, 2 name of a person
        int gender = 0;
    };
    struct ReflectionReport
    {
        std::string repDate; // YYYY-MM-DD
        std::string numbers; // the picks as one string of digits
    };
    struct Partner
    {
        Person person;
        int reportType = 0; // 0 profile, 1 yearly forecast, 2 monthly forecast
    };

    explicit HistoryStore(Database &db);

    std::vector<NameReport> nameReports(long long personId);
    bool addNameReport(long long personId, const NameReport &report);
    std::vector<ReflectionReport> reflectionReports(long long personId);
    bool addReflectionReport(long long personId, const ReflectionReport &report);
    std::vector<Partner> relationships(long long personId);
    bool addRelationship(long long personId, const Partner &partner);

private:
    Database &m_db;
};
