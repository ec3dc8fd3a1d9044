// The number boxes the chart panels share: a named box holding a chain field, a value field and
// a background, filled from one number of the person, its chain cut to fit and the background
// tinted by the number after a given count of digit-sum passes.
#pragma once

#include <QString>
#include <cstddef>

class DisplayObject;
class User;

struct ChartNumberBox
{
    const char *part;        // the box's part name on the panel
    const char *chainField;  // the chain's text field in the box; nullptr when there is none
    const char *valueField;  // the number's text field in the box
    const char *back;        // the background part in the box
    double User::*value;
    QString User::*chain;    // nullptr when the box shows no chain
    QString (*cut)(const QString &chain); // how the chain is cut to fit
    int colourPasses;        // digit-sum passes before the colour is looked up
};

class ChartNumberBoxes
{
public:
    ChartNumberBoxes() = delete;

    // Fills every box of [begin, end) on `panel` from `user`; a box the panel lacks is skipped.
    static void Fill(DisplayObject *panel, const User &user, const ChartNumberBox *begin,
                     const ChartNumberBox *end);

    template<std::size_t N>
    static void Fill(DisplayObject *panel, const User &user, const ChartNumberBox (&boxes)[N])
    {
        Fill(panel, user, boxes, boxes + N);
    }
};
