// The rows of the lucky-numbers reading, computed from a person's numbers: the lifetime row,
// the yearly row (with the sum the daily row reuses) and the daily row of a date; and the
// reading lists of the two reading sets, read by position. Pure rules: no display, no requests.
#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

class User;

class LuckyNumbers
{
public:
    LuckyNumbers() = delete;

    // The lifetime row; its first number is the one that can be pressed.
    static QList<double> Lifetime(const User &user);
    // The yearly row from PERSONAL_YEAR_VALUE and ESSENCE_CYCLE_VALUE; `ys` receives the
    // yearly sum.
    static QList<double> Yearly(const User &user, double *ys = nullptr);
    // The daily row of [month, day] for yearly sum `ys`; numbers may repeat.
    static QList<double> Daily(double ys, int month, int day);

    // A reading set's items sorted by `num` as numbers, ascending, behind an empty text at
    // position 0.
    static QStringList ReadingList(const QList<QDomElement> &items);
    // The text at position `number`, empty past the end (or for no whole number).
    static QString ReadingAt(const QStringList &list, double number);

    // The birth day: the second piece of DOB (0 when it cannot be read).
    static int BirthDay(const User &user);
};
