// The yearly forecast as one HTML document: the summary (names, birth date, transit, essence
// and duality lines, personal years and months) and the report (transits, essence, personal
// years, dualities, personal months under their chapter introductions). A plain builder over
// the forecast's numbers and the texts the chain fetched.
#pragma once

#include "PersonalsBuilder.h"
#include "YearlyForecastCycles.h"

#include <QList>
#include <QString>
#include <QStringList>

class User;

class YearlyForecastDocument
{
public:
    // The chapter ids of the forecast, in the order their texts are fetched, and the names of
    // their steps.
    static const QList<int> KeyArray;
    static const QStringList KeyStringArray;

    // A service text for the document: "~first~" becomes `profileName` (escaped), then "\r"
    // becomes "<br/>"; the service's markup stays and an empty text stays empty.
    static QString Clean(const QString &text, const QString &profileName);

    // The month labels of the window: the name of month z and its year (CurrYear, or the next
    // year past December), from `firstMonth` on.
    static QStringList MonthLabels(int firstMonth, int currYear);

    // The personal-years block and the personal-months block (texts cleaned here).
    static QString YearString(const QList<PersonalsBuilder::YearReading> &years, const QString &profileName);
    static QString MonthString(const QList<PersonalsBuilder::MonthReading> &months,
                               const QStringList &labels, const QString &profileName);

    // The beginning of the document up to the personal-month lines. Names are escaped.
    static QString CreateSummary(User &user, const YearlyForecastCycles &cycles,
                                 const QList<PersonalsBuilder::YearReading> &years,
                                 const QList<PersonalsBuilder::MonthReading> &months,
                                 const QStringList &labels, bool droid);
    // The report after the summary, closing the document. `chapters`: the cleaned texts of
    // KeyArray's chapters in its order (a missing one reads empty).
    static QString ReportComplete(const YearlyForecastCycles &cycles, const QStringList &chapters,
                                  const QString &yearString, const QString &monthString);
};
