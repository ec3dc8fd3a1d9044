// The colour chart's minor name numbers on the layout asset ColorChart_MinorNameNumbers_Module:
// minor heart's desire, expression and personality, each chain cut to its last two stages.
#pragma once

#include "Sprite.h"

class User;

class ChartMinorNameNumbersModule : public Sprite
{
    Q_OBJECT
public:
    // Fills the boxes from the current person (USER); with none they stay empty (logged).
    explicit ChartMinorNameNumbersModule(DisplayObject *parent = nullptr);
    explicit ChartMinorNameNumbersModule(const User &user, DisplayObject *parent = nullptr);

private:
    ChartMinorNameNumbersModule(const User *user, DisplayObject *parent);
    void Fill(const User &user);
};
