// Resident memory of a process and of the web engine's processes started under it, read from
// /proc: what the application and its engine hold together.
//
// Two figures, printed side by side:
//  - held: every page frame resident in any of the processes, counted once however many of
//    them map it (a library page shared by the application, the renderer and the zygote is one
//    page of memory). This is the memory the processes hold together, and the figure the goals
//    are read against. It reads the page frames from /proc/PID/pagemap, which needs root (or
//    CAP_SYS_ADMIN); without it the figure is -1.
//  - summed RSS: each process's resident set added up, so a shared page counts once per process
//    that maps it: an upper bound, what a task manager's column adds up to.
// The proportional share (Pss) is not used: it divides a page shared with processes outside the
// application (another instance, any program loading the same libraries) among all of them, so
// it falls as the machine gets busier and says less the more else runs.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace ResidentMemory {

struct Process
{
    qint64 pid = 0;
    QString kind; // "application", or the engine process's type: "renderer", "zygote", "gpu-process", "utility:network"...
    double rssMb = 0;
};

struct Reading
{
    QList<Process> processes; // the application first
    double heldMb = -1;       // page frames of all of them, each counted once (-1: frames not readable)
    double summedRssMb = 0;   // their resident sets added up
};

// Process `pid` and every QtWebEngineProcess below it (no processes when it is gone).
Reading read(qint64 pid);

// One line naming each process and its resident set: "application 180, renderer 90, ...".
QString describe(const Reading &reading);

// A reading's memory before it opened, with it open, and after it closed.
struct Marks
{
    Reading before, open, closed;
};

// The timed runs' memory figures: "memory open <held> MB, closed <held> MB (...)" naming what
// is counted, then the summed resident sets and the processes at each mark on lines below.
QStringList figureLines(const Marks &marks);
// The memory goals against the pages held: at most 300 MB open, back within 20 MB of the level
// before opening once closed. Printed, never checked.
QString goals(const Marks &marks);

} // namespace ResidentMemory
