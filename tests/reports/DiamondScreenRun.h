// The diamond report's and the chart calculator's runs: the shared report-screen run on each.
#pragma once

#include "ChartCalculatorModule.h"
#include "DiamondModule.h"
#include "ReadingScreenRun.h"

struct DiamondScreenTraits
{
    using Module = DiamondModule;
    static void load(DiamondModule &screen) { screen.LoadDiamondData(); }
    static QString symbol() { return QStringLiteral("Diamond_Module"); }
    static QString cachedName() { return CachedDocument::DiamondName(); }
};

struct CalculatorScreenTraits
{
    using Module = ChartCalculatorModule;
    static void load(ChartCalculatorModule &) {} // the constructor does all the work
    static QString symbol() { return QStringLiteral("Profile_Module"); }
    static QString cachedName() { return QString(); }
};

using DiamondScreenRun = ReadingScreenRun<DiamondScreenTraits>;
using CalculatorScreenRun = ReadingScreenRun<CalculatorScreenTraits>;
