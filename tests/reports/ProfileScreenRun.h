// The profile screen suites' run: the shared report-screen run on the personality profile.
#pragma once

#include "ProfileModule.h"
#include "ReadingScreenRun.h"

struct ProfileScreenTraits
{
    using Module = ProfileModule;
    static void load(ProfileModule &screen) { screen.LoadProfile(); }
    static QString symbol() { return QStringLiteral("Profile_Module"); }
    static QString cachedName() { return CachedDocument::ProfileName(); }
};

using ProfileScreenRun = ReadingScreenRun<ProfileScreenTraits>;

#define PROFILE_SCREEN_TEST_MAIN(TestClass) READING_SCREEN_TEST_MAIN(TestClass)
