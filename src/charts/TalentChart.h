// The bar chart of one talent group of one person, on the layout asset Talent_Chart: the
// group's title and one Talent_Bar per item, its length the item's score against the scale
// (the report's highest score draws 280 units). Drawn once per group and saved as a picture.
#pragma once

#include "Sprite.h"
#include "TalentItem.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TalentChart : public Sprite
{
    Q_OBJECT
public:
    // `n` is the scale, the highest score of the report (above 0).
    explicit TalentChart(double n, DisplayObject *parent = nullptr);

    // Draws the items of one group, replacing the previous drawing. The title is that of the
    // first item's group; with no items, the chart shows the title of `group` alone.
    void LoadChart(const QList<TalentItem> &a, int group = 0);
    // Removes every bar of the last drawing.
    void ClearChart();

    // The group titles, group 1 first.
    static const QStringList &groupsArray();
    static QString GroupTitle(int group);

    static constexpr double kLongestBar = 280;
    static constexpr double kRowGap = 30;
    static constexpr double kTitleGap = 10;

    double MAX = 1;
    QList<QPointer<DisplayObject>> barArray;
};
