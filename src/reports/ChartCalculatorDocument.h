// The chart calculator's document: every number of one person in one HTML table (names, core
// numbers, planes, challenges, pinnacles and periods with their ages, transits and essence, the
// personal year and months of this year and the next two, the transits and essence of the next
// two ages). Pure: built from a User, the calendar year and the screen size, as one string.
#pragma once

#include <QString>

class User;

class ChartCalculatorDocument
{
public:
    ChartCalculatorDocument() = delete;

    static constexpr const char *kShade = "#d4d3d3";

    // The whole document for `user` in calendar year `year`; 56px text on a large screen,
    // 36px otherwise.
    static QString Build(const User &user, int year, bool largeScreen);

    // F, the last age of the first pinnacle and period: 36 less one digit sum of the life path.
    static int FirstCycleEnd(const User &user);
    // The personal year of the calendar year `year` shown in the year blocks: for this year the
    // stored PERSONAL_YEAR_VALUE when it holds one (1-9), otherwise the rule's; NaN when the
    // birth date gives none.
    static double PersonalYear(const User &user, int year, bool thisYear);
};
