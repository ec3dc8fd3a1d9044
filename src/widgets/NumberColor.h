// The number colours of the charts: a number n takes entry n of NUMBER_COLORS as a solid tint
// at full opacity. Numbers past the end of the list take its last entry; NaN (a number that
// could not be computed) leaves the part as drawn.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class DisplayObject;

class NumberColor
{
public:
    NumberColor() = delete;

    // The colour (0xRRGGBB) for number n; none for NaN, a negative or fractional n, or an
    // empty or unreadable colour list.
    static std::optional<quint32> At(double n);
    // A colour entry's text ("0xRRGGBB" or "#RRGGBB") as 0xRRGGBB; none when it is no colour.
    static std::optional<quint32> Parse(const QString &text);

    // Tints `part` with the colour of n at opacity `a` (GlobalUtilities::ChangeColor); a part
    // with no colour for n, or a null part, is left alone. Says whether the part was tinted.
    static bool Apply(DisplayObject *part, double n, qreal a = 1);
};
