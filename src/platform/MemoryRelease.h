// Hands back the memory that a closed reading leaves behind.
//  - The application's heap: a reading draws its pictures on worker threads and builds its
//    document on the interface thread; the allocator keeps the freed blocks of every thread's
//    arena for reuse, some 10 MB after a talent compatibility reading. They are returned to the
//    system (glibc's malloc_trim; on other C libraries nothing is done).
//  - The web engine's renderer: all pages share one renderer process, which keeps what the
//    closed documents brought (decoded pictures, caches, a grown heap; some 15 MB after a talent
//    compatibility reading) for as long as the warm hidden page keeps the process alive. When
//    that passes 6 MB of the renderer's own memory, the hidden page is made anew in a fresh
//    renderer (see WebEngineWarmup::renew) while the user is back at the readings list.
#pragma once

namespace MemoryRelease {

// Called by the main interface once a reading has closed (its web view disposed of and the
// screen taken off the root): once control is back in the event loop, the deletions posted
// before this call have run and no disposed web view waits for its deletion any more, returns
// the free heap pages and, when no web view is left and the renderer has grown past the mark,
// renews the warm page. Calls made before that release once.
void afterReadingClosed();

// Called by a web view as it is deleted: a release waiting for disposed views runs after the
// last of them.
void viewDeleted();

// Whether a release has been asked for and has not yet run, or the warm page it renewed has
// not yet loaded (some 25-75 ms for a new renderer; a reading opened meanwhile waits for it).
bool isPending();

} // namespace MemoryRelease
