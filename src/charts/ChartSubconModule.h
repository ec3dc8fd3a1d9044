// The colour chart's subconscious self on the layout asset Chart_SubCon_Module: the
// subconscious-self number, and the capstone, keystone and cornerstone of the birth first name,
// each on its number's colour.
#pragma once

#include "Sprite.h"

class User;

class ChartSubconModule : public Sprite
{
    Q_OBJECT
public:
    // Fills the panel from the current person (USER); with none it stays empty (logged).
    explicit ChartSubconModule(DisplayObject *parent = nullptr);
    explicit ChartSubconModule(const User &user, DisplayObject *parent = nullptr);

    // The keystone: the letter values of `first` summed and reduced to one digit, no master kept;
    // NaN for a name without letters.
    static double Keystone(const QString &first);

private:
    ChartSubconModule(const User *user, DisplayObject *parent);
    void Fill(const User &user);
    void Show(const QString &field, const QString &back, double value);
};
