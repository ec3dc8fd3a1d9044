// Resident memory of a process and of the web engine's processes started under it, read from
// /proc: what the application and its engine hold together.
#pragma once

#include <QtGlobal>

namespace ResidentMemory {

// MB resident in process `pid` plus every QtWebEngineProcess below it (0 when it is gone).
double withWebEngineMb(qint64 pid);

} // namespace ResidentMemory
