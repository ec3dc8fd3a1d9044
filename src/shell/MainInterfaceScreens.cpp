/*
 * Hands out the main interface's screens, choosing the source anew at each call. Two
 * function-local statics hold the state: the replacements set one by one, and the factory the
 * application gives. A create call for a kind, a page or a reading tries the replacement first,
 * then falls back to the built-in maker or, for readings, to the factory. What comes back is a
 * ScreenHandle, empty when nothing can build the screen, so callers must be ready for that.
 */
#include "MainInterfaceScreens.h"

#include "AboutInterface.h"
#include "AccountInterface.h"
#include "BlogModule.h"
#include "DailyInterface.h"
#include "GlobalVarContainer.h"
#include "PageModule.h"
#include "ReadingsInterface.h"
#include "ResourceModule.h"

#include <QHash>
#include <array>

namespace {

struct Replacements
{
    // Indexed by the value of Kind, unchecked: a new enumerator needs a larger array here as well
    // as its cases in builtIn and className.
    std::array<MainInterfaceScreens::Maker, 5> kinds;
    MainInterfaceScreens::PageMaker page;
    QHash<int, MainInterfaceScreens::Maker> readings;
};

// A static inside the function exists from the first call on, so a setter may run even while other
// statics are still being initialised.
Replacements &replacements()
{
    static Replacements r;
    return r;
}

MainInterfaceScreens::Factory &factory()
{
    static MainInterfaceScreens::Factory f;
    return f;
}

} // namespace

// The built-in makers of the shell's own screens, for example
//     case Kind::HomeTab: return ScreenHandle::of(new DailyInterface, &DailyInterface::SetupInterface);
ScreenHandle MainInterfaceScreens::builtIn(Kind kind)
{
    switch (kind) {
    case Kind::HomeTab:
        return ScreenHandle::of(new DailyInterface, &DailyInterface::SetupInterface);
    case Kind::Blog:
        return ScreenHandle::of(new BlogModule(GlobalVarContainer::INTERFACE_HEIGHT), &BlogModule::init);
    case Kind::Readings:
        return ScreenHandle::of(new ReadingsInterface);
    case Kind::About:
        return ScreenHandle::of(new AboutInterface);
    case Kind::Accounts:
        return ScreenHandle::of(new AccountInterface);
    }
    // Reached only by a value that is no enumerator of Kind.
    return {};
}

ScreenHandle MainInterfaceScreens::builtInPage(int page)
{
    return ScreenHandle::of(new PageModule(page));
}

ScreenHandle MainInterfaceScreens::createResourcePage()
{
    return ScreenHandle::of(new ResourceModule);
}

ScreenHandle MainInterfaceScreens::create(Kind kind)
{
    const Maker &m = replacements().kinds[static_cast<size_t>(kind)];
    return m ? m() : builtIn(kind);
}

ScreenHandle MainInterfaceScreens::createPage(int page)
{
    const PageMaker &m = replacements().page;
    return m ? m(page) : builtInPage(page);
}

// With a replacement set for 12 only, 12 runs that maker and 13 goes to the factory. The id's
// range is not checked here.
ScreenHandle MainInterfaceScreens::createReading(int id)
{
    const auto it = replacements().readings.constFind(id);
    if (it != replacements().readings.constEnd() && *it)
        return (*it)();
    return factory().reading ? factory().reading(id) : ScreenHandle();
}

// Has no replacement slot, so setMaker and reset do not affect it.
ScreenHandle MainInterfaceScreens::createDailyForecast(qreal height, DisplayObject *parent)
{
    return factory().dailyForecast ? factory().dailyForecast(height, parent) : ScreenHandle();
}

void MainInterfaceScreens::setFactory(Factory f)
{
    factory() = std::move(f);
}

const char *MainInterfaceScreens::className(Kind kind)
{
    switch (kind) {
    case Kind::HomeTab: return "DailyInterface";
    case Kind::Blog: return "BlogModule";
    case Kind::Readings: return "ReadingsInterface";
    case Kind::About: return "AboutInterface";
    case Kind::Accounts: return "AccountInterface";
    }
    return "";
}

void MainInterfaceScreens::setMaker(Kind kind, Maker maker)
{
    replacements().kinds[static_cast<size_t>(kind)] = std::move(maker);
}

void MainInterfaceScreens::setPageMaker(PageMaker maker)
{
    replacements().page = std::move(maker);
}

void MainInterfaceScreens::setReadingMaker(int id, Maker maker)
{
    // Removing the entry, rather than storing an empty function, keeps the table to ids that are
    // really replaced.
    if (maker)
        replacements().readings.insert(id, std::move(maker));
    else
        replacements().readings.remove(id);
}

void MainInterfaceScreens::reset()
{
    replacements() = Replacements();
}
