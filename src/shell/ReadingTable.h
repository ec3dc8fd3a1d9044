// The nineteen readings the main interface opens, by id: the entry that opens each one, its
// screen class, the call made right after the screen is added, whether the screen holds a web
// view to dispose of on close, and the page name its screen reports.
#pragma once

#include <QString>
#include <array>

enum class ReadingEntryCall { None, LoadProfile, LoadForecast, LoadDiamondData };

struct ReadingRow
{
    int id;
    const char *entry;
    const char *screen;
    ReadingEntryCall call;
    bool webView;
    const char *pageName; // empty: the screen reports no page view
};

namespace ReadingTable {

inline constexpr int kFirstId = 1;
inline constexpr int kLastId = 19;
// The diamond spirit report: its close moves the menu's highlight.
inline constexpr int kDiamondReport = 3;

inline constexpr std::array<ReadingRow, 19> kRows{{
    {1, "onShowProfile", "ProfileModule", ReadingEntryCall::LoadProfile, true, "Personality Profile"},
    {2, "onShowYearlyForecast", "YearlyForecastModule", ReadingEntryCall::LoadForecast, true, "Yearly Forecast"},
    {3, "onShowDiamondChart", "DiamondModule", ReadingEntryCall::LoadDiamondData, true, "Diamond Report"},
    {4, "onShowRelationshipReport", "RelationshipReportModule", ReadingEntryCall::None, true, "Relationship Report"},
    {5, "onShowRelationshipForecast", "RelationshipForecastModule", ReadingEntryCall::None, true, "Relationship Report"},
    {6, "onShowTalentsModule", "TalentsModule", ReadingEntryCall::None, true, "Talents"},
    {7, "onShowTalentsCompatibilityModule", "TalentCompatibilityModule", ReadingEntryCall::None, true, "Traits and Talents Compatibility"},
    {8, "onShowAncestralInfluences", "AncestralInfluencesModule", ReadingEntryCall::None, true, "Ancestral Influences"},
    {9, "onShowObjectNameAnalyzer", "ObjectNameAnalyzerModule", ReadingEntryCall::None, true, "Object Name Analyzer"},
    {10, "onShowInnerReflection", "InnerReflectionModule", ReadingEntryCall::None, true, "Inner Reflection Reading"},
    {11, "onShowChartCalculator", "ChartCalculatorModule", ReadingEntryCall::None, true, "Chart Calculator"},
    {12, "onShowColorChart", "ColorChartModule", ReadingEntryCall::None, false, ""},
    {13, "onShowProportionalChart", "ProportionalChartModule", ReadingEntryCall::None, false, "Proportional Chart"},
    {14, "onShowRelationshipMonthlyForecast", "RelationshipMonthlyForecastModule", ReadingEntryCall::None, true, "Relationship Report"},
    {15, "onShowAddressAnalyzer", "AddressAnalyzerModule", ReadingEntryCall::None, false, "Address Analyzer"},
    {16, "onShowPhoneAnalyzer", "PhoneAnalyzerModule", ReadingEntryCall::None, false, "Phone Analyzer"},
    {17, "onShowLuckyNumbers", "LuckyNumberModule", ReadingEntryCall::None, false, "Lucky Numbers"},
    {18, "onShowLostObject", "LostObjectModule", ReadingEntryCall::None, true, "Lost Object Finder"},
    {19, "onShowNameAnalyzer", "NameAnalyzerModule", ReadingEntryCall::None, true, "Name Analyzer"},
}};

// The row of `id`, or null for an id outside 1-19.
inline constexpr const ReadingRow *row(int id)
{
    return id >= kFirstId && id <= kLastId ? &kRows[id - kFirstId] : nullptr;
}

} // namespace ReadingTable
