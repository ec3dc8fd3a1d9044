// The ten rows of the header's main menu, in order, with what choosing each one does.
#pragma once

#include <array>

namespace HeaderMenu {

enum class Action {
    ShowDaily,
    ShowBlog,
    ShowReadings,
    OpenResources,
    ShowAboutPage,
    ShowAccounts,
    OpenHelp,
    SwitchUsers,
    OpenSampleReports,
    Logout,
};

struct Row
{
    const char *title;
    Action action;
    // The row stands for a tab or page that stays shown (its highlight stays after the choice).
    bool showsTab;
};

inline constexpr std::array<Row, 10> kRows{{
    {"Daily Forecast", Action::ShowDaily, true},
    {"Blog", Action::ShowBlog, true},
    {"Reports & Charts", Action::ShowReadings, true},
    {"Resources", Action::OpenResources, false},
    {"About", Action::ShowAboutPage, true},
    {"Account", Action::ShowAccounts, true},
    {"Help", Action::OpenHelp, false},
    {"Switch/Add User", Action::SwitchUsers, false},
    {"View Sample Reports", Action::OpenSampleReports, false},
    {"Log Out", Action::Logout, false},
}};

inline constexpr int kDailyForecast = 0;

} // namespace HeaderMenu
