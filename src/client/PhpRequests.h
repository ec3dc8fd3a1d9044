// The request catalogue of the web service: for each operation of PhpUtility, the script, the
// `ui` and the exact field set it posts. PhpUtility posts what these build, so the catalogue
// can be checked without a network. Values are sent as text; numbers in plain decimal form.
#pragma once

#include "PersonRecord.h"
#include "ServiceRequest.h"

#include <QDate>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace PhpRequests {

using Fields = QMap<QString, QString>;

// A value as a form field: numbers in plain decimal form (11 as "11"), text as it stands.
QString fieldText(const QVariant &value);

// Requests that name a person or a history by id only carry the account's login as well, so the
// service can check that the person belongs to the account.
bool needsAccountCheck(const QString &ui);
void addAccountCheck(Fields &fields);

// Site content.
ServiceRequest GetPages();
ServiceRequest GetChapters();
ServiceRequest GetBlogPosts();
ServiceRequest GetUpdates();
ServiceRequest GetAd();
ServiceRequest GetNewsImage();
ServiceRequest GetNews();
ServiceRequest GetReferences();
ServiceRequest LoadXML(const QString &script);

// Accounts and people: the caller fills the fields, `ui` included.
ServiceRequest PassThrough(const QString &script, const Fields &fields);
ServiceRequest SaveNewData(const Fields &fields);
ServiceRequest SaveUserNameData(const Fields &fields);
ServiceRequest EditUser(const Fields &fields);
ServiceRequest DeleteUser(const Fields &fields);
ServiceRequest SaveNewAccount(const Fields &fields);
ServiceRequest ShareWithFriend(const Fields &fields);
ServiceRequest CheckForExisiting(const QString &email);
ServiceRequest EmailPassword(const QString &email);

// Reading texts.
ServiceRequest GetCore(const QVariant &core1, const QVariant &core2, const QVariant &core3);
ServiceRequest GetReadings(const QVariant &ref, const QVariant &num);
ServiceRequest GetTransits(const QVariant &ref, const QVariant &num);
ServiceRequest GetReadingSet(const QVariant &ref);
ServiceRequest GetForecastChapters(const QVariant &id);
ServiceRequest GetForecasts(const QVariant &month, const QVariant &day, const QVariant &id,
                            const QVariant &daily, const QVariant &num);
ServiceRequest GetChallenges();
ServiceRequest GetCompatibility(const QVariant &one, const QVariant &two, double rtype = 0);
ServiceRequest GetDualities(const QVariant &essence, const QVariant &year);
ServiceRequest GetPersonalMonths(const QVariant &year);
ServiceRequest GetSingleMonths(const QVariant &year, const QVariant &month);
ServiceRequest GetMasterIR(const QVariant &num);
ServiceRequest GetLostObject(const QVariant &num);
ServiceRequest GetAddressReading(const QVariant &num);
ServiceRequest GetPhoneReading(const QVariant &num);
// `numbers` holds core1, core2 and core3.
ServiceRequest GetPeopleNameAnalyzerReport(const QVariantMap &numbers, const QVariant &gender);
ServiceRequest GetNameAnalyzerReport(const QVariantMap &numbers);
ServiceRequest GetTalentCodex();

// Reading history.
ServiceRequest GetNameReports(const QVariant &uid);
ServiceRequest AddNameReport(const QString &name, const QVariant &userID, const QVariant &type,
                             const QVariant &gender = 0);
ServiceRequest GetReflectionReports(const QVariant &uid);
ServiceRequest AddReflectionReport(const QVariantList &numbers, const QVariant &userID,
                                   const QDate &today);
ServiceRequest GetRelationships(const QVariant &uid);
// `partner` is a person record (six name fields, `dob` as month/day/year, `gender`).
ServiceRequest AddRelationship(const PersonRecord &partner, const QVariant &userID,
                               const QVariant &type);

} // namespace PhpRequests
