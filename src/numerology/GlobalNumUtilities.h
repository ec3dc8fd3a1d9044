// The letter values and one pass of digit summing on which every number of the engine rests.
// Class-level functions only; each caller repeats a pass as its own rule says.
#pragma once

#include <QChar>
#include <QString>

class GlobalNumUtilities
{
public:
    GlobalNumUtilities() = delete;

    // ONE pass: the digits of the shortest decimal text of n added up (29 gives 11, 19 gives
    // 10). A negative, fractional, infinite or NaN n gives NaN: its text holds a sign, a
    // point or an exponent, which are no digits.
    static double CrunchNumbers(double n);

    // The value 1-9 of a one-letter text a-z in either case; NaN for any other text.
    static double GetKeyValue(const QString &c);
    static double GetKeyValue(QChar c);

    // 11 and 22 unchanged; otherwise up to three passes, stopping at a result below 10 or
    // at 11 or 22.
    static double GetLifeNumber(double n);

    // 11, 22 and 33: the values the core numbers and life paths keep unreduced.
    static bool IsMasterNumber(double n) { return n == 11 || n == 22 || n == 33; }
};
