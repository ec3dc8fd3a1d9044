#include "PersonFields.h"

#include "Fields.h"

bool PersonFields::readNames(const Request &r, Person &p)
{
    // The application always sends all six name fields (empty ones too); a request without
    // them is malformed, and must not blank a person's names.
    for (const char *name : {"first_name", "middle_name", "last_name", "cfirst_name", "cmiddle_name", "clast_name"}) {
        if (!r.has(name))
            return false;
    }
    p.firstName = Fields::trimmed(r.field("first_name"));
    p.middleName = Fields::trimmed(r.field("middle_name"));
    p.lastName = Fields::trimmed(r.field("last_name"));
    p.cfirstName = Fields::trimmed(r.field("cfirst_name"));
    p.cmiddleName = Fields::trimmed(r.field("cmiddle_name"));
    p.clastName = Fields::trimmed(r.field("clast_name"));
    for (const std::string *s : {&p.firstName, &p.middleName, &p.lastName, &p.cfirstName, &p.cmiddleName, &p.clastName}) {
        if (s->size() > Fields::kMaxName)
            return false;
    }
    return true;
}
