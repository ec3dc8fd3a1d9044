/*
 * Keeps accounts, their people and outgoing mail in the database, and checks sign-ins against
 * stored password hashes. New passwords are hashed before a transaction opens, so the slow step
 * does not hold it, and whether the address is free is checked inside the transaction. Edits,
 * moves and deletions of a person name the owner in their condition and succeed only when exactly
 * one row changed. Wrong sign-ins are limited per client through the shared AttemptLimit.
 */
#include "AccountStore.h"

#include "AttemptLimit.h"
#include "TooManyAttempts.h"
#include "Database.h"
#include "Fields.h"
#include "PasswordHasher.h"
#include "ThreadRole.h"

namespace {

// personFromRow reads these columns by position, so the order here and the indexes there must
// change together.
const char *const kPersonColumns =
    "id, user_name, gender, first_name, middle_name, last_name, cfirst_name, cmiddle_name, clast_name, dob, last_login";

Person personFromRow(const Database::Row &r)
{
    // A NULL column reads as an empty string; numbers that do not parse become 0.
    auto text = [&](size_t i) { return r[i] ? *r[i] : std::string(); };
    Person p;
    p.id = Fields::integer(text(0)).value_or(0);
    p.userName = text(1);
    p.gender = static_cast<int>(Fields::integer(text(2)).value_or(0));
    p.firstName = text(3);
    p.middleName = text(4);
    p.lastName = text(5);
    p.cfirstName = text(6);
    p.cmiddleName = text(7);
    p.clastName = text(8);
    p.dob = text(9);
    p.lastLogin = text(10);
    return p;
}

} // namespace

AccountStore::AccountStore(Database &db, PasswordHasher &hasher, AttemptLimit &loginFailures)
    : m_db(db), m_hasher(hasher), m_loginFailures(loginFailures)
{
}

// Returns the account id, or nothing with the reason in `status` if the caller passed one. When
// the client is over its limit it throws instead and leaves `status` untouched.
std::optional<long long> AccountStore::authenticate(const std::string &email, const std::string &password,
                                                    const std::string &client, Status *status)
{
    // A client that must already wait is turned away before any query, even if its password is
    // right this time.
    if (const int wait = m_loginFailures.retryAfter(client))
        throw TooManyAttempts{wait};
    auto set = [&](Status s) {
        if (status)
            *status = s;
    };
    // Every guess takes its place in the client's limit before it is checked, and gives it back
    // when it was right: however many come at once, no more are checked than the limit allows.
    auto countGuess = [&](AttemptLimit::Clock::time_point *stamp) {
        if (const int wait = m_loginFailures.take(client, stamp))
            throw TooManyAttempts{wait};
    };
    const auto rows = m_db.query("SELECT id, password_hash FROM accounts WHERE email = ?", {email});
    if (!rows) {
        set(Status::Failed);
        return std::nullopt;
    }
    // A row whose id or hash is NULL cannot be signed in to and is treated like a missing account.
    if (rows->empty() || !(*rows)[0][0] || !(*rows)[0][1]) {
        countGuess(nullptr); // guessing addresses counts as much as guessing passwords
        set(Status::NoAccount);
        return std::nullopt;
    }
    const auto id = Fields::integer(*(*rows)[0][0]);
    const std::string &stored = *(*rows)[0][1];
    if (!id) {
        set(Status::Failed);
        return std::nullopt;
    }
    // A remembered password skips this block: it needs no hash and takes no place in the limit. An
    // empty one enters it, so that it counts as a wrong guess, but never reaches the hasher.
    if (password.empty() || !m_hasher.remembered(*id, password, stored)) {
        // A password that was not verified lately needs an Argon2id run (on a hashing thread).
        if (!password.empty())
            ThreadRole::require(ThreadRole::Hash);
        // Filled by take and handed to giveBack, so that the place returned is the one this call
        // took. A wrong password returns before that and keeps its place.
        AttemptLimit::Clock::time_point stamp;
        countGuess(&stamp);
        if (password.empty() || !m_hasher.verify(*id, password, stored)) {
            set(Status::WrongPassword);
            return std::nullopt;
        }
        m_loginFailures.giveBack(client, stamp);
    }
    set(Status::Ok);
    return id;
}

