// The personal-year wheel on the layout asset Pie_Wheel: one calendar year of the person, its
// personal year in the centre, the twelve personal months around it, and on the birth-month
// line the essence before and after that year's birthday, the outer ring on the latter's colour.
#pragma once

#include "Sprite.h"

class User;

class PieChart : public Sprite
{
    Q_OBJECT
public:
    // Shows nothing of the person until LoadWheel. Its origin is the wheel's centre.
    explicit PieChart(DisplayObject *parent = nullptr);

    // Fills the wheel for calendar year `y` with its personal year `n` (1-9, given by the
    // caller) for the current person (USER); with none only the centre and months are shown.
    void LoadWheel(double y, double n);
    void LoadWheel(const User &user, double y, double n);

private:
    void FillCentreAndMonths(double y, double n);
};
