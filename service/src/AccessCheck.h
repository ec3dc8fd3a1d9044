// The check that a request naming a person by id comes from the account that owns the person:
// the request must carry that account's e-mail address and password as well.
#pragma once

#include "Request.h"

#include <optional>
#include <string>

class AccountStore;

namespace AccessCheck {

// The person id of field `idField` when the request's `emailField` and `passwordField` sign in
// to the account that owns that person; nothing otherwise.
std::optional<long long> ownedPerson(AccountStore &accounts, const Request &request, const std::string &idField,
                                     const std::string &emailField = "email",
                                     const std::string &passwordField = "password");

} // namespace AccessCheck
