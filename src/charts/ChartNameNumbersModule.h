// The colour chart's name-numbers panel on the layout asset ColorChart_NameNumbers_Module: heart's
// desire, maturity, expression, personality and balance, each chain cut to its first and last stage.
#pragma once

#include "Sprite.h"

class User;

class ChartNameNumbersModule : public Sprite
{
    Q_OBJECT
public:
    // Fills the boxes from the current person (USER); with none they stay empty (logged).
    explicit ChartNameNumbersModule(DisplayObject *parent = nullptr);
    explicit ChartNameNumbersModule(const User &user, DisplayObject *parent = nullptr);

private:
    ChartNameNumbersModule(const User *user, DisplayObject *parent);
    void Fill(const User &user);
};
