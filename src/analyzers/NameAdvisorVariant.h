// The fixed values that set the name advisor for people apart from the one for businesses:
// one screen class reads them, so the two differ only where this table says.
#pragma once

#include <QLatin1StringView>

struct NameAdvisorVariant
{
    int readingId;
    QLatin1StringView headerTitle;
    int entryFrame;           // frame of the entry panel: 2 carries the gender buttons
    int reportType;           // stored with a new name and picked from the history
    bool hasGender;           // history rows are name and gender pairs; the script follows it
    int chapter;              // position of the chapter introduction
    QLatin1StringView lead;   // document text before the chapter title
    QLatin1StringView pageView;
    bool newMessageStopsFade; // a new status message stops a fade still running
    bool cancelEmptiesField;  // Cancel, then "Get New Report", starts from an empty field

    static const NameAdvisorVariant &People();
    static const NameAdvisorVariant &Business();
};
