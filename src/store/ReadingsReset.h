// The reset of the saved readings that account settings and person editing start: the purge of
// every cached report document, with a completion call, and the run's record of a current
// person whose names were changed, whose reports must then not be kept under a cached name
// until the person is built again (a document with the old names never outlives the edit).
#pragma once

#include "PersonRecord.h"

#include <QObject>
#include <functional>

namespace ReadingsReset {

// Starts the purge; `done` runs once when its moves are over, unless `context` is gone by then.
void Start(QObject *context, std::function<void()> done = {});

// Names of `record` were saved: when it is the current person (USER), that very User's reports
// are shown from memory only from now on.
void NamesChanged(const PersonRecord &record);

// Whether a report built now for USER may be written under its cached name: false while USER
// is the person built before its names were changed in this run. A new build of the person
// (User::Create) caches again.
bool MayCacheCurrentPerson();

} // namespace ReadingsReset
