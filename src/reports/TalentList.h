// Reads the service's talent list (one `item` per talent with `codex`, `title`, `group`; `rank`
// takes no part) into scored talent items, and sorts them into the eighteen talent groups.
#pragma once

#include "TalentItem.h"
#include "TalentScoring.h"

#include <QDomDocument>
#include <QList>

class TalentList
{
public:
    TalentList() = delete;

    static constexpr int kGroups = 18;

    // The items in reply order, each scored against `strengths`. An item whose group is not
    // 1 to 18 is left out, with a debug-log line.
    static QList<TalentItem> Read(const QDomDocument &reply, const TalentScoring::Strengths &strengths);
    // Eighteen lists, group 1 first, each with its items in the given order.
    static QList<QList<TalentItem>> Groups(const QList<TalentItem> &items);
};
