// The one place that knows every reading screen: the factory the shell is given, which makes the
// nineteen reading screens by their id in the reading table and the home tab's daily forecast.
#pragma once

#include "MainInterfaceScreens.h"

class ReadingScreens
{
public:
    ReadingScreens() = delete;

    static MainInterfaceScreens::Factory factory();
    // The reading screen of `id` (1-19) with its entry call; an empty handle for another id.
    static ScreenHandle reading(int id);
};