AccountStore::Status AccountStore::createAccount(const std::string &email, const std::string &password,
                                                 long long affiliate)
{
    std::string hash;
    // The address is looked up twice: here, to refuse a known one before the hash, and again
    // inside the transaction, because another request may have registered it while the hash was
    // running.
    if (const Status s = hashForNewEmail(email, password, hash); s != Status::Ok)
        return s;
    Database::Transaction tx(m_db);
    if (!tx.ok())
        return Status::Failed;
    if (emailTaken(email))
        return Status::Duplicate;
    const bool ok = m_db.exec("INSERT INTO accounts (email, password_hash, affiliate, created) VALUES (?, ?, ?, ?)",
                              {email, hash, std::to_string(affiliate), Fields::now()});
    // commit runs only if the insert worked; the early returns above likewise leave the
    // transaction uncommitted.
    return ok && tx.commit() ? Status::Ok : Status::Failed;
}

// Shared by createAccount and movePerson. `hash` is written only when the result is Ok, and the
// call must come before the transaction opens, since hashing is slow.
AccountStore::Status AccountStore::hashForNewEmail(const std::string &email, const std::string &password,
                                                  std::string &hash)
{
    if (emailTaken(email))
        return Status::Duplicate; // answered before paying for a hash
    const auto hashed = m_hasher.hash(password);
    if (!hashed)
        return Status::Failed;
    hash = *hashed;
    return Status::Ok;
}

bool AccountStore::emailTaken(const std::string &email)
{
    const auto rows = m_db.query("SELECT 1 FROM accounts WHERE email = ?", {email});
    // The callers then refuse the address, so no account is created while it is unknown whether
    // the address is free.
    return !rows || !rows->empty(); // a failed look-up counts as taken
}

AccountStore::Status AccountStore::changeLogin(long long accountId, const std::string &email,
                                               const std::string &password)
{
    const auto hash = m_hasher.hash(password);
    if (!hash)
        return Status::Failed;
    Database::Transaction tx(m_db);
    if (!tx.ok())
        return Status::Failed;
    // The account's own row is left out: account 7 may keep its address and change only its
    // password, but an address held by account 8 gives Duplicate.
    const auto other = m_db.query("SELECT 1 FROM accounts WHERE email = ? AND id <> ?", {email, std::to_string(accountId)});
    if (!other)
        return Status::Failed;
    if (!other->empty())
        return Status::Duplicate;
    int changes = 0;
    const bool ok = m_db.exec("UPDATE accounts SET email = ?, password_hash = ? WHERE id = ?",
                              {email, *hash, std::to_string(accountId)}, &changes);
    // No row changes if the account is gone since the sign-in; that counts as a failure and is not
    // committed.
    return ok && changes == 1 && tx.commit() ? Status::Ok : Status::Failed;
}

// Ordered by id so that the list keeps the same order from call to call. A failed query gives an
// empty list, just as an account without people does.
std::vector<Person> AccountStore::people(long long accountId)
{
    std::vector<Person> out;
    const auto rows = m_db.query(std::string("SELECT ") + kPersonColumns + " FROM people WHERE account_id = ? ORDER BY id",
                                 {std::to_string(accountId)});
    if (rows) {
        for (const auto &r : *rows)
            out.push_back(personFromRow(r));
    }
    return out;
}

bool AccountStore::ownsPerson(long long accountId, long long personId)
{
    const auto rows = m_db.query("SELECT 1 FROM people WHERE id = ? AND account_id = ?",
                                 {std::to_string(personId), std::to_string(accountId)});
    // A failed look-up counts as not owned, so an error denies access.
    return rows && !rows->empty();
}

std::optional<long long> AccountStore::addPerson(long long accountId, const Person &p, long long vendor)
{
    // Taken once, so that a new person's last_login and created hold exactly the same time.
    const std::string now = Fields::now();
    const bool ok = m_db.exec(
        "INSERT INTO people (account_id, user_name, gender, first_name, middle_name, last_name, cfirst_name, "
        "cmiddle_name, clast_name, dob, vendor, last_login, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {std::to_string(accountId), p.userName, std::to_string(p.gender), p.firstName, p.middleName, p.lastName,
         p.cfirstName, p.cmiddleName, p.clastName, p.dob, std::to_string(vendor), now, now});
    if (!ok)
        return std::nullopt;
    return m_db.lastInsertId(); // of this thread's connection: no other insert came between
}

