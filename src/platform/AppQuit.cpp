/*
 * Counts each quit request, then either runs the installed handler in its place or posts an exit
 * with code 0 to the event loop. The handler and the count share one function-local state, created
 * on first use. Without an application object only the count and the log line remain.
 */
#include "AppQuit.h"

#include "DebugLog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

struct State
{
    std::function<void()> handler;
    int requests = 0;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void AppQuit::quit()
{
    State &s = state();
    ++s.requests;
    DebugLog::write(QStringLiteral("Quitting the application"));
    if (s.handler) {
        s.handler();
        return;
    }
    // Leave the loop after the handler that asked for it has returned.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, [] { QCoreApplication::exit(0); });
}

void AppQuit::setHandler(std::function<void()> handler)
{
    state().handler = std::move(handler);
}

int AppQuit::requests()
{
    return state().requests;
}

void AppQuit::resetRequests()
{
    state().requests = 0;
}
