// The seven steps of the ancestral influences reading, in order: the loading cover's title
// while the step's request is out, the reading reference sent, and the chapter of its section.
#pragma once

#include <QLatin1StringView>
#include <array>

namespace AncestralSteps {

struct Step
{
    QLatin1StringView title;
    int ref;
    int chapter;
};

inline constexpr std::array<Step, 7> kSteps{{
    {QLatin1StringView("Sources of Strength, Survival, and Stamina"), 39, 62},
    {QLatin1StringView("Motivational Drive"), 40, 63},
    {QLatin1StringView("Dealing with Difficulty"), 41, 64},
    {QLatin1StringView("A Passion"), 42, 65},
    {QLatin1StringView("Careers and Talents"), 43, 66},
    {QLatin1StringView("Weakness, Challenge, and Triumph"), 44, 67},
    {QLatin1StringView("Ancestral Influence Rating"), 45, 68},
}};

inline constexpr int TotalSteps = int(kSteps.size());
// The introduction's chapters, before the steps' sections.
inline constexpr int kFirstIntroChapter = 59;
inline constexpr int kIntroChapters = 3;

} // namespace AncestralSteps
