// What the yearly forecast computes from the current person and the moment it is opened:
// whether this year's birthday has passed, the personal years of this and next calendar year,
// the essences of this and the next year of life with their dualities, and the transit letters
// of the three birth-name parts, each with the headings and summary lines the document prints
// and the values its requests send. Pure rules: no display, no requests.
#pragma once

#include "NumerologyClock.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class User;

class YearlyForecastCycles
{
public:
    // One essence or transit entry of the document: its heading and the text fetched for it.
    struct Entry
    {
        QString title;
        QString desc;
        double value = 0; // the essence requested for it (essence entries only)
    };
    struct Duality
    {
        QString title;
        double ess = 0; // the essence of the pair (1-9, 11, 16, 19 or 22)
        double pyv = 0; // the personal year of the pair (1-9)
        QString desc;
        // What the duality request sends as `essence`: ess after two digit sums.
        double requestEssence() const;
    };
    struct Essence
    {
        double value; // 1-9, 11, 16, 19 or 22
        QString text; // the value, or 11/2, 16/7, 19/1, 22/4
    };

    // Reads TODAY from `clock` once; nothing else is computed until CheckBirthdayChange.
    YearlyForecastCycles(const User &user, NumerologyClock clock = NumerologyClock::Default());

    // Sets CurrYear, the age, NextYearBday, P0 and P1, and fills the essence and duality
    // entries and summaries.
    void CheckBirthdayChange();
    // The personal year (1-9) of calendar year CurrYear + xtra.
    double GetYearValue(int xtra = 0) const;
    // The essence of the year of life at position age + i: the sum of the counting letters
    // there (a letter missing from a counting list adds nothing); none when no counting list
    // has a letter there.
    std::optional<Essence> GetEssenceValue(int i) const;
    // Fills transit list t (0 physical, 1 mental, 2 spiritual) named `tstring`: its entries,
    // summary lines and letters. A list without both letters stays empty.
    void CheckTransitChange(const QString &tstring, int t);

    // The subjects and field names of the three transit lists.
    static const QStringList TransitFields;
    static const QStringList TransitSubjects;

    QDateTime TODAY;
    int CurrYear = 0;
    // Completed years of age at TODAY: the position of the current year of life.
    int Age = 0;
    bool NextYearBday = false;
    double P0 = 0;
    double P1 = 0;

    QList<double> EssenceValuesArray;
    QList<Entry> EssenceResultsArray;
    QString ESSENCE_SUMMARY;
    QList<Duality> DualitiesResultsArray;
    int TOTAL_DUALITY_VALUES = 0;
    QString DUALITIES_SUMMARY;
    std::array<QList<Entry>, 3> TransitResultsArray;
    std::array<QString, 3> TransitSummariesArray;
    std::array<QStringList, 3> AllTransitArrays;

private:
    const User &m_user;
    NumerologyClock m_clock;
};
