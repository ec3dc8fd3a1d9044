#include "MainInterfaceScreens.h"

#include "AboutInterface.h"
#include "AccountInterface.h"
#include "AddressAnalyzerModule.h"
#include "AncestralInfluencesModule.h"
#include "BlogModule.h"
#include "ChartCalculatorModule.h"
#include "ColorChartModule.h"
#include "DailyInterface.h"
#include "DiamondModule.h"
#include "GlobalVarContainer.h"
#include "InnerReflectionModule.h"
#include "LostObjectModule.h"
#include "LuckyNumberModule.h"
#include "NameAnalyzerModule.h"
#include "ObjectNameAnalyzerModule.h"
#include "PageModule.h"
#include "PhoneAnalyzerModule.h"
#include "ProfileModule.h"
#include "ProportionalChartModule.h"
#include "ReadingsInterface.h"
#include "RelationshipForecastModule.h"
#include "RelationshipMonthlyForecastModule.h"
#include "RelationshipReportModule.h"
#include "ResourceModule.h"
#include "TalentCompatibilityModule.h"
#include "TalentsModule.h"
#include "YearlyForecastModule.h"

#include <QHash>
#include <array>

namespace {

struct Replacements
{
    std::array<MainInterfaceScreens::Maker, 5> kinds;
    MainInterfaceScreens::PageMaker page;
    QHash<int, MainInterfaceScreens::Maker> readings;
};

Replacements &replacements()
{
    static Replacements r;
    return r;
}

} // namespace

// The built-in makers. A screen is plugged in by returning it here, for example
//     case Kind::HomeTab: return ScreenHandle::of(new DailyInterface, &DailyInterface::SetupInterface);
// and a reading screen by its id in builtInReading:
//     case 1: return ScreenHandle::reading(new ProfileModule, 1);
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
    return {};
}

ScreenHandle MainInterfaceScreens::builtInPage(int page)
{
    return ScreenHandle::of(new PageModule(page));
}

ScreenHandle MainInterfaceScreens::builtInReading(int id)
{
    switch (id) {
    case 1:
        return ScreenHandle::reading(new ProfileModule, 1);
    case 3:
        return ScreenHandle::reading(new DiamondModule, 3);
    case 11:
        return ScreenHandle::reading(new ChartCalculatorModule, 11);
    case 2:
        return ScreenHandle::reading(new YearlyForecastModule, 2);
    case 17:
        return ScreenHandle::reading(new LuckyNumberModule, 17);
    case 18:
        return ScreenHandle::reading(new LostObjectModule, 18);
    case 6:
        return ScreenHandle::reading(new TalentsModule, 6);
    case 10:
        return ScreenHandle::reading(new InnerReflectionModule, 10);
    case 13:
        return ScreenHandle::reading(new ProportionalChartModule, 13);
    case 7:
        return ScreenHandle::reading(new TalentCompatibilityModule, 7);
    case 19:
        return ScreenHandle::reading(new NameAnalyzerModule, 19);
    case 9:
        return ScreenHandle::reading(new ObjectNameAnalyzerModule, 9);
    case 8:
        return ScreenHandle::reading(new AncestralInfluencesModule, 8);
    case 15:
        return ScreenHandle::reading(new AddressAnalyzerModule, 15);
    case 16:
        return ScreenHandle::reading(new PhoneAnalyzerModule, 16);
    case 12:
        return ScreenHandle::reading(new ColorChartModule, 12);
    case 4:
        return ScreenHandle::reading(new RelationshipReportModule, 4);
    case 5:
        return ScreenHandle::reading(new RelationshipForecastModule, 5);
    case 14:
        return ScreenHandle::reading(new RelationshipMonthlyForecastModule, 14);
    default:
        break;
    }
    return {};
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

ScreenHandle MainInterfaceScreens::createReading(int id)
{
    const auto it = replacements().readings.constFind(id);
    return it != replacements().readings.constEnd() && *it ? (*it)() : builtInReading(id);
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
    if (maker)
        replacements().readings.insert(id, std::move(maker));
    else
        replacements().readings.remove(id);
}

void MainInterfaceScreens::reset()
{
    replacements() = Replacements();
}
