/*
 * Builds the HTML of the yearly forecast from numbers and texts that are already at hand.
 * CreateSummary opens a table cell and ReportComplete closes it, so the two strings form valid
 * markup only when joined in that order. Personal year and month texts are cleaned here by
 * YearString and MonthString, while the entry texts and the chapters are inserted as they come and
 * have to be cleaned beforehand. Month headings depend on position: label i belongs to month
 * reading i.
 */
#include "YearlyForecastDocument.h"

#include "GlobalUtilities.h"
#include "NumberText.h"
#include "ReadingText.h"
#include "User.h"

namespace {

const QString kBr = QStringLiteral("<br/>");
const QString kBr2 = QStringLiteral("<br/><br/>");

QString h2(const QString &title)
{
    return QStringLiteral("<h2 style='color:#303030'>") + title + QStringLiteral("</h2>");
}

QString h3(const QString &title)
{
    return QStringLiteral("<h3 style='color:#1f2963'>") + title + QStringLiteral("</h3>");
}

QString intro(const QString &text)
{
    return QStringLiteral("<i style='color:#333333'>") + text + QStringLiteral("</i>") + kBr2;
}

QString joinNames(const NameObject &a, const NameObject &b, const NameObject &c)
{
    // Empty names are skipped before the join, so a person without a middle name gets a single
    // space between first and last name, and three empty names give an empty string.
    QStringList parts;
    for (const NameObject *n : {&a, &b, &c}) {
        if (!n->Title.isEmpty())
            parts << n->Title.toHtmlEscaped();
    }
    return parts.join(QLatin1Char(' '));
}

// Joins title and text of each entry with nothing between them and no escaping, so any spacing or
// markup has to be part of the entry itself. An empty list gives an empty string.
QString entries(const QList<YearlyForecastCycles::Entry> &list)
{
    QString html;
    for (const auto &e : list)
        html += e.title + e.desc;
    return html;
}

// Used both for the plain summary line and for the heading in YearString, which keeps the wording
// of the two identical.
QString yearLine(const PersonalsBuilder::YearReading &y)
{
    return QStringLiteral("Your Personal Year for ") + QString::number(y.year) + QStringLiteral(" is ")
           + NumberText(y.personalYear);
}

QString monthLine(const QString &label, const PersonalsBuilder::MonthReading &m)
{
    return QStringLiteral("Your Personal Month for ") + label + QStringLiteral(" is ")
           + NumberText(m.personalMonth);
}

} // namespace

// The position in this list is what ties a chapter together: the id, its step name in
// KeyStringArray and its fetched text share one index. Id 48, for example, is at index 3, next to
// "Personal Month". Reordering one list means reordering the other.
const QList<int> YearlyForecastDocument::KeyArray = {43, 46, 47, 48, 49};
const QStringList YearlyForecastDocument::KeyStringArray = {
    QStringLiteral("Transit"), QStringLiteral("Essence and Personal Year Numbers"),
    QStringLiteral("Personal Year"), QStringLiteral("Personal Month"),
    QStringLiteral("Essence and Personal Year Cycles")};

QString YearlyForecastDocument::Clean(const QString &text, const QString &profileName)
{
    return text.isEmpty() ? QString() : ReadingText::Prepare(text, profileName, true);
}

QStringList YearlyForecastDocument::MonthLabels(int firstMonth, int currYear)
{
    QStringList labels;
    for (int k = 0; k < 12; ++k) {
        int z = firstMonth + k;
        int year = currYear;
        // One subtraction is enough, because a first month of at most 12 plus 11 stays below 24.
        // Starting at month 11 of 2024, k = 1 gives month 12 of 2024, and k = 2 gives 13, which
        // becomes month 1 of 2025.
        if (z > 12) {
            z -= 12;
            ++year;
        }
        labels << GlobalUtilities::monthNamesArray.value(z - 1) + QLatin1Char(' ') + QString::number(year);
    }
    return labels;
}

