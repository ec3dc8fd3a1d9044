/*
 * Fills a factory with two callables: one turns a table id into a screen, the other makes the
 * daily forecast, so code that calls them need not name a module class. No screen exists until one
 * of them is called, and each screen made is a new object wrapped in a ScreenHandle. Readings are
 * created without a parent argument, while the forecast gets its height and parent from the
 * caller.
 */
#include "ReadingScreens.h"

#include "AddressAnalyzerModule.h"
#include "AncestralInfluencesModule.h"
#include "ChartCalculatorModule.h"
#include "ColorChartModule.h"
#include "DailyForecastModule.h"
#include "DiamondModule.h"
#include "InnerReflectionModule.h"
#include "LostObjectModule.h"
#include "LuckyNumberModule.h"
#include "NameAnalyzerModule.h"
#include "ObjectNameAnalyzerModule.h"
#include "PhoneAnalyzerModule.h"
#include "ProfileModule.h"
#include "ProportionalChartModule.h"
#include "RelationshipForecastModule.h"
#include "RelationshipMonthlyForecastModule.h"
#include "RelationshipReportModule.h"
#include "TalentCompatibilityModule.h"
#include "TalentsModule.h"
#include "YearlyForecastModule.h"

MainInterfaceScreens::Factory ReadingScreens::factory()
{
    MainInterfaceScreens::Factory f;
    f.reading = &ReadingScreens::reading;
    // The forecast has no id in the switch below, so its entry call is named here. The lambda
    // captures nothing and can be kept after this function returns.
    f.dailyForecast = [](qreal height, DisplayObject *parent) {
        return ScreenHandle::of(new DailyForecastModule(height, parent), &DailyForecastModule::GetDailyForecast);
    };
    return f;
}

// Each id stands twice, as the case label and as the handle's argument, and the two must agree: 11
// makes a ChartCalculatorModule and passes 11 on. The order of the cases has no effect.
ScreenHandle ReadingScreens::reading(int id)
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
    // An id such as 0 or 20 ends here with no screen allocated, so callers must allow for the
    // empty handle.
    return {};
}
