/*
 * Turns one User into a single HTML table string. Build writes the names and the fixed list of
 * numbers first, then the cycle blocks for three years and two ages, all appended in reading order
 * to one Rows object whose content it wraps in the table at the end. Text taken from the user is
 * escaped on its way into a row, while labels go in as raw markup. A number that is NaN or missing
 * from its list becomes an empty cell, so an incomplete person still gets a document.
 */
#include "ChartCalculatorDocument.h"

#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "PersonalCycles.h"
#include "User.h"

#include <QStringList>
#include <cmath>

namespace {

const QString kNbsp6 = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

QString esc(const QString &s)
{
    return s.toHtmlEscaped();
}

// NaN stands for a number that could not be computed and prints as nothing rather than as "nan".
// Whole values print without a decimal point, so 7.0 gives "7".
QString num(double v)
{
    return std::isnan(v) ? QString() : QString::number(v);
}

// A list shorter than expected is accepted: with two entries, index 2 gives an empty string
// instead of reading past the end. The index must not be negative.
QString at(const QList<double> &list, int i)
{
    return i < list.size() ? num(list.at(i)) : QString();
}

// The position is cut to a whole index, so 30.5 reads entry 30; one before the start or past the
// end gives an empty string.
QString letterAt(const QStringList &list, double position)
{
    if (position < 0 || position >= list.size())
        return QString();
    return esc(list.at(int(position)).toUpper());
}


class Rows
{
public:
    void cell(const QString &html) { m_html += QStringLiteral("<tr><td colspan='2'>") + html + QStringLiteral("</td></tr>"); }
    void blank() { cell(QStringLiteral("<br/>")); }
    // Label and value are joined as they stand, so the caller must escape personal text first;
    // labels may carry entities such as the kNbsp6 indent. Joining with + instead of arg leaves a
    // "%1" inside a value untouched.
    void pair(const QString &label, const QString &value, bool shaded)
    {
        m_html += shaded ? QStringLiteral("<tr style='background-color:%1'>").arg(QLatin1String(ChartCalculatorDocument::kShade))
                         : QStringLiteral("<tr>");
        m_html += QStringLiteral("<td>") + label + QStringLiteral("</td><td align='right'>") + value + QStringLiteral("</td></tr>");
    }
    QString html() const { return m_html; }

private:
    QString m_html;
};

// Empty titles are dropped before joining, so a person without a middle name gets one space
// between the other two names, not two.
QString names(const NameObject &a, const NameObject &b, const NameObject &c)
{
    QStringList parts;
    for (const NameObject *p : {&a, &b, &c}) {
        if (!p->Title.isEmpty())
            parts << p->Title;
    }
    return esc(parts.join(QLatin1Char(' ')));
}

void yearBlock(Rows &rows, const User &user, int year, bool thisYear)
{
    const double p = ChartCalculatorDocument::PersonalYear(user, year, thisYear);
    // The name goes in with the last arg call, so a "%1" inside it is not taken for a placeholder.
    rows.cell(QStringLiteral("For %1, %2's yearly and monthly cycles are:").arg(year).arg(esc(user.FIRST_NAME.Title)));
    rows.pair(QStringLiteral("Personal Year Cycle:"), num(p), true);
    rows.cell(QStringLiteral("Personal Month Cycles"));
    // The months run on from the personal year and wrap from 9 to 1: with a personal year of 5,
    // January is 5 % 9 + 1 = 6, April is 9, May is 1 and December is 16 % 9 + 1 = 8.
    for (int m = 0; m < 12; ++m) {
        // A personal year that could not be computed leaves its months empty.
        const QString month = std::isnan(p) ? QString() : QString::number((int(p) + m) % 9 + 1);
        rows.pair(GlobalUtilities::monthNamesArray.at(m) + QLatin1Char(':'), month, m % 2 == 0);
    }
}

void ageBlock(Rows &rows, const User &user, int n)
{
    const double age = user.REAL_AGE + n;
    // Transits and essence are looked up at one less than the age shown: a REAL_AGE of 30 with n =
    // 1 prints age 31 and reads index 30.
    const double p = user.REAL_AGE + n - 1;
    const QList<QStringList> &lists = user.TRANSITS_ARRAY;
    // Stands in for a list that TRANSITS_ARRAY does not hold. It is a named local because the
    // references below must stay valid until the function ends.
    const QStringList none;
    const QStringList &physical = lists.size() > 0 ? lists.at(0) : none;
    const QStringList &mental = lists.size() > 1 ? lists.at(1) : none;
    const QStringList &spiritual = lists.size() > 2 ? lists.at(2) : none;
    rows.cell(QStringLiteral("At age %1, %2's Transits and Essence cycles are:").arg(num(age)).arg(esc(user.FIRST_NAME.Title)));
    rows.pair(QStringLiteral("Physical Transit:"), letterAt(physical, p), true);
    // An empty mental list removes the whole row, whereas an empty physical or spiritual list
    // keeps its row with a blank value.
    if (!mental.isEmpty())
        rows.pair(QStringLiteral("Mental Transit:"), letterAt(mental, p), false);
    rows.pair(QStringLiteral("Spiritual Transit:"), letterAt(spiritual, p), true);
    rows.pair(QStringLiteral("Essence Cycle:"),
              esc(PersonalCycles::EssenceAt(user, p, PersonalCycles::EssenceVariant::KeptBare).text), false);
}

} // namespace