QString YearlyForecastDocument::YearString(const QList<PersonalsBuilder::YearReading> &years,
                                           const QString &profileName)
{
    QString html;
    for (const auto &y : years)
        html += h3(yearLine(y)) + Clean(y.text, profileName) + kBr2;
    return html;
}

QString YearlyForecastDocument::MonthString(const QList<PersonalsBuilder::MonthReading> &months,
                                            const QStringList &labels, const QString &profileName)
{
    QString html;
    // value(i) gives an empty label when there are fewer labels than months, where at(i) would be
    // out of range.
    for (int i = 0; i < months.size(); ++i)
        html += h3(monthLine(labels.value(i), months[i])) + Clean(months[i].text, profileName) + kBr2;
    return html;
}

QString YearlyForecastDocument::CreateSummary(User &user, const YearlyForecastCycles &cycles,
                                              const QList<PersonalsBuilder::YearReading> &years,
                                              const QList<PersonalsBuilder::MonthReading> &months,
                                              const QStringList &labels, bool droid)
{
    // The table, row and cell opened here stay open at the end of this method; the last line of
    // ReportComplete closes them.
    QString html = QStringLiteral("<table style='padding-left:10px; padding-right:10px;font-size:%1px'><tr><td>")
                       .arg(droid ? 17 : 56);
    html += QStringLiteral("<h1>SUMMARY </h1>");
    html += QStringLiteral("Birth Name: ") + joinNames(user.FIRST_NAME, user.MIDDLE_NAME, user.LAST_NAME) + kBr;
    html += QStringLiteral("Short Name: ")
            + joinNames(user.CURR_FIRST_NAME, user.CURR_MIDDLE_NAME, user.CURR_LAST_NAME) + kBr;
    html += QStringLiteral("Birthdate: ") + user.BIRTHDAY_STRING.toHtmlEscaped() + kBr;
    html += kBr;
    html += cycles.TransitSummariesArray[0] + kBr;
    // The first transit list is printed unconditionally, the other two only when they hold
    // letters. ReportComplete tests the same condition, so summary and report list the same
    // transits.
    for (int t = 1; t < 3; ++t) {
        if (!cycles.AllTransitArrays[t].isEmpty())
            html += cycles.TransitSummariesArray[t] + kBr;
    }
    html += cycles.ESSENCE_SUMMARY + kBr;
    html += cycles.DUALITIES_SUMMARY + kBr;
    for (const auto &y : years)
        html += yearLine(y) + kBr;
    html += kBr;
    for (int i = 0; i < months.size(); ++i)
        html += monthLine(labels.value(i), months[i]) + kBr;
    html += kBr;
    return html;
}

QString YearlyForecastDocument::ReportComplete(const YearlyForecastCycles &cycles,
                                               const QStringList &chapters,
                                               const QString &yearString, const QString &monthString)
{
    // Looks a chapter up by id instead of by its place in the report, since the report prints 49
    // before 48 while the texts are stored in KeyArray order. Id 49 gives index 4, hence
    // chapters.value(4); a list that is too short gives an empty introduction.
    const auto chapter = [&chapters](int id) { return intro(chapters.value(KeyArray.indexOf(id))); };
    QString html = QStringLiteral("<h1>YEARLY FORECAST </h1>");
    html += h2(QStringLiteral("Transits")) + chapter(43);
    html += entries(cycles.TransitResultsArray[0]) + kBr2;
    for (int t = 1; t < 3; ++t) {
        if (!cycles.AllTransitArrays[t].isEmpty())
            html += entries(cycles.TransitResultsArray[t]) + kBr2;
    }
    html += h2(QStringLiteral("Essence")) + chapter(46) + entries(cycles.EssenceResultsArray) + kBr2;
    html += h2(QStringLiteral("Personal Years")) + chapter(47) + yearString + kBr2;
    html += h2(QStringLiteral("Dualities")) + chapter(49);
    for (const auto &d : cycles.DualitiesResultsArray)
        html += d.title + d.desc;
    html += kBr2;
    html += h2(QStringLiteral("Personal Months")) + chapter(48) + monthString
            + QStringLiteral("<br/><br/></td></tr></table>");
    return html;
}
