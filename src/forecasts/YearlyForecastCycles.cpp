/*
 * Works out which values hold before and after the birthday across this calendar year and the
 * next, and words them as HTML headings and summary lines. CheckBirthdayChange has to run first,
 * because it sets the year, age and birthday flag that the other methods read; CheckTransitChange
 * then runs once per transit list. Both choose a form table by whether the birthday has passed and
 * whether the two values differ, and fillForm turns that form into text.
 */
#include "YearlyForecastCycles.h"

#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "NumberText.h"
#include "PersonalCycles.h"
#include "User.h"

#include <QDate>
#include <cmath>

namespace {

// In serves a calendar year whose value is the same on both sides of the birthday; Before and
// After split the year there.
enum class Period { In, Before, After };

// One clause of a heading or summary line: its period phrase, for CurrYear + yearOffset, with
// the value of the current (which 0) or next (which 1) year of life.
struct Clause
{
    Period period;
    int yearOffset;
    int which;
};
using Heading = QList<Clause>;

// Each entry becomes one heading of one or more clauses, while the summary gives every clause its
// own line. The clauses within a heading share the same `which`, and fillForm relies on that.
struct WindowForm
{
    QList<Heading> entries;
    QList<Clause> summary;
};

// The four forms of the window, by [passed][differ]. The transit table differs from the essence
// table only where the birthday has passed and the values differ.
const WindowForm kEssenceForms[2][2] = {
    {// ahead, same
     {{{{Period::In, 0, 0}, {Period::Before, 1, 0}}}, {{Period::In, 0, 0}, {Period::Before, 1, 0}}},
     // ahead, differ
     {{{{Period::Before, 0, 0}}, {{Period::After, 0, 1}, {Period::Before, 1, 1}}},
      {{Period::Before, 0, 0}, {Period::After, 0, 1}, {Period::Before, 1, 1}}}},
    {// passed, same
     {{{{Period::After, 0, 0}, {Period::In, 1, 0}}}, {{Period::After, 0, 0}, {Period::In, 1, 0}}},
     // passed, differ
     {{{{Period::After, 0, 0}}, {{Period::After, 1, 1}}}, {{Period::After, 0, 0}, {Period::After, 1, 1}}}},
};
// The current letter lasts from this birthday to the next, so its two clauses share one heading.
// For letters A and B in 2024 the first heading says A after the birthday in 2024 and before it in
// 2025, and the second says B after the birthday in 2025.
const WindowForm kTransitPassedDiffer = {
    {{{Period::After, 0, 0}, {Period::Before, 1, 0}}, {{Period::After, 1, 1}}},
    {{Period::After, 0, 0}, {Period::Before, 1, 0}, {Period::After, 1, 1}}};

// A duality: its clause, then which essence and which personal year (0 this, 1 next) it pairs.
struct DualityForm
{
    Clause clause;
    // Kept apart from clause.which because the personal year changes with the calendar year and
    // the essence at the birthday. It matches the clause's yearOffset in each row.
    int year;
};
// Where the values differ, both the birthday and the new year split the window, giving three
// pairs. With the birthday ahead, essences 5 and 7 and personal years 3 and 4 pair up as 5 and 3,
// 7 and 3, 7 and 4.
const QList<DualityForm> kDualityForms[2][2] = {
    {// ahead, same
     {{{Period::In, 0, 0}, 0}, {{Period::Before, 1, 0}, 1}},
     // ahead, differ
     {{{Period::Before, 0, 0}, 0}, {{Period::After, 0, 1}, 0}, {{Period::Before, 1, 1}, 1}}},
    {// passed, same
     {{{Period::After, 0, 0}, 0}, {{Period::In, 1, 0}, 1}},
     // passed, differ
     {{{Period::After, 0, 0}, 0}, {{Period::Before, 1, 0}, 1}, {{Period::After, 1, 1}, 1}}},
};

QString periodPhrase(Period period, int year)
{
    switch (period) {
    case Period::In:
        return QStringLiteral("in %1").arg(year);
    case Period::Before:
        return QStringLiteral("before your birthday in %1").arg(year);
    case Period::After:
        return QStringLiteral("after your birthday in %1").arg(year);
    }
    return QString();
}

QString clause(const QString &subject, const Clause &c, int year, const QString &value)
{
    return QStringLiteral("Your ") + subject + QLatin1Char(' ')
           + periodPhrase(c.period, year + c.yearOffset) + QStringLiteral(" is ") + value;
}

QString heading(const QStringList &clauses)
{
    return QStringLiteral("<h3 style='color:#1f2963'>") + clauses.join(QStringLiteral("<br/>"))
           + QStringLiteral("</h3>");
}

// The entries and summary of one form for a subject whose two values are `texts` (an empty
// text: no value, its clauses are left out).
void fillForm(const WindowForm &form, const QString &subject, int year, const QString (&texts)[2],
              QList<YearlyForecastCycles::Entry> &entries, QString &summary, QList<int> *whichOf)
{
    for (const Heading &h : form.entries) {
        // The first clause speaks for the whole heading, as its clauses all use the same value.
        if (texts[h.first().which].isEmpty())
            continue;
        QStringList clauses;
        for (const Clause &c : h)
            clauses << clause(subject, c, year, texts[c.which]);
        entries.append({heading(clauses), QString(), 0});
        // One index is added per kept entry, so whichOf stays aligned with entries even when a
        // heading is skipped.
        if (whichOf)
            whichOf->append(h.first().which);
    }
    // The lines are appended, so the caller must clear the summary beforehand.
    for (const Clause &c : form.summary) {
        if (!texts[c.which].isEmpty())
            summary += clause(subject, c, year, texts[c.which]) + QStringLiteral("<br/>");
    }
}

} // namespace

