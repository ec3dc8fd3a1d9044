// One talent item of the service's talent list (a trait or an occupation) as the talent
// readings score it and the talent charts draw it.
#pragma once

#include <QList>
#include <QString>

struct TalentItem
{
    QString title;
    int group = 0;           // its talent group, 1 to 18
    QString codex;           // the item's numbers as text; its length is the digit count
    QList<int> numberArray;  // the characters of codex as numbers 1 to 9; 0 for any other
    double value = 0;        // the item value
    double perc = 0;         // the item score
};
