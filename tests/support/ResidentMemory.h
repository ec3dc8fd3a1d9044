// Resident memory of a process and of the web engine's processes started under it, read from
// /proc: what the application and its engine hold together.
#pragma once

#include <QtGlobal>

namespace ResidentMemory {

// MB resident in process `pid` plus every QtWebEngineProcess below it (0 when it is gone).
// Pages shared between the processes (the engine's libraries) count once per process.
double withWebEngineMb(qint64 pid);
// The same processes' proportional share (a page shared by n processes counts 1/n in each):
// their memory together, shared pages counted once.
double withWebEngineProportionalMb(qint64 pid);

} // namespace ResidentMemory
