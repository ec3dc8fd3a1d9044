// The bar chart of one talent item for several people, on the layout asset Talent_Chart: the
// item's title and one Talent_Bar per person (in the person's own frame of `bar`), labelled
// with the person's birth name, its length the person's score against the scale (500 units
// at the scale). Made once for a comparison and drawn once per item.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class User;

class TalentCompatibilityChart : public Sprite
{
    Q_OBJECT
public:
    // One talent item as the comparison draws it: its title and one score per person.
    struct Codex
    {
        QString title;
        QList<double> perc;
    };

    // `n` is the scale (above 0), `u` the compared people in list order, at most five.
    TalentCompatibilityChart(double n, const QList<std::shared_ptr<User>> &u, DisplayObject *parent = nullptr);

    // Draws the item: its title and each person's bar (a missing score draws no bar).
    void LoadChart(const Codex &codex);

    static constexpr int kMaxPeople = 5;
    static constexpr double kLongestBar = 500;
    static constexpr double kRowGap = 30;
    static constexpr double kTitleGap = 10;

    double MAX = 1;
    QList<std::shared_ptr<User>> USERS;
    QList<QPointer<DisplayObject>> barArray;
};
