// The colour chart's star on the layout asset Chart_Star_Module: the four pinnacles above the
// birth month, day and year, and the four challenges below them, each on its number's colour.
#pragma once

#include "Sprite.h"

class User;

class ChartStarModule : public Sprite
{
    Q_OBJECT
public:
    // Fills the star from the current person (USER); with none it stays empty (logged).
    explicit ChartStarModule(DisplayObject *parent = nullptr);
    explicit ChartStarModule(const User &user, DisplayObject *parent = nullptr);

private:
    ChartStarModule(const User *user, DisplayObject *parent);
    void Fill(const User &user);
    // Shows `text` in `field` and tints `back` with the colour of `colourOf`.
    void Show(const QString &field, const QString &back, const QString &text, double colourOf);
};
