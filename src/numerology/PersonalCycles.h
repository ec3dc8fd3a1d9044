// The personal cycles of a person: the sun number and the personal year, month and day of a
// date, the personal year and month of any calendar year, and the essence of a year of life
// in the forms the readings show it. Pure rules on a User (no display, no requests); "today"
// comes from the clock it is given, so tests and tools can fix the day.
#pragma once

#include "NumerologyClock.h"

#include <QList>
#include <QString>

class User;

class PersonalCycles
{
public:
    // The cycles of one date; NaN where the sun number or the date could not be read.
    struct DateCycles
    {
        double personalYear;
        double personalMonth;
        double personalDay;
    };

    // How a reading takes the essence of a year of life. The sum E of the counting transit
    // letters is reduced by the engine's essence rule (11, 16, 19 and 22 kept); each form
    // then uses and shows it its own way.
    enum class EssenceVariant {
        // The engine's own essence of this year and the yearly forecast: a kept sum is the
        // value, shown "11/2", "16/7", "19/1", "22/4"; any other sum its digit.
        KeptWithDigit,
        // The chart calculator: a kept sum shown bare, "11", "16", "22", and "19/1"; any other
        // sum its digit.
        KeptBare,
        // The life-wave panel and the personal-year wheel: the digit 1-9, kept sums reduced
        // too (11 gives 2, 19 gives 1).
        DigitOnly,
    };

    struct Essence
    {
        double sum;   // E, unreduced (the life wave's upper box shows it)
        double value; // the number the variant uses
        QString text; // the text the variant shows; empty when there is no essence
    };

    // Today is read from `clock` whenever it is needed.
    explicit PersonalCycles(NumerologyClock clock = NumerologyClock::Default());

    // Today as [month 1-12, day of month, four-digit year].
    QList<int> Today() const;

    // Today's cycles written on `user`: SUN_VALUE, SUN_VALUE_STRING, PERSONAL_YEAR_VALUE,
    // PERSONAL_MONTH_VALUE and PERSONAL_DAY_VALUE, nothing else.
    void StoreTodaysCycles(User &user) const;

    // Repeated digit sums down to 1-9 (no master number kept): 29 gives 11 then 2, 1999
    // gives 28, 10, 1. NaN for anything below 1 or not whole.
    static double Reduce(double n);

    // The sun number: the birth month plus the birth day (the first two pieces of DOB),
    // reduced. NaN when DOB is not month/day/year text.
    static double SunNumber(const User &user);

    // The personal year, month and day of date [month, day, year] from the SUN_VALUE already
    // stored on `user`; nothing is stored. A date that is not three numbers (month 1-12, day
    // 1-31, year from 1) gives NaN throughout.
    static DateCycles CyclesForDate(const User &user, const QList<int> &date);
    static DateCycles CyclesForDate(const User &user, const QString &dateText);

    // A month/day/year text such as "3/5/2026" split at "/" into [month, day, year]; the
    // empty list when it is not three whole numbers.
    static QList<int> DateOf(const QString &dateText);

    // The personal year of calendar year `year`, from DAY_VALUE and MONTH_VALUE: one digit
    // sum of each plus the year reduced, all reduced to 1-9. Also as a one-digit text.
    static double PersonalYearOf(const User &user, int year);
    static QString PersonalYearTextOf(const User &user, int year);

    // The personal month of month `month` (1-12) of calendar year `year`: the year's personal
    // year plus the month, reduced (January is PY + 1, and 9 is followed by 1).
    static double PersonalMonthOf(const User &user, int year, int month);

    // The essence at `position` of the transit lists (position p covers age p to p + 1), in
    // the reading's form. NaN and the empty text past the end of a counting list.
    static Essence EssenceAt(const User &user, double position, EssenceVariant variant);

private:
    NumerologyClock m_clock;
};