// A life path of 7 gives 36 - 7 = 29; 11 is summed once to 2 and gives 34.
int ChartCalculatorDocument::FirstCycleEnd(const User &user)
{
    const double pass = GlobalNumUtilities::CrunchNumbers(user.LIFEPATH_VALUE);
    // A life path that could not be computed counts nothing off.
    return 36 - (std::isnan(pass) ? 0 : int(pass));
}

double ChartCalculatorDocument::PersonalYear(const User &user, int year, bool thisYear)
{
    const double stored = user.PERSONAL_YEAR_VALUE;
    // The stored value is used only when it is a whole number from 1 to 9; a stored 11, 0 or NaN
    // falls through to the computed year.
    if (thisYear && !std::isnan(stored) && stored >= 1 && stored <= 9 && stored == std::floor(stored))
        return stored;
    return PersonalCycles::PersonalYearOf(user, year);
}

QString ChartCalculatorDocument::Build(const User &u, int year, bool largeScreen)
{
    const int F = FirstCycleEnd(u);
    // End of the second period. With F = 29 it is 56, so the third period starts at 57, while the
    // pinnacles run 30 to 38, 39 to 47 and from 48 on.
    const int S = F + 27;
    Rows rows;
    rows.cell(QStringLiteral("<h1>SUMMARY </h1>"));
    rows.cell(QStringLiteral("Name: &nbsp;") + names(u.CURR_FIRST_NAME, u.CURR_MIDDLE_NAME, u.CURR_LAST_NAME));
    rows.cell(QStringLiteral("Born: &nbsp;") + esc(u.BIRTHDAY_STRING));
    rows.cell(QStringLiteral("Full Name at Birth: &nbsp;") + names(u.FIRST_NAME, u.MIDDLE_NAME, u.LAST_NAME));
    rows.blank();

    struct Line
    {
        QString label;
        QString value;
        bool shaded;
    };
    // List order is print order. The shading is set by hand on each entry, so inserting a row
    // means adjusting the flags after it to keep the stripes. Values stay plain text here because
    // the loop below escapes them.
    const QList<Line> numbers = {
        {QStringLiteral("Life Path Number:"), u.LIFEPATH_VALUE_STRING, true},
        {QStringLiteral("Birthday Number:"), u.DAY_VALUE_STRING, false},
        {QStringLiteral("Your Expression:"), u.EXPRESSION_VALUE_STRING, true},
        {QStringLiteral("Minor Expression:"), u.MINOR_EXPRESSION_VALUE_STRING, false},
        {QStringLiteral("Your Heart's Desire:"), u.HEARTSDESIRE_VALUE_STRING, true},
        {QStringLiteral("Minor Heart's Desire:"), u.MINOR_HEARTSDESIRE_VALUE_STRING, false},
        {QStringLiteral("Personality:"), u.PERSONALITY_VALUE_STRING, true},
        {QStringLiteral("Maturity:"), u.MATURITY_VALUE_STRING, false},
        {QStringLiteral("Life Path/ Expression Bridge Number:"), u.LPEB_VALUE_STRING, true},
        {QStringLiteral("Heart's Desire/ Personality Bridge:"), u.HDPB_VALUE_STRING, false},
        {QStringLiteral("Planes of Expression:"), QString(), false},
        {kNbsp6 + QStringLiteral("Physical Number:"), u.PHYSICAL_VALUE_STRING, true},
        {kNbsp6 + QStringLiteral("Mental Number:"), u.MENTAL_VALUE_STRING, false},
        {kNbsp6 + QStringLiteral("Emotional Number:"), u.EMOTIONAL_VALUE_STRING, true},
        {kNbsp6 + QStringLiteral("Intuitive Number:"), u.INTUITIVE_VALUE_STRING, false},
        {QStringLiteral("Balance Number:"), u.BALANCE_VALUE_STRING, true},
        {QStringLiteral("Rational Thought Number:"), u.RATIONAL_VALUE_STRING, false},
        {QStringLiteral("Corenerstone:"), u.CORNERSTONE_VALUE_STRING, true},
        {QStringLiteral("Subconscious Self Number:"), num(u.SUBCONSCIOUS_VALUE), false},
        {QStringLiteral("First Challenge Number:"), at(u.chalArray, 0), true},
        {QStringLiteral("Second Challenge Number:"), at(u.chalArray, 1), false},
        {QStringLiteral("Third Challenge Number:"), at(u.chalArray, 2), true},
        {QStringLiteral("Fourth Challenge Number:"), at(u.chalArray, 3), false},
        {QStringLiteral("First Pinnacle Number (from birth to age %1):").arg(F), at(u.PinCyclesArray, 0), true},
        {QStringLiteral("Second Pinnacle Number (from age %1 to %2):").arg(F + 1).arg(F + 9), at(u.PinCyclesArray, 1), false},
        {QStringLiteral("Third Pinnacle Number (from age %1 to %2):").arg(F + 10).arg(F + 18), at(u.PinCyclesArray, 2), true},
        {QStringLiteral("Fourth Pinnacle Number (from age %1 and on):").arg(F + 19), at(u.PinCyclesArray, 3), false},
        {QStringLiteral("First Period Cycle (from birth to age %1):").arg(F), at(u.PerCyclesArray, 0), true},
        {QStringLiteral("Second Period Cycle (from age %1 to %2):").arg(F + 1).arg(S), at(u.PerCyclesArray, 1), false},
        {QStringLiteral("Third Period Cycle (from age %1 and on):").arg(S + 1), at(u.PerCyclesArray, 2), true},
    };
    for (const Line &line : numbers)
        rows.pair(line.label, esc(line.value), line.shaded);
    rows.pair(QStringLiteral("Physical Transit:"), esc(u.PHYSICAL_TRANSIT_VALUE_STRING.toUpper()), false);
    if (!u.MENTAL_TRANSITS.isEmpty())
        rows.pair(QStringLiteral("Mental Transit:"), esc(u.MENTAL_TRANSIT_VALUE_STRING.toUpper()), true);
    rows.pair(QStringLiteral("Spiritual Transit:"), esc(u.SPIRITUAL_TRANSIT_VALUE_STRING.toUpper()), false);
    rows.pair(QStringLiteral("Essence Cycle:"), esc(u.ESSENCE_CYCLE_VALUE_STRING), true);
    rows.blank();

    // Only this block passes true: the stored personal year belongs to the current year and must
    // not be reused for the two that follow.
    yearBlock(rows, u, year, true);
    rows.blank();
    ageBlock(rows, u, 1);
    yearBlock(rows, u, year + 1, false);
    rows.blank();
    ageBlock(rows, u, 2);
    rows.blank();
    yearBlock(rows, u, year + 2, false);
    rows.blank();
    rows.cell(QStringLiteral("<br/><br/><br/><hr/>"));

    // arg works on the opening markup alone, before the rows are appended, so percent signs in the
    // rows cannot be mistaken for the font size placeholder.
    return QStringLiteral("<head><meta name='viewport' content='width=device-width, initial-scale=0.5'/></head>"
                          "<table style='padding-left:10px; padding-right:10px;font-size:%1px' width='100%'>")
               .arg(largeScreen ? 56 : 36)
           + rows.html() + QStringLiteral("</table>");
}
