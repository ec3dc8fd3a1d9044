// The karmic-lessons grid on the layout asset KarmicLessons_Module: for each value 1 to 9, how
// many letters of the birth first, middle and last names have it (0 marks a karmic lesson),
// each count on the colour of that count.
#pragma once

#include "Sprite.h"

#include <array>

class User;

class ChartLessons_Module : public Sprite
{
    Q_OBJECT
public:
    // The flag changes nothing in the drawing. Fills from the current person (USER); with
    // none the grid stays empty (logged).
    explicit ChartLessons_Module(bool ifp = false, DisplayObject *parent = nullptr);
    ChartLessons_Module(const User &user, bool ifp = false, DisplayObject *parent = nullptr);

    // The counts of the values 1 to 9 (index 0 is value 1) over the birth name's letters.
    static std::array<int, 9> GetNumbers(const User &user);

private:
    void Fill(const User &user);
};