bool AccountStore::editNames(long long personId, long long ownerId, const Person &n)
{
    int changes = 0;
    const bool ok = m_db.exec("UPDATE people SET first_name = ?, middle_name = ?, last_name = ?, cfirst_name = ?, "
                              "cmiddle_name = ?, clast_name = ? WHERE id = ? AND account_id = ?",
                              {n.firstName, n.middleName, n.lastName, n.cfirstName, n.cmiddleName, n.clastName,
                               std::to_string(personId), std::to_string(ownerId)},
                              &changes);
    // A missing person and one that belongs to another account look the same here: no row matches
    // and the result is false.
    return ok && changes == 1;
}

// Splits one person off into a new account with its own login. Creating the account and moving the
// person share one transaction, so a failed move leaves no account without people behind.
AccountStore::Status AccountStore::movePerson(long long personId, long long ownerId, const std::string &email,
                                              const std::string &password)
{
    std::string hash;
    if (const Status s = hashForNewEmail(email, password, hash); s != Status::Ok)
        return s;
    Database::Transaction tx(m_db);
    if (!tx.ok())
        return Status::Failed;
    if (emailTaken(email))
        return Status::Duplicate;
    // The new account inherits the affiliate of the account the person is in now. If the person no
    // longer exists, the SELECT yields no row and nothing is inserted; the update below then
    // matches nothing and the result is Failed.
    bool ok = m_db.exec("INSERT INTO accounts (email, password_hash, affiliate, created) "
                        "SELECT ?, ?, a.affiliate, ? FROM people p JOIN accounts a ON a.id = p.account_id WHERE p.id = ?",
                        {email, hash, Fields::now(), std::to_string(personId)});
    int changes = 0;
    // lastInsertId must be read before any other insert on this connection. Say person 12 moves
    // from account 3 to new account 9: the update sets 9 only where the person is 12 and the owner
    // still 3. If the owner is 5 by now, no row changes and the new account is not committed.
    if (ok)
        ok = m_db.exec("UPDATE people SET account_id = ? WHERE id = ? AND account_id = ?",
                       {std::to_string(m_db.lastInsertId()), std::to_string(personId), std::to_string(ownerId)},
                       &changes);
    return ok && changes == 1 && tx.commit() ? Status::Ok : Status::Failed;
}

bool AccountStore::deletePerson(long long personId, long long ownerId)
{
    int changes = 0;
    const bool ok = m_db.exec("DELETE FROM people WHERE id = ? AND account_id = ?",
                              {std::to_string(personId), std::to_string(ownerId)}, &changes);
    return ok && changes == 1;
}

bool AccountStore::touchLastLogin(long long personId)
{
    int changes = 0;
    const bool ok = m_db.exec("UPDATE people SET last_login = ? WHERE id = ?", {Fields::now(), std::to_string(personId)},
                              &changes);
    return ok && changes == 1;
}

// Changes no password: it only records a notice in the outbox for an address that has an account.
AccountStore::Status AccountStore::recordPasswordReset(const std::string &email)
{
    const auto rows = m_db.query("SELECT email FROM accounts WHERE email = ?", {email});
    if (!rows)
        return Status::Failed;
    if (rows->empty() || !(*rows)[0][0])
        return Status::NoAccount;
    // The notice never holds a password: the service keeps none it could send.
    const std::string body = "A password reset was asked for the Corvane account " + *(*rows)[0][0] + " on " +
                             Fields::now() + ".";
    // Recipient and text use the address as stored in the account, not as typed in the request.
    return recordOutbox(*(*rows)[0][0], "password_reset", "Corvane password reset", body) ? Status::Ok : Status::Failed;
}

// The body is stored as given, line breaks included; only the two header values are reduced to one
// line.
bool AccountStore::recordOutbox(const std::string &recipient, const std::string &kind, const std::string &subject,
                                const std::string &body)
{
    // Recipient and subject become mail headers: no line break may start another one.
    return m_db.exec("INSERT INTO outbox (recipient, kind, subject, body, created) VALUES (?, ?, ?, ?, ?)",
                     {Fields::oneLine(recipient), kind, Fields::oneLine(subject), body, Fields::now()});
}
