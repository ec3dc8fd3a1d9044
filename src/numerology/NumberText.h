// Decimal text of an engine number for the display twins: whole numbers without a point or
// exponent, other values in their shortest form, and the empty text for NaN (a number that
// could not be computed shows nothing rather than "nan").
#pragma once

#include <QLocale>
#include <QString>
#include <cmath>

inline QString NumberText(double v)
{
    if (std::isnan(v))
        return QString();
    if (v == std::floor(v) && std::fabs(v) < 9.2e18)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
