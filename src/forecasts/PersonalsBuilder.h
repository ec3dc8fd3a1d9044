// Fetches a person's personal-year text for each year of a list and the personal-month texts of
// the twelve months from a start month on, one request after another on the shared web-service
// channel, and raises CV_Event::PERSONALS_LOADED on its class-level event source when both
// lists are complete (or the service could not be reached: then `Failed` is set and nothing
// more is sent). Class-level only; a new GetPersonalYears abandons the chain under way.
#pragma once

#include "ClassEventSource.h"
#include "NumerologyClock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Event;
class User;

class PersonalsBuilder : public ClassEventSource<PersonalsBuilder>
{
public:
    PersonalsBuilder() = delete;

    struct YearReading
    {
        int year;            // the calendar year of the request list
        double personalYear; // 1-9
        QString text;        // as the service sent it
    };
    struct MonthReading
    {
        double personalMonth; // 1-9
        QString text;         // as the service sent it
    };
    // One month of the window: calendar month z (1-12), whether it lies in the next calendar
    // year, and its personal month.
    struct WindowMonth
    {
        int month;
        bool nextYear;
        double personalMonth;
    };

    // The twelve months from `firstMonth` (1-12) on for current personal year `p`: the months
    // of the next calendar year take p + 1 (10 becoming 1).
    static QList<WindowMonth> MonthWindow(double p, int firstMonth);
    // The personal year after `p` (9 is followed by 1).
    static double NextPersonalYear(double p);

    // Starts the chain for `user` and `years` (this year first); the month window begins at the
    // month of `clock`'s today. Clears both result lists first. Returns at once.
    static void GetPersonalYears(const QList<int> &years, std::shared_ptr<User> user,
                                 NumerologyClock clock = NumerologyClock::Default());
    // Abandons the chain under way: a late reply changes nothing and raises nothing.
    static void Abandon();

    static inline QList<YearReading> YearlyReadingsArray;
    static inline QList<MonthReading> MonthlyReadingsArray;
    // True when the last chain ended because a request could not reach the service.
    static inline bool Failed = false;
    // True while a chain runs.
    static bool Running();

private:
    static void RequestYear();
    static void RequestMonths();
    static void onYearLoaded(Event &event);
    static void onMonthsLoaded(Event &event);
    static void Finish(bool failed);
};
