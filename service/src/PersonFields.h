// Reads a person's names from a form post the same way for every handler that takes them.
#pragma once

#include "Person.h"
#include "Request.h"

namespace PersonFields {

// Reads the six name fields (at birth and current), trimmed; false when one is missing from
// the request or too long.
bool readNames(const Request &r, Person &p);

} // namespace PersonFields
