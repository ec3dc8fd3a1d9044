/*
 * Connects script and `ui` pairs to the code that answers them. registerAll() gives a generic
 * look-up route to the loaded tables and to the pairs in kCatalogue, then adds four handlers that
 * build their replies in code. Those handlers read the same ContentStore, and the forecast also
 * goes through AccountStore to check and mark the person. The routes run long after registerAll()
 * has returned, so what they capture decides what must stay alive.
 */
#include "ContentHandlers.h"

#include "AccessCheck.h"
#include "AccountStore.h"
#include "ContentStore.h"
#include "ContentTable.h"
#include "Fields.h"
#include "Reply.h"
#include "Router.h"

#include <set>

namespace ContentHandlers {

namespace {

// Defined ahead of kCatalogue, which copies these strings while it is initialised; within one
// source file that happens in order of definition.
const std::string kApp = "app_admin.php";
const std::string kProfile = "profile_builder.php";

// Every site and reading request of the application answered from tables. One that has no table
// (yet) answers the empty list, the same as a key without a text, rather than an error page.
const ContentStore::Key kCatalogue[] = {
    {"pages_admin.php", "getpages"},
    {kProfile, "getchapters"},
    {kProfile, "getcore"},
    {kProfile, "getprofile"},
    {kProfile, "getallprofile"},
    {kProfile, "getref"},
    {kApp, "get_blogs"},
    {kApp, "getvendorupdates"},
    {kApp, "get_news_mage"},
    {kApp, "get_news"},
    {kApp, "get_challenges"},
    {kApp, "get_compatabilities"},
    {kApp, "get_relationship_forecast"},
    {kApp, "dualities"},
    {kApp, "singlemonths"},
    {"tt_admin.php", "get_all"},
    {"ir_admin.php", "get"},
    {"lo_admin.php", "get"},
    {"aa_admin.php", "get"},
    {"pa_admin.php", "get"},
    {"name_analyzer_admin_male.php", "get"},
    {"name_analyzer_admin_female.php", "get"},
    {"name_analyzer_admin.php", "get"},
};

// An absent field and an empty one both give empty text.
std::string fieldOf(const Reply::Item &item, const std::string &name)
{
    for (const auto &f : item) {
        if (f.first == name)
            return f.second;
    }
    return std::string();
}

// Ownership is settled first, so a request without an owned person neither reads the table nor
// changes a last login. Only a `daily` of "1" marks the login, and the reply does not depend on
// whether that write succeeded.
std::string forecast(const ContentStore &content, AccountStore &accounts, const Request &r)
{
    const auto person = AccessCheck::ownedPerson(accounts, r, "id");
    if (!person)
        return Reply::emptyList();
    if (Fields::trimmed(r.field("daily")) == "1")
        accounts.touchLastLogin(person->personId);
    return content.lookupList(kApp, "forecast", r);
}

// Puts a request together for each month and asks the singlemonths table with it, taking the first
// item found.
std::string personalMonths(const ContentStore &content, const Request &r)
{
    std::vector<Reply::Item> items;
    bool any = false;
    Request month;
    month.script = kApp;
    month.fields["ui"] = "singlemonths";
    month.fields["year"] = r.field("year");
    for (int m = 1; m <= 12; ++m) {
        month.fields["month"] = std::to_string(m);
        const auto found = content.lookup(kApp, "singlemonths", month);
        if (found.empty()) {
            // The blank item keeps list position equal to month number: if only March has a text,
            // two blanks come before it and nine after.
            items.push_back({{"title", ""}, {"desc", ""}});
        } else {
            items.push_back(found.front());
            any = true;
        }
    }
    return any ? Reply::list(items) : Reply::emptyList();
}

// Reads the getchapters table without its `match` fields and compares the `id` field inside the
// items. The first item that fits is the whole reply; an id that is no integer gets the empty
// list.
std::string singleChapter(const ContentStore &content, const Request &r)
{
    const std::string id = r.field("id");
    if (!Fields::integer(id))
        return Reply::emptyList();
    for (const Reply::Item &item : content.all(kProfile, "getchapters")) {
        if (ContentTable::sameKey(fieldOf(item, "id"), id))
            return Reply::list({item});
    }
    return Reply::emptyList();
}

// Only the first item of the table counts; with no items the reply carries an empty name.
std::string advert(const ContentStore &content)
{
    const auto items = content.all(kApp, "get_ad");
    return Reply::wordInData(items.empty() ? std::string() : fieldOf(items.front(), "image"));
}

} // namespace

// The handlers hold `content` and `accounts` by reference, so both must outlive the router.
void registerAll(Router &router, const ContentStore &content, AccountStore &accounts)
{
    std::set<ContentStore::Key> tables = content.keys();
    // The set merges the two sources, so a pair that is both loaded and in the catalogue is
    // registered once.
    for (const auto &key : kCatalogue)
        tables.insert(key);
    // Tables that only the coded handlers below read.
    const std::set<ContentStore::Key> coded = {
        {kApp, "forecast"}, {kApp, "personalmonths"}, {kProfile, "getsinglechapters"}, {kApp, "get_ad"}};
    for (const auto &key : tables) {
        // Without this skip, a loaded forecast table would also get the generic route, which does
        // not check who owns the person.
        if (coded.count(key))
            continue;
        // `key` is captured by value because `tables` ends with this function.
        router.add(key.first, key.second, [&content, key](const Request &r) {
            return content.lookupList(key.first, key.second, r);
        });
    }
    router.add(kApp, "forecast", [&content, &accounts](const Request &r) { return forecast(content, accounts, r); });
    router.add(kApp, "personalmonths", [&content](const Request &r) { return personalMonths(content, r); });
    router.add(kProfile, "getsinglechapters", [&content](const Request &r) { return singleChapter(content, r); });
    router.add(kApp, "get_ad", [&content](const Request &) { return advert(content); });
}

} // namespace ContentHandlers