// Runs parallel to TransitSubjects: index t must mean the same transit in both lists.
const QStringList YearlyForecastCycles::TransitFields = {
    QStringLiteral("PHYSICAL_TRANSITS"), QStringLiteral("MENTAL_TRANSITS"), QStringLiteral("SPIRITUAL_TRANSITS")};
const QStringList YearlyForecastCycles::TransitSubjects = {
    QStringLiteral("Physical Transit"), QStringLiteral("Mental Transit"), QStringLiteral("Spiritual Transit")};

double YearlyForecastCycles::Duality::requestEssence() const
{
    // One digit sum is not enough for 19, which goes to 10 and only then to 1; 16 is already 7
    // after the first, and the second leaves it alone.
    return GlobalNumUtilities::CrunchNumbers(GlobalNumUtilities::CrunchNumbers(ess));
}

// Only a reference to the user is kept, so the user must outlive this object. TODAY is declared
// before m_clock and so is initialized first, which lets it read the clock before the move.
YearlyForecastCycles::YearlyForecastCycles(const User &user, NumerologyClock clock)
    : TODAY(clock.Now()), m_user(user), m_clock(std::move(clock))
{
}

void YearlyForecastCycles::CheckBirthdayChange()
{
    const QDate today = TODAY.date();
    CurrYear = today.year();
    const double age = GlobalUtilities::GetAgeFromDateString(m_user.DOB, today);
    // An unreadable or future birth date counts as age 0; converting NaN to int would be
    // undefined.
    Age = std::isnan(age) || age < 0 ? 0 : int(age);
    // The birthday at 00:00 in this year (29 February falls on 1 March in other years) has
    // passed from that moment on: the same rule as the age.
    const QList<int> dob = PersonalCycles::DateOf(m_user.DOB);
    QDate birthday;
    if (dob.size() == 3) {
        birthday = QDate(CurrYear, dob[0], dob[1]);
        if (!birthday.isValid() && dob[0] == 2 && dob[1] == 29)
            birthday = QDate(CurrYear, 3, 1);
    }
    // Without a valid birthday the flag stays false, so the "ahead" forms are used.
    NextYearBday = birthday.isValid() && QDateTime(birthday, QTime(0, 0)) <= TODAY;
    P0 = GetYearValue(0);
    P1 = GetYearValue(1);

    EssenceValuesArray.clear();
    EssenceResultsArray.clear();
    ESSENCE_SUMMARY.clear();
    DualitiesResultsArray.clear();
    DUALITIES_SUMMARY.clear();

    const std::optional<Essence> e[2] = {GetEssenceValue(0), GetEssenceValue(1)};
    // Two missing essences count as the same, and one missing as different. The right-hand side is
    // reached only when both are present or both missing, so e[1] is never read while empty.
    const bool differ = (e[0].has_value() != e[1].has_value()) || (e[0] && e[0]->value != e[1]->value);
    const QString texts[2] = {e[0] ? e[0]->text : QString(), e[1] ? e[1]->text : QString()};

    QList<int> whichOf;
    fillForm(kEssenceForms[NextYearBday][differ], QStringLiteral("Essence"), CurrYear, texts,
             EssenceResultsArray, ESSENCE_SUMMARY, &whichOf);
    for (int i = 0; i < EssenceResultsArray.size(); ++i) {
        // The essence exists here, because fillForm leaves out entries with an empty text, which
        // is what a missing essence gets.
        EssenceResultsArray[i].value = e[whichOf[i]]->value;
        EssenceValuesArray.append(EssenceResultsArray[i].value);
    }

    const double years[2] = {P0, P1};
    for (const DualityForm &d : kDualityForms[NextYearBday][differ]) {
        const auto &essence = e[d.clause.which];
        // Pairs without an essence are skipped, so TOTAL_DUALITY_VALUES can be lower than the
        // number of rows in the form.
        if (!essence)
            continue;
        const double pyv = years[d.year];
        const QString line = QStringLiteral("Your Dualities ")
                             + periodPhrase(d.clause.period, CurrYear + d.clause.yearOffset)
                             + QStringLiteral(" are ") + essence->text + QStringLiteral(" and ")
                             + NumberText(pyv);
        DualitiesResultsArray.append({heading({line}), essence->value, pyv, QString()});
        DUALITIES_SUMMARY += line + QStringLiteral("<br/>");
    }
    TOTAL_DUALITY_VALUES = int(DualitiesResultsArray.size());
}

