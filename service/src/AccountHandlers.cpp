/*
 * Turns requests to three scripts into account store calls and answers with short words or lists.
 * The handlers check a request's fields before any sign-in or store call, so malformed input costs
 * no password check. A sign-in over the client's limit leaves a handler as a TooManyAttempts
 * exception, which nothing here catches. The registered lambdas hold references to the store and
 * the limits, so both must outlive the router's use of them.
 */
#include "AccountHandlers.h"

#include "AccessCheck.h"
#include "AccountStore.h"
#include "ClientLimits.h"
#include "TooManyAttempts.h"
#include "Fields.h"
#include "PersonFields.h"
#include "Reply.h"
#include "Router.h"

namespace AccountHandlers {

namespace {

const std::string kScript = "app_admin.php";

std::string success() { return Reply::bareWord("success"); }
std::string invalid() { return Reply::bareWord("invalid"); }

// Addresses are trimmed before they are checked or looked up. The handlers take passwords from the
// request untrimmed, so a space at either end counts as part of the password.
std::string email(const Request &r, const std::string &name = "email")
{
    return Fields::trimmed(r.field(name));
}

// The rule for a password about to be stored; a sign-in uses goodCredentials, which sets no
// minimum length.
bool goodPassword(const std::string &password)
{
    return password.size() >= Fields::kMinPassword && password.size() <= Fields::kMaxPassword;
}

// The rule for signing in. A password shorter than kMinPassword still reaches the store and is
// judged there against the stored hash, while the upper bound keeps oversized input away from the
// hasher.
bool goodCredentials(const std::string &address, const std::string &password)
{
    return Fields::isEmail(address) && !password.empty() && password.size() <= Fields::kMaxPassword;
}

// The numbers travel as text as well: id 12 and gender 1 become "12" and "1".
Reply::Item personItem(const Person &p)
{
    return {{"id", std::to_string(p.id)},
            {"user_name", p.userName},
            {"gender", std::to_string(p.gender)},
            {"last_login", p.lastLogin},
            {"first_name", p.firstName},
            {"middle_name", p.middleName},
            {"last_name", p.lastName},
            {"cfirst_name", p.cfirstName},
            {"cmiddle_name", p.cmiddleName},
            {"clast_name", p.clastName},
            {"dob", p.dob}};
}

// An unknown address, a wrong password and a failed look-up all get the same empty word here,
// whereas getUsers tells the first two apart.
std::string getAccount(AccountStore &accounts, const Request &r)
{
    const std::string address = email(r);
    const std::string &password = r.field("password");
    if (!goodCredentials(address, password))
        return Reply::wordInData("");
    const auto id = accounts.authenticate(address, password, r.peer);
    return id ? Reply::login(*id) : Reply::wordInData("");
}

std::string addAccount(AccountStore &accounts, AttemptLimit &registrations, const Request &r)
{
    // Counted before validation, so a request with a malformed address or password uses up the
    // limit too.
    ClientLimits::count(registrations, r);
    const std::string address = email(r);
    const std::string &password = r.field("password");
    if (!Fields::isEmail(address) || !goodPassword(password))
        return invalid();
    // The affiliate is optional: text that does not parse as an integer becomes 0 and does not
    // stop the registration.
    const long long affiliate = Fields::integer(r.field("affiliate")).value_or(0);
    switch (accounts.createAccount(address, password, affiliate)) {
    case AccountStore::Status::Ok: return success();
    case AccountStore::Status::Duplicate: return Reply::bareWord("duplicate");
    default: return invalid();
    }
}

std::string getUsers(AccountStore &accounts, const Request &r)
{
    const std::string address = email(r);
    const std::string &password = r.field("password");
    if (!Fields::isEmail(address))
        return Reply::wordInData("none");
    if (password.empty() || password.size() > Fields::kMaxPassword)
        return Reply::wordInData("incorrect");
    // Starts as Failed, so that only an explicit NoAccount or WrongPassword from the store selects
    // one of the two words below; any other refusal gives an empty list.
    AccountStore::Status status = AccountStore::Status::Failed;
    const auto id = accounts.authenticate(address, password, r.peer, &status);
    if (!id) {
        if (status == AccountStore::Status::NoAccount)
            return Reply::wordInData("none");
        if (status == AccountStore::Status::WrongPassword)
            return Reply::wordInData("incorrect");
        return Reply::emptyList();
    }
    std::vector<Reply::Item> items;
    for (const Person &p : accounts.people(*id))
        items.push_back(personItem(p));
    return Reply::list(items);
}

std::string addUser(AccountStore &accounts, const Request &r)
{
    const std::string address = email(r);
    const std::string &password = r.field("password");
    if (!goodCredentials(address, password))
        return invalid();
    // The person is read and checked completely before the sign-in, so a bad name, gender or date
    // of birth never leads to a password hash.
    Person p;
    if (!PersonFields::readNames(r, p))
        return invalid();
    p.userName = Fields::trimmed(r.field("user_name"));
    const auto gender = Fields::integer(r.field("gender"));
    const auto dob = Fields::isoDate(r.field("dob"));
    // The gender is compared at full width, before it is narrowed to int below. Narrowed first,
    // 4294967296 would typically turn into 0 and pass as valid.
    if (p.userName.empty() || p.userName.size() > Fields::kMaxName || !gender || (*gender != 0 && *gender != 1) || !dob)
        return invalid();
    p.gender = static_cast<int>(*gender);
    p.dob = *dob;
    const auto accountId = accounts.authenticate(address, password, r.peer);
    if (!accountId)
        return invalid();
    // The person joins the account signed in with. `aid` is not used: right after a
    // registration the application still sends the id it held before (0 on a first run).
    const long long vendor = Fields::integer(r.field("vendor")).value_or(0);
    // addPerson returns the new id, but only its presence matters here: the reply does not carry
    // the id.
    return accounts.addPerson(*accountId, p, vendor) ? success() : invalid();
}

// Only the six name fields of `names` are filled and used; the rest of the record in the store
// stays as it is.
std::string editUserNames(AccountStore &accounts, const Request &r)
{
    Person names;
    if (!PersonFields::readNames(r, names))
        return invalid();
    const auto person = AccessCheck::ownedPerson(accounts, r, "id");
    if (!person)
        return invalid();
    // The owner found by the check goes along with the write, so if the person has changed
    // accounts in between, no row matches and the answer is "invalid".
    return accounts.editNames(person->personId, person->accountId, names) ? success() : invalid();
}

std::string editAllUsersLogin(AccountStore &accounts, const Request &r)
{
    const std::string oldAddress = email(r, "oldemail");
    const std::string &oldPassword = r.field("oldpass");
    const std::string newAddress = email(r);
    const std::string &newPassword = r.field("pass");
    // The old password is held to the sign-in rule and the new one to the stricter rule for
    // storing, so an account with a short password can still move to a longer one.
    if (!goodCredentials(oldAddress, oldPassword) || !Fields::isEmail(newAddress) || !goodPassword(newPassword))
        return invalid();
    const auto accountId = accounts.authenticate(oldAddress, oldPassword, r.peer);
    if (!accountId)
        return invalid();
    // Keeping the current address while changing the password is not a duplicate: the store leaves
    // this account out when it looks for the address.
    switch (accounts.changeLogin(*accountId, newAddress, newPassword)) {
    case AccountStore::Status::Ok: return success();
    case AccountStore::Status::Duplicate: return Reply::bareWord("duplicate");
    default: return invalid();
    }
}

std::string editUserLogin(AccountStore &accounts, const Request &r)
{
    // `email` and `pass` are the person's new login, so the owning account signs in with
    // `oldemail` and `oldpass`, as for the whole account's login change.
    const std::string newAddress = email(r);
    const std::string &newPassword = r.field("pass");
    if (!Fields::isEmail(newAddress) || !goodPassword(newPassword))
        return invalid();
    const auto person = AccessCheck::ownedPerson(accounts, r, "id", "oldemail", "oldpass");
    if (!person)
        return invalid();
    // Only this person moves, into a new account created with the new address; the other people
    // stay in the old account, whose login does not change.
    switch (accounts.movePerson(person->personId, person->accountId, newAddress, newPassword)) {
    case AccountStore::Status::Ok: return success();
    case AccountStore::Status::Duplicate: return Reply::bareWord("duplicate");
    default: return invalid();
    }
}

// Tells without a sign-in whether an address is registered, which is why every request counts
// against a limit, malformed ones included. A failed look-up also answers "duplicate", because
// emailTaken reports it as taken.
std::string checkAccount(AccountStore &accounts, AttemptLimit &checks, const Request &r)
{
    ClientLimits::count(checks, r);
    const std::string address = email(r);
    if (!Fields::isEmail(address))
        return invalid();
    return accounts.emailTaken(address) ? Reply::bareWord("duplicate") : success();
}

std::string deleteUser(AccountStore &accounts, const Request &r)
{
    const auto person = AccessCheck::ownedPerson(accounts, r, "id");
    if (!person)
        return invalid();
    return accounts.deletePerson(person->personId, person->accountId) ? success() : invalid();
}

// "invalid" covers both a malformed address and one without an account; "failed" is left for a
// database error, either in the look-up or while recording the notice.
std::string sendEmail(AccountStore &accounts, AttemptLimit &resets, const Request &r)
{
    ClientLimits::count(resets, r);
    const std::string address = email(r);
    if (!Fields::isEmail(address))
        return invalid();
    switch (accounts.recordPasswordReset(address)) {
    case AccountStore::Status::Ok: return success();
    case AccountStore::Status::NoAccount: return invalid();
    default: return Reply::bareWord("failed");
    }
}

// "Share with a friend": the message is recorded in the outbox like every other mail.
std::string shareWithFriend(AccountStore &accounts, AttemptLimit &shares, const Request &r)
{
    ClientLimits::count(shares, r);
    const std::string address = email(r);
    if (!Fields::isEmail(address))
        return invalid();
    std::string body = Fields::trimmed(r.field("message"));
    // The limit is in bytes after trimming: 1000 two-byte characters pass and 1001 do not. An
    // empty message is accepted.
    if (body.size() > 2000)
        return invalid();
    // The name goes into the subject, a mail header: it keeps no line break.
    const std::string from = Fields::oneLine(r.field("name"));
    if (from.size() > Fields::kMaxName)
        return invalid();
    // With the name "Ann" the subject reads "Ann shared a Corvane reading with you"; a name left
    // empty gets the neutral wording instead of a subject that starts with a blank.
    const std::string subject = from.empty() ? "A Corvane reading was shared with you"
                                             : from + " shared a Corvane reading with you";
    return accounts.recordOutbox(address, "share", subject, body) ? success() : invalid();
}

} // namespace

void registerAll(Router &router, AccountStore &accounts, ClientLimits &limits)
{
    // For handlers that need nothing but the store. The inner lambda copies the function pointer,
    // since `handler` is gone once `add` returns, and keeps a reference to the store, which lives
    // on. Handlers that count against a limit have another signature and are registered directly.
    auto add = [&](const std::string &ui, std::string (*handler)(AccountStore &, const Request &)) {
        router.add(kScript, ui, [&accounts, handler](const Request &r) { return handler(accounts, r); });
    };
    add("get_account", getAccount);
    router.add(kScript, "add_account",
               [&accounts, &limits](const Request &r) { return addAccount(accounts, limits.registrations, r); });
    add("get_users", getUsers);
    add("add_user", addUser);
    add("edit_usernames", editUserNames);
    add("editalluserslogin", editAllUsersLogin);
    add("edituserlogin", editUserLogin);
    router.add(kScript, "checkaccount",
               [&accounts, &limits](const Request &r) { return checkAccount(accounts, limits.accountChecks, r); });
    add("deleteuser", deleteUser);
    // The reset and the share posts carry no `ui`: their handlers answer every post to the script.
    router.add("send_email.php", "", [&accounts, &limits](const Request &r) { return sendEmail(accounts, limits.resets, r); });
    router.add("sendmail.php", "",
               [&accounts, &limits](const Request &r) { return shareWithFriend(accounts, limits.shares, r); });
}

} // namespace AccountHandlers
