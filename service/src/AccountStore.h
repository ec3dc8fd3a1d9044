// Accounts (an e-mail address with an Argon2id password hash) and the people each one keeps,
// in the service's SQLite database.
#pragma once

#include "Person.h"

#include <optional>
#include <string>
#include <vector>

class AttemptLimit;
class Database;
class PasswordHasher;

class AccountStore
{
public:
    enum class Status { Ok, NoAccount, WrongPassword, Duplicate, Failed };

    // `loginFailures` counts the wrong logins of each client address.
    AccountStore(Database &db, PasswordHasher &hasher, AttemptLimit &loginFailures);

    // The id of the account whose address and password these are; `status` tells why not. A
    // login that fails counts against `client` (counted before its password is checked, so the
    // limit holds for logins that come at once); one from an address that has failed too often
    // lately throws TooManyAttempts before anything is checked.
    std::optional<long long> authenticate(const std::string &email, const std::string &password,
                                          const std::string &client, Status *status = nullptr);
    Status createAccount(const std::string &email, const std::string &password, long long affiliate);
    bool emailTaken(const std::string &email);
    // Gives the whole account a new address and password.
    Status changeLogin(long long accountId, const std::string &email, const std::string &password);

    std::vector<Person> people(long long accountId);
    bool ownsPerson(long long accountId, long long personId);
    std::optional<long long> addPerson(long long accountId, const Person &person, long long vendor);
    bool editNames(long long personId, long long ownerId, const Person &names);
    // Moves the person to a new account of its own with this address and password.
    Status movePerson(long long personId, long long ownerId, const std::string &email,
                      const std::string &password);
    bool deletePerson(long long personId, long long ownerId);
    bool touchLastLogin(long long personId);

    // Records a password-reset notice for the account of `email` in the outbox; NoAccount when
    // there is none.
    Status recordPasswordReset(const std::string &email);
    bool recordOutbox(const std::string &recipient, const std::string &kind, const std::string &subject,
                      const std::string &body);

private:
    // For a new account under `email`: the password's hash in `hash`. Duplicate when the
    // address is taken (asked before paying for the hash; the caller asks again in its
    // transaction), Failed when hashing failed.
    Status hashForNewEmail(const std::string &email, const std::string &password, std::string &hash);

    Database &m_db;
    PasswordHasher &m_hasher;
    AttemptLimit &m_loginFailures;
};
