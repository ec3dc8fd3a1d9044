// Quits the application (the licence agreement's decline). The quit is carried out once the
// current event has been handled. Tests replace the handler and read back that a quit was asked.
#pragma once

#include <functional>

class AppQuit
{
public:
    AppQuit() = delete;

    static void quit();

    // Replaces what quit() does (leaving the event loop by default); empty restores it.
    static void setHandler(std::function<void()> handler);

    // How many times quit() has been called since the last reset.
    static int requests();
    static void resetRequests();
};
