// The talent scoring: nine number strengths (numbers 1 to 9, together 100) from a person's
// numbers, item values and scores of talent items against them, and the level of a talent
// group. Pure arithmetic on a User and the items; it changes neither and keeps no state.
#pragma once

#include "TalentItem.h"

#include <QList>
#include <QString>
#include <array>

class User;

class TalentScoring
{
public:
    TalentScoring() = delete;

    // Position 0 to 8 stands for the numbers 1 to 9.
    using Strengths = std::array<double, 9>;

    // The nine strengths: 2 each, the weights of the nineteen attributes, 7 shared among the
    // hidden passions and 2 for the third challenge. A value over 9 counts for R(v), an
    // attribute below 1 or not a number adds nothing.
    static Strengths GetNumberStrengths(const User &person);
    // R(v) = 1 + ((v - 1) mod 9) for whole v >= 1; 0 for anything else.
    static int ReduceToDigit(double v);
    // The largest strength, found by a strictly-greater scan from 0.
    static double HighestStrength(const Strengths &strengths);

    // An item from its codex text: numberArray holds each character as 1 to 9, or 0 for a
    // character that is no such digit (it adds nothing but counts in the length).
    static TalentItem MakeItem(const QString &codex, const QString &title, int group);
    // The sum of the strengths of every character of numberArray, repeats counted.
    static double GetCodexValue(const TalentItem &item, const Strengths &strengths);
    // value / 250 for more than 7 characters, value / 190 otherwise.
    static double ItemScore(double value, int digitCount);
    // value and perc of `item` worked out against `strengths`.
    static void Score(TalentItem &item, const Strengths &strengths);
    // The largest perc of the items, strictly-greater scan from 0.
    static double HighestScore(const QList<TalentItem> &items);

    // 1 (mean of perc x 100 below 26), 2 (below 71) or 3; 0 for a group without items, which
    // has no mean.
    static int GetGroupLevel(const QList<TalentItem> &group);

    // The strength to two decimals (an exact half up) in its shortest form, with "%":
    // 12%, 9.5%, 7.33%.
    static QString StrengthLabel(double strength);
    // The same number without "%".
    static QString TwoDecimals(double strength);
};
