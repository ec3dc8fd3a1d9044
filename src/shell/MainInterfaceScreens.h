// Where the screens of the main interface are plugged in: the home tab, the blog, the readings
// list, the about page, account settings, the information pages and the nineteen reading
// screens. Each kind has one built-in maker in MainInterfaceScreens.cpp; a kind whose screen is
// not built yet gives an empty handle, and the main interface then logs that and opens nothing.
// A maker can be replaced at run time (stand-ins in tests, a build that leaves a screen out).
#pragma once

#include "ScreenHandle.h"

#include <functional>

class MainInterfaceScreens
{
public:
    MainInterfaceScreens() = delete;

    enum class Kind { HomeTab, Blog, Readings, About, Accounts };
    using Maker = std::function<ScreenHandle()>;
    using PageMaker = std::function<ScreenHandle(int page)>;
    using ReadingMaker = std::function<ScreenHandle(int id)>;

    static ScreenHandle create(Kind kind);
    static ScreenHandle createPage(int page);
    static ScreenHandle createReading(int id);
    static ScreenHandle createResourcePage();

    // The class name of a kind, for log lines ("DailyInterface", "BlogModule", ...).
    static const char *className(Kind kind);

    // Replacements; an empty function puts the built-in maker back.
    static void setMaker(Kind kind, Maker maker);
    static void setPageMaker(PageMaker maker);
    static void setReadingMaker(int id, Maker maker);
    // Every built-in maker back.
    static void reset();

private:
    static ScreenHandle builtIn(Kind kind);
    static ScreenHandle builtInPage(int page);
    static ScreenHandle builtInReading(int id);
};
