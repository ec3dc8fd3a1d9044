// The seven numbers the relationship profile compares: their titles, keys and reading
// references as data, each person's numbers as sent, the reduced pairs of the compatibility
// requests (matchArray) and the sun number read from the birth date.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class User;

class RelationshipNumbers
{
public:
    using Pair = QPair<double, double>;

    struct Number
    {
        QString title;     // titlesArray
        QString key;       // KeyArray
        int reference;     // the reading reference of the key
    };
    // Life path, expression, heart's desire, personality, hidden passion, birth day, maturity.
    static const QList<Number> &Table();
    static constexpr int kCount = 7;
    enum Index { LifePath = 0, Expression, HeartsDesire, Personality, HiddenPassion, BirthDay, Maturity };

    // Two one-pass digit sums: 29 gives 2, 19 gives 1, 11 gives 2, 33 gives 6.
    static double CrunchNumbers(double n);
    // The sun number from the month and day of DOB, reduced to 1-9 (March 7 gives 1,
    // December 29 gives 5); SUN_VALUE is neither read nor written. NaN without a date.
    static double GetSunValue(const User &user);

    // A person's seven numbers in table order as the readings are requested: unreduced; the
    // hidden passion is the first entry of the list (0 when the list is empty); the sun number
    // as computed.
    static QList<double> NumbersOf(const User &user);
    // The seven pairs [current person's, partner's], each reduced.
    static QList<Pair> matchArray(const User &user, const User &partner);
};
