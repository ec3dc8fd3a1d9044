// The heart's desire, expression and personality boxes of the profile's chart pictures, on the
// layout asset Chart_Print_Name_Numbers: each box shows its number, its chain cut to the last
// two stages, and takes the colour of the number's digit sum.
#pragma once

#include "Sprite.h"

class User;

class ChartPrintName_Numbers : public Sprite
{
    Q_OBJECT
public:
    // Fills the boxes from the current person (USER); with none they stay empty (logged).
    explicit ChartPrintName_Numbers(DisplayObject *parent = nullptr);
    explicit ChartPrintName_Numbers(const User &user, DisplayObject *parent = nullptr);

private:
    void Fill(const User &user);
};
