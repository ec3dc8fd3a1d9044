// The text forms the charts show: numbers as decimal text, reduction chains cut to fit a box,
// digit sums repeated a given number of times, and the sum form of the name chart's lines.
#pragma once

#include <QString>

class ChartText
{
public:
    ChartText() = delete;

    // Decimal text of a number; the empty text for NaN.
    static QString Number(double v);

    // A chain such as "29/11/2" with more than two stages keeps only its last two ("11/2");
    // a shorter chain is kept whole.
    static QString LastTwo(const QString &chain);
    // A chain of more than two stages keeps its third-last and last stage ("29/11/2" gives
    // "29/2"); a shorter chain is kept whole.
    static QString FirstAndLast(const QString &chain);

    // `passes` passes of the one-pass digit sum (CrunchNumbers): 29 twice gives 2.
    static double DigitSum(double v, int passes = 1);

    // The name chart's form of a sum: up to 9 as it is ("7"); else v and its digit sum r when r
    // is a single digit ("25/7"); else r and the digit sum of r ("38" gives "11/2").
    static QString GetLineValueString(double v);

    // The planes' form of a sum: up to 9 as it is; else v and its digit sum r ("25/7"); when r
    // is still over 9, v and the digit sum of r, the middle stage dropped ("38" gives "38/2").
    static QString PlaneValueString(double v);
    // The last stage of that form: v up to 9, else at most two digit-sum passes.
    static double PlaneValueLast(double v);
};
