// The colour chart's planes of expression on the layout asset ExpressionPlanes_Module: the
// letters of the birth name sorted into the physical, mental, emotional and intuitive planes,
// one row of letter boxes per plane, and each plane's sum in a wide box after the longest row.
#pragma once

#include "Sprite.h"

#include <QStringList>

class User;

class ChartPlanes_Module : public Sprite
{
    Q_OBJECT
public:
    // `ip` colours the letter and sum boxes. Fills from the current person (USER); with none
    // the rows stay empty (logged).
    explicit ChartPlanes_Module(bool ip = true, DisplayObject *parent = nullptr);
    ChartPlanes_Module(const User &user, bool ip = true, DisplayObject *parent = nullptr);

    // The characters of the birth first, middle and last names without blanks or line breaks,
    // sorted as text ignoring case; equal letters keep their order.
    static QStringList SortedLetters(const User &user);

    // Layout of the rows, in panel units.
    static constexpr qreal kRowX = 150;
    static constexpr qreal kRowStep = 25;
    static constexpr qreal kColumn = 18;
    static constexpr qreal kSumGap = 20;

private:
    ChartPlanes_Module(const User *user, bool ip, DisplayObject *parent);
    void Fill(const User &user);
    // The plane (0-3) whose letter list holds `letter` in lower case; -1 for none.
    static int GetPlane(const User &user, const QString &letter);

    bool m_ip = true;
};
