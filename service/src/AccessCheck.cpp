/*
 * Confirms that a request may act on a person: its credentials must sign in to an account, and
 * that account must own the person named by the id.
 */
#include "AccessCheck.h"

#include "AccountStore.h"
#include "Fields.h"

namespace AccessCheck {

std::optional<OwnedPerson> ownedPerson(AccountStore &accounts, const Request &request, const std::string &idField,
                                     const std::string &emailField, const std::string &passwordField)
{
    const auto personId = Fields::integer(request.field(idField));
    if (!personId || *personId <= 0)
        return std::nullopt;
    const std::string email = Fields::trimmed(request.field(emailField));
    const std::string &password = request.field(passwordField);
    if (!Fields::isEmail(email) || password.empty() || password.size() > Fields::kMaxPassword)
        return std::nullopt;
    // The checks above need only the request, so malformed input costs no sign-in; authenticate
    // may throw TooManyAttempts, which passes through to the caller.
    const auto accountId = accounts.authenticate(email, password, request.peer);
    if (!accountId || !accounts.ownsPerson(*accountId, *personId))
        return std::nullopt;
    return OwnedPerson{*personId, *accountId};
}

} // namespace AccessCheck
