// Where the screens of the main interface are plugged in: the home tab, the blog, the readings
// list, the about page, account settings, the information pages and the nineteen reading
// screens. The shell's own screens have one built-in maker each in MainInterfaceScreens.cpp; the
// reading screens and the home tab's daily forecast come from the factory the application gives
// (setFactory), as the shell knows no reading. A kind whose screen is not there gives an empty
// handle, and the main interface then logs that and opens nothing. A maker can be replaced at
// run time (stand-ins in tests, a build that leaves a screen out).
#pragma once

#include "ScreenHandle.h"

#include <QtGlobal>
#include <functional>

class MainInterfaceScreens
{
public:
    MainInterfaceScreens() = delete;

    enum class Kind { HomeTab, Blog, Readings, About, Accounts };
    using Maker = std::function<ScreenHandle()>;
    using PageMaker = std::function<ScreenHandle(int page)>;
    using ReadingMaker = std::function<ScreenHandle(int id)>;
    // The daily forecast of the home tab, `height` high, on `parent`; its start loads it.
    using ForecastMaker = std::function<ScreenHandle(qreal height, DisplayObject *parent)>;

    // What the application hands the shell: the reading screens by id and the daily forecast.
    struct Factory
    {
        ReadingMaker reading;
        ForecastMaker dailyForecast;
    };
    // The factory stays through reset(); an empty one leaves readings and the forecast unbuilt.
    static void setFactory(Factory factory);

    static ScreenHandle create(Kind kind);
    static ScreenHandle createPage(int page);
    static ScreenHandle createReading(int id);
    static ScreenHandle createResourcePage();
    static ScreenHandle createDailyForecast(qreal height, DisplayObject *parent);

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
};
