// The check that a request naming a person by id comes from the account that owns the person:
// the request must carry that account's e-mail address and password as well.
#pragma once

#include "Request.h"

#include <optional>
#include <string>

class AccountStore;

namespace AccessCheck {

struct OwnedPerson
{
    long long personId;
    long long accountId; // the owner at the moment of the check
};

// The person of field `idField` and its owner, when the request's `emailField` and
// `passwordField` sign in to the account that owns that person; nothing otherwise. Writes
// bind the owner again, so a person moved meanwhile is not changed on the old owner's word.
std::optional<OwnedPerson> ownedPerson(AccountStore &accounts, const Request &request, const std::string &idField,
                                     const std::string &emailField = "email",
                                     const std::string &passwordField = "password");

} // namespace AccessCheck
