// The month picker of the entry forms: twelve month buttons (btn_0 = January … btn_11 =
// December) and a close button for the owner, on the layout asset EasyMonth_Selector. Every
// press of a month button stores its index in SELECTED and raises ITEM_SELECTED.
#pragma once

#include "Sprite.h"

#include <QStringList>
#include <limits>

class EasyMonthSelector : public Sprite
{
    Q_OBJECT
public:
    explicit EasyMonthSelector(DisplayObject *parent = nullptr);

    // The index 0-11 of the month last pressed; not a number until the first press.
    double SELECTED = std::numeric_limits<double>::quiet_NaN();

    static constexpr int kMonths = 12;
    // The month names of the buttons, January first (the entry forms show them too).
    static const QStringList &MonthNames();

    // Opens the picker as the entry forms show it: `white` (the owner's white cover, a sibling
    // of the picker) spans the stage at 70 % opacity, the picker is 60 % of the stage width
    // (smaller on a window too short for that) at the stage's centre, both on top.
    void OpenOver(DisplayObject *white);
    // Hides the picker and the cover.
    void CloseWith(DisplayObject *white);

private:
    void onMonthPress(Event &event);
};
