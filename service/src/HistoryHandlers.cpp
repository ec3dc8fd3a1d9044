/*
 * Answers the requests that list or add a person's earlier readings. registerAll() binds each
 * handler to its "ui" name; a handler finds the person through AccessCheck::ownedPerson() and
 * passes that person's id, not the raw field, to HistoryStore. The list requests name the person
 * in "uid" and answer an empty list when the check fails; the add requests use "userID" and answer
 * "invalid". An add request checks its fields first, then the owner, and writes last, so a refused
 * request leaves no row behind.
 */
#include "HistoryHandlers.h"

#include "AccessCheck.h"
#include "AccountStore.h"
#include "Fields.h"
#include "HistoryStore.h"
#include "PersonFields.h"
#include "Reply.h"
#include "Router.h"

#include <cctype>

namespace HistoryHandlers {

namespace {

const std::string kScript = "app_admin.php";

std::string success() { return Reply::bareWord("success"); }
std::string invalid() { return Reply::bareWord("invalid"); }

// A whole number within [low, high], else nothing.
std::optional<int> inRange(const std::string &text, int low, int high)
{
    // Empty or non-numeric text ends here too, so a missing field is refused unless the caller
    // gives it a default.
    const auto v = Fields::integer(text);
    if (!v || *v < low || *v > high)
        return std::nullopt;
    // The cast loses nothing: the value lies between two int bounds by now.
    return static_cast<int>(*v);
}

std::string getNameReports(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    const auto person = AccessCheck::ownedPerson(accounts, r, "uid");
    if (!person)
        return Reply::emptyList();
    std::vector<Reply::Item> items;
    // Numbers go out as strings, so a gender of 1 is sent as "1".
    for (const auto &n : history.nameReports(person->personId))
        items.push_back({{"uname", n.uname}, {"report_type", std::to_string(n.reportType)}, {"gender", std::to_string(n.gender)}});
    return Reply::list(items);
}

std::string addNameReport(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    HistoryStore::NameReport n;
    n.uname = Fields::trimmed(r.field("uname"));
    const auto type = inRange(r.field("report_type"), 0, 2);
    // An absent gender counts as 0, but one that is sent must be 0 or 1: "2" makes the request
    // invalid, and so does a field of blanks, which is not empty here.
    const auto gender = r.field("gender").empty() ? std::optional<int>(0) : inRange(r.field("gender"), 0, 1);
    // The length is measured in bytes after trimming, so a name in a multi-byte encoding reaches
    // the limit with fewer characters.
    if (n.uname.empty() || n.uname.size() > Fields::kMaxText || !type || !gender)
        return invalid();
    n.reportType = *type;
    n.gender = *gender;
    const auto person = AccessCheck::ownedPerson(accounts, r, "userID");
    if (!person)
        return invalid();
    // A name the store already holds also answers "success", since the skipped insert is not an
    // error.
    return history.addNameReport(person->personId, n) ? success() : invalid();
}

std::string getReflectionReports(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    const auto person = AccessCheck::ownedPerson(accounts, r, "uid");
    if (!person)
        return Reply::emptyList();
    std::vector<Reply::Item> items;
    for (const auto &rep : history.reflectionReports(person->personId))
        items.push_back({{"rep_date", rep.repDate}, {"numbers", rep.numbers}});
    return Reply::list(items);
}

std::string addReflectionReport(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    HistoryStore::ReflectionReport rep;
    // The picks stay text: leading zeros survive ("0712" is stored as "0712"), and up to 32 digits
    // would not fit an integer.
    rep.numbers = Fields::trimmed(r.field("num"));
    const auto date = Fields::isoDate(r.field("repDate"));
    // Starts false for an empty or overlong string; the loop can only turn it from true to false.
    bool digits = !rep.numbers.empty() && rep.numbers.size() <= 32;
    for (char c : rep.numbers)
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits || !date)
        return invalid();
    // Stored in the padded form isoDate() returns, so "2024-3-5" is kept as "2024-03-05".
    rep.repDate = *date;
    const auto person = AccessCheck::ownedPerson(accounts, r, "userID");
    if (!person)
        return invalid();
    return history.addReflectionReport(person->personId, rep) ? success() : invalid();
}

std::string getRelationships(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    const auto person = AccessCheck::ownedPerson(accounts, r, "uid");
    if (!person)
        return Reply::emptyList();
    std::vector<Reply::Item> items;
    for (const auto &p : history.relationships(person->personId)) {
        // The names and birth date come from the partner's own record inside the entry, while
        // report_type belongs to the entry itself.
        const Person &q = p.person;
        items.push_back({{"first_name", q.firstName},
                         {"middle_name", q.middleName},
                         {"last_name", q.lastName},
                         {"cfirst_name", q.cfirstName},
                         {"cmiddle_name", q.cmiddleName},
                         {"clast_name", q.clastName},
                         {"user_name", q.userName},
                         {"gender", std::to_string(q.gender)},
                         {"dob", q.dob},
                         {"report_type", std::to_string(p.reportType)}});
    }
    return Reply::list(items);
}

std::string addRelationship(AccountStore &accounts, HistoryStore &history, const Request &r)
{
    HistoryStore::Partner p;
    // q refers into p, so what is filled in through it is already part of the entry passed to the
    // store.
    Person &q = p.person;
    if (!PersonFields::readNames(r, q))
        return invalid();
    q.userName = Fields::trimmed(r.field("user_name"));
    if (q.userName.empty())
        q.userName = "other"; // what the readings call a partner
    // Checked after the default is set; "other" is well within the limit.
    if (q.userName.size() > Fields::kMaxName)
        return invalid();
    const auto dob = Fields::isoDate(r.field("dob"));
    const auto gender = r.field("gender").empty() ? std::optional<int>(0) : inRange(r.field("gender"), 0, 1);
    // Required, unlike gender: without a report_type the request is invalid.
    const auto type = inRange(r.field("report_type"), 0, 2);
    if (!dob || !gender || !type)
        return invalid();
    q.dob = *dob;
    q.gender = *gender;
    p.reportType = *type;
    // `person` is the owner of the list, found by "userID"; the partner in q is only data and
    // needs no account check.
    const auto person = AccessCheck::ownedPerson(accounts, r, "userID");
    if (!person)
        return invalid();
    return history.addRelationship(person->personId, p) ? success() : invalid();
}

} // namespace

// The registered handlers keep references to both stores, so these must outlive the router's use
// of them.
void registerAll(Router &router, AccountStore &accounts, HistoryStore &history)
{
    using Fn = std::string (*)(AccountStore &, HistoryStore &, const Request &);
    auto add = [&](const std::string &ui, Fn handler) {
        // `handler` is captured by copy because it is a parameter of `add` and is gone once that
        // call returns.
        router.add(kScript, ui, [&accounts, &history, handler](const Request &r) { return handler(accounts, history, r); });
    };
    add("get_name_reports", getNameReports);
    add("add_name_reports", addNameReport);
    add("get_reflection_reports", getReflectionReports);
    add("add_reflection_reports", addReflectionReport);
    add("get_relationships", getRelationships);
    add("add_relationship", addRelationship);
}

} // namespace HistoryHandlers
