// What every chart panel does before it fills itself: builds its layout asset, takes the asset's
// name, and finds the person to show (the current one, or none, which it logs).
#pragma once

#include <QString>

class Sprite;
class User;

class ChartPanel
{
public:
    ChartPanel() = delete;

    // Builds the layout asset `asset` on `panel` and names the panel after it.
    static void Build(Sprite *panel, const QString &asset);

    // The current person (USER of GlobalVarContainer); null, logged with `what`, when there is none.
    static const User *CurrentUser(const QString &what);
};
