// A person record as the web service sends it: the keys id, user_name, gender (0 male,
// 1 female), last_login (a QDate, invalid when there was none), first_name, middle_name,
// last_name (name at birth), cfirst_name, cmiddle_name, clast_name (current name) and dob
// (month/day/year text). Records are shared, not copied: editing a person's names writes into
// the record in place, so lists hold PersonRecordPtr.
#pragma once

#include <QVariantMap>
#include <memory>

using PersonRecord = QVariantMap;
using PersonRecordPtr = std::shared_ptr<PersonRecord>;
