// The application's only client of the Corvane web service: class-level only. Each operation
// posts one request (built by PhpRequests) on the general channel, or the update check on the
// update channel; the reply lands in `myXML` and then PXML_LOADED (or UPDATE_LOADED) is raised.
//
// Callers register just before the request, remove their listener first thing in the handler
// and read `myXML` there. Requests made while another is pending on the same channel wait for
// it (first made, first posted), and each completion reaches only the listeners that were
// registered when its request was made; so two screens whose requests overlap each receive
// their own reply. A failed post is posted again after 1, 2, 4, 8 and 16 s; after the last
// attempt the request completes with an empty reply. Every request completes exactly once.
// Each failed attempt of a general-channel request raises ATTEMPT_FAILED on every listener, and
// the first attempt answered after such a failure raises ANSWERED_AGAIN (ServiceRetryNotice).
#pragma once

#include "ClassEventSource.h"
#include "PhpRequests.h"
#include "ServiceChannel.h"
#include "ServiceReply.h"

class QNetworkReply;

class PhpUtility : public ClassEventSource<PhpUtility>
{
public:
    PhpUtility() = delete;

    // The reply of the most recent completion on either channel.
    static inline ServiceReply myXML;
    // The service base address (setting SERVICE_BASE_ADDRESS); also held as PATH.
    static inline QString Path;

    // Reads the base address from the settings into Path and GlobalVarContainer::PATH. Done
    // on the first request; call again after the settings changed.
    static void ReadSettings();
    static QString defaultBaseAddress();
    // Retry delays and the time-out of one attempt, for both channels.
    static void setPolicy(const ServiceChannel::Policy &policy);
    // The channels' current loaders (null while nothing is in flight).
    static QNetworkReply *loader();
    static QNetworkReply *uloader();
    // Requests made and not yet completed on the general (or update) channel.
    static int pendingRequests(ServiceRequest::Channel channel = ServiceRequest::General);

    // Posts a built request on its channel.
    static void Post(const ServiceRequest &request);

    // Site content.
    static void GetPages() { Post(PhpRequests::GetPages()); }
    static void GetChapters() { Post(PhpRequests::GetChapters()); }
    static void GetBlogPosts() { Post(PhpRequests::GetBlogPosts()); }
    static void GetUpdates() { Post(PhpRequests::GetUpdates()); }
    static void GetAd() { Post(PhpRequests::GetAd()); }
    static void GetNewsImage() { Post(PhpRequests::GetNewsImage()); }
    static void GetNews() { Post(PhpRequests::GetNews()); }
    static void GetReferences() { Post(PhpRequests::GetReferences()); }
    static void LoadXML(const QString &script) { Post(PhpRequests::LoadXML(script)); }

    // Accounts and people (the caller fills every field, `ui` included).
    static void SaveNewData(const PhpRequests::Fields &f) { Post(PhpRequests::SaveNewData(f)); }
    static void SaveUserNameData(const PhpRequests::Fields &f) { Post(PhpRequests::SaveUserNameData(f)); }
    static void EditUser(const PhpRequests::Fields &f) { Post(PhpRequests::EditUser(f)); }
    static void DeleteUser(const PhpRequests::Fields &f) { Post(PhpRequests::DeleteUser(f)); }
    static void SaveNewAccount(const PhpRequests::Fields &f) { Post(PhpRequests::SaveNewAccount(f)); }
    static void ShareWithFriend(const PhpRequests::Fields &f) { Post(PhpRequests::ShareWithFriend(f)); }
    static void CheckForExisiting(const QString &email) { Post(PhpRequests::CheckForExisiting(email)); }
    static void EmailPassword(const QString &email) { Post(PhpRequests::EmailPassword(email)); }

    // Reading texts.
    // The three core name numbers of the current person (USER).
    static void GetCore();
    // The day's forecast for the current person (its ID and DAILY_HIT).
    static void GetForecasts(const QVariant &month, const QVariant &day, const QVariant &num);
    static void GetReadings(const QVariant &ref, const QVariant &num) { Post(PhpRequests::GetReadings(ref, num)); }
    static void GetTransits(const QVariant &ref, const QVariant &num) { Post(PhpRequests::GetTransits(ref, num)); }
    static void GetReadingSet(const QVariant &ref) { Post(PhpRequests::GetReadingSet(ref)); }
    static void GetForecastChapters(const QVariant &id) { Post(PhpRequests::GetForecastChapters(id)); }
    static void GetChallenges() { Post(PhpRequests::GetChallenges()); }
    static void GetCompatibility(const QVariant &one, const QVariant &two, double rtype = 0)
    {
        Post(PhpRequests::GetCompatibility(one, two, rtype));
    }
    static void GetDualities(const QVariant &essence, const QVariant &year) { Post(PhpRequests::GetDualities(essence, year)); }
    static void GetPersonalMonths(const QVariant &year) { Post(PhpRequests::GetPersonalMonths(year)); }
    static void GetSingleMonths(const QVariant &year, const QVariant &month) { Post(PhpRequests::GetSingleMonths(year, month)); }
    static void GetMasterIR(const QVariant &num) { Post(PhpRequests::GetMasterIR(num)); }
    static void GetLostObject(const QVariant &num) { Post(PhpRequests::GetLostObject(num)); }
    static void GetAddressReading(const QVariant &num) { Post(PhpRequests::GetAddressReading(num)); }
    static void GetPhoneReading(const QVariant &num) { Post(PhpRequests::GetPhoneReading(num)); }
    static void GetPeopleNameAnalyzerReport(const QVariantMap &numbers, const QVariant &gender)
    {
        Post(PhpRequests::GetPeopleNameAnalyzerReport(numbers, gender));
    }
    static void GetNameAnalyzerReport(const QVariantMap &numbers) { Post(PhpRequests::GetNameAnalyzerReport(numbers)); }
    static void GetTalentCodex() { Post(PhpRequests::GetTalentCodex()); }

    // Reading history.
    static void GetNameReports(const QVariant &uid) { Post(PhpRequests::GetNameReports(uid)); }
    static void AddNameReport(const QString &name, const QVariant &userID, const QVariant &type,
                              const QVariant &gender = 0)
    {
        Post(PhpRequests::AddNameReport(name, userID, type, gender));
    }
    static void GetReflectionReports(const QVariant &uid) { Post(PhpRequests::GetReflectionReports(uid)); }
    // Stored with today's date.
    static void AddReflectionReport(const QVariantList &numbers, const QVariant &userID);
    static void GetRelationships(const QVariant &uid) { Post(PhpRequests::GetRelationships(uid)); }
    static void AddRelationship(const PersonRecord &partner, const QVariant &userID, const QVariant &type)
    {
        Post(PhpRequests::AddRelationship(partner, userID, type));
    }

private:
    friend struct PhpUtilityChannels;
    // Raises a completion on the listeners registered before the request's mark.
    static void deliver(Event &event, quint64 mark);
};