double YearlyForecastCycles::GetYearValue(int xtra) const
{
    return PersonalCycles::PersonalYearOf(m_user, CurrYear + xtra);
}

std::optional<YearlyForecastCycles::Essence> YearlyForecastCycles::GetEssenceValue(int i) const
{
    const int position = Age + i;
    // The physical list always counts. "All" adds the other two, "First" adds none, and any other
    // state adds the spiritual list alone.
    QList<const QStringList *> counting = {&m_user.PHYSICAL_TRANSITS};
    if (m_user.NAME_STATE == QLatin1String("All"))
        counting << &m_user.MENTAL_TRANSITS << &m_user.SPIRITUAL_TRANSITS;
    else if (m_user.NAME_STATE != QLatin1String("First"))
        counting << &m_user.SPIRITUAL_TRANSITS;
    double sum = 0;
    bool any = false;
    for (const QStringList *list : counting) {
        if (position < 0 || position >= list->size())
            continue;
        const double v = GlobalNumUtilities::GetKeyValue(list->at(position));
        // NaN fails this test too, so an entry without a letter value adds nothing.
        if (v >= 1) {
            sum += v;
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    Essence essence{0, QString()};
    CoreNameModule::ReduceEssence(sum, essence.value, essence.text);
    return essence;
}

void YearlyForecastCycles::CheckTransitChange(const QString &tstring, int t)
{
    if (t < 0 || t > 2)
        return;
    // Cleared before the early return below, so a repeated call leaves no old entries behind.
    TransitResultsArray[t].clear();
    TransitSummariesArray[t].clear();
    AllTransitArrays[t].clear();
    const QStringList list = m_user.GetField(tstring).toStringList();
    const auto letterAt = [&list](int p) {
        // Trimming and upper-casing keep "a " and "A" from counting as a change of letter.
        return p >= 0 && p < list.size() ? list.at(p).trimmed().toUpper() : QString();
    };
    const QString letters[2] = {letterAt(Age), letterAt(Age + 1)};
    // A list too short for the window (or with no letter there) counts as empty.
    if (letters[0].isEmpty() || letters[1].isEmpty())
        return;
    const bool differ = letters[0] != letters[1];
    const WindowForm &form = NextYearBday && differ ? kTransitPassedDiffer
                                                    : kEssenceForms[NextYearBday][differ];
    fillForm(form, TransitSubjects[t], CurrYear, letters, TransitResultsArray[t],
             TransitSummariesArray[t], nullptr);
    // One letter is stored when both years of life share it, otherwise two, the current one first.
    AllTransitArrays[t] << letters[0];
    if (differ)
        AllTransitArrays[t] << letters[1];
}
