// Builds each layout symbol once and draws it into an image that is dropped, one symbol per turn
// of the event loop, so that input and the screens' own work run between the steps. Afterwards
// every symbol's file has been read (the layout assets keep what they read), and the glyphs of
// the symbols' fonts at their sizes have been drawn: a reading that builds and draws its
// pictures from these symbols for the first time in the run no longer pays for that. Started by
// the web engine's warm-up once its view has loaded; nothing else is changed.
#pragma once

class LayoutWarmup
{
public:
    LayoutWarmup() = delete;

    // Starts the steps (once per run; a second call changes nothing).
    static void start();
    // True once the last symbol has been drawn.
    static bool isDone();
};
