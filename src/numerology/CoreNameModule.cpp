/*
 * Turns the letters of six name parts into numbers and writes the results into the fields of the
 * person held in s_person. LoadName drives it: GetNameNumbers first gives each part its vowel,
 * consonant and total sums and gathers the birth letters' values in FULL_NAME_VALUES_ARRAY, then
 * the Generate steps add and reduce them. Some steps read what earlier ones wrote, so order
 * counts: karmic lessons come before the cornerstone step, and GenerateTransits sets NAME_STATE
 * before EssenceSumAt reads it. A number that cannot be computed travels on as NaN.
 */
#include "CoreNameModule.h"

#include "ExpressionGenerator.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "NameObject.h"
#include "NumberText.h"
#include "User.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kNaN = User::NaN;

double crunch(double n)
{
    return GlobalNumUtilities::CrunchNumbers(n);
}

QString joinNumbers(const QList<double> &values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const double v : values)
        parts.append(NumberText(v));
    return parts.join(QLatin1Char(','));
}

// Heart's desire, expression, personality: passes until 9 or less, each stage shown; 11, 22
// or 33 met at the sum or at any stage is the value.
void reduceCoreNumber(double sum, double &value, QString &text)
{
    // A sum of 29 gives the text "29/11/2" and the value 11. A NaN sum fails the loop test at once
    // and leaves with the empty text.
    text = NumberText(sum);
    double v = sum;
    double kept = GlobalNumUtilities::IsMasterNumber(sum) ? sum : kNaN;
    while (v > 9) {
        v = crunch(v);
        text += QLatin1Char('/') + NumberText(v);
        if (std::isnan(kept) && GlobalNumUtilities::IsMasterNumber(v))
            kept = v;
    }
    value = std::isnan(kept) ? v : kept;
    if (std::isnan(value))
        text.clear();
}

// Minor numbers and balance: passes until 9 or less, each stage shown, no master kept.
void reducePlain(double sum, double &value, QString &text)
{
    text = NumberText(sum);
    double v = sum;
    // A NaN is not greater than 9, so it ends the loop even when a pass produces it.
    while (v > 9) {
        v = crunch(v);
        text += QLatin1Char('/') + NumberText(v);
    }
    value = v;
    if (std::isnan(value))
        text.clear();
}

// Planes: at most two passes; 11, 22 or 33 kept at the sum or after the first pass; the text
// keeps only the last two stages.
void reducePlane(double sum, double &value, QString &text)
{
    // A sum of 29 gives the stages 29, 11, 2, the value 11 and the text "11/2". A sum of 199 stops
    // at 10, because there is no third pass, and reads "19/10".
    QList<double> stages{sum};
    if (sum > 9) {
        stages.append(crunch(sum));
        if (stages.last() > 9)
            stages.append(crunch(stages.last()));
    }
    if (GlobalNumUtilities::IsMasterNumber(sum))
        value = sum;
    else if (stages.size() > 1 && GlobalNumUtilities::IsMasterNumber(stages[1]))
        value = stages[1];
    else
        value = stages.last();
    const qsizetype from = stages.size() > 2 ? stages.size() - 2 : 0;
    QStringList parts;
    for (qsizetype i = from; i < stages.size(); ++i)
        parts.append(NumberText(stages[i]));
    text = std::isnan(value) ? QString() : parts.join(QLatin1Char('/'));
}

bool blankPart(const NameObject &part)
{
    // Only the empty text and exactly one blank count as blank; two blanks count as a name.
    return part.Title.isEmpty() || part.Title == QLatin1String(" ");
}

const std::array<int, 26> &planeTable()
{
    // Built once, on first use, by turning PlaneGroups round into a lookup by letter. The array
    // starts at zero, so a letter left out of the groups would silently fall into plane 0, and
    // anything but a lower-case a-z in a group would index outside it.
    static const std::array<int, 26> table = [] {
        std::array<int, 26> t{};
        const QList<QStringList> &groups = CoreNameModule::PlaneGroups();
        for (int plane = 0; plane < groups.size(); ++plane) {
            for (const QString &letter : groups[plane])
                t[std::size_t(letter.at(0).unicode() - 'a')] = plane;
        }
        return t;
    }();
    return table;
}

// Same order as PlaneGroups; the prefixes become field names in GeneratePlaneValues, so neither
// list can be reordered alone.
const char *const kPlanePrefixes[] = {"PHYSICAL", "MENTAL", "EMOTIONAL", "INTUITIVE"};

} // namespace

const QList<QStringList> &CoreNameModule::PlaneGroups()
{
    static const QList<QStringList> groups = {
        {"e", "w", "d", "m"},
        {"a", "h", "j", "n", "p", "g", "l"},
        {"i", "o", "r", "z", "b", "s", "t", "x"},
        {"k", "f", "q", "u", "y", "c", "v"},
    };
    return groups;
}

int CoreNameModule::PlaneOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return planeTable()[u - 'a'];
    if (u >= 'A' && u <= 'Z')
        return planeTable()[u - 'A'];
    return -1;
}

void CoreNameModule::Init(User *u)
{
    // Only the pointer is kept, so u must stay alive until another Init replaces it.
    s_person = u;
    if (!u)
        return;
    u->PLANE_ARRAYS = PlaneGroups();
    u->PLANE_VALUES_ARRAYS = {0, 0, 0, 0};
}

User *CoreNameModule::Person()
{
    return s_person;
}

void CoreNameModule::LoadName()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // GetNameNumbers appends to this list; without the clearing, a second load would still count
    // the letters of the former name.
    u.FULL_NAME_VALUES_ARRAY.clear();
    GetNameNumbers(u.FIRST_NAME);
    GetNameNumbers(u.MIDDLE_NAME);
    GetNameNumbers(u.LAST_NAME);
    // The current name passes false, which keeps its letters out of the hidden passion and the
    // karmic lessons.
    GetNameNumbers(u.CURR_FIRST_NAME, false);
    GetNameNumbers(u.CURR_MIDDLE_NAME, false);
    GetNameNumbers(u.CURR_LAST_NAME, false);
    GenerateMinorNumbers();
    GenerateNameNumbers();
    GenerateBalanceNumber();
    GenerateHiddenPassion();
    GenerateKarmicLesson();
    GenerateCornerstone();
    GeneratePlaneValues();
    GenerateTransits();
    CalculatePersonalCycle();
}

void CoreNameModule::GenerateMinorNumbers()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // The parts arrive already reduced by one pass, or kept at 11, 22 or 33. Raw totals 29, 15 and
    // 22 come in as 11, 6 and 22, add up to 39 and read "39/12/3".
    reducePlain(u.CURR_FIRST_NAME.VOWEL_VALUE + u.CURR_MIDDLE_NAME.VOWEL_VALUE
                    + u.CURR_LAST_NAME.VOWEL_VALUE,
                u.MINOR_HEARTSDESIRE_VALUE, u.MINOR_HEARTSDESIRE_VALUE_STRING);
    reducePlain(u.CURR_FIRST_NAME.TOTAL_VALUE + u.CURR_MIDDLE_NAME.TOTAL_VALUE
                    + u.CURR_LAST_NAME.TOTAL_VALUE,
                u.MINOR_EXPRESSION_VALUE, u.MINOR_EXPRESSION_VALUE_STRING);
    reducePlain(u.CURR_FIRST_NAME.CONST_VALUE + u.CURR_MIDDLE_NAME.CONST_VALUE
                    + u.CURR_LAST_NAME.CONST_VALUE,
                u.MINOR_PERSONALITY_VALUE, u.MINOR_PERSONALITY_VALUE_STRING);
}

void CoreNameModule::GenerateNameNumbers()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // The same sums as for the minor numbers, but over the birth name and with 11, 22 and 33 kept.
    reduceCoreNumber(u.FIRST_NAME.VOWEL_VALUE + u.MIDDLE_NAME.VOWEL_VALUE + u.LAST_NAME.VOWEL_VALUE,
                     u.HEARTSDESIRE_VALUE, u.HEARTSDESIRE_VALUE_STRING);
    reduceCoreNumber(u.FIRST_NAME.TOTAL_VALUE + u.MIDDLE_NAME.TOTAL_VALUE + u.LAST_NAME.TOTAL_VALUE,
                     u.EXPRESSION_VALUE, u.EXPRESSION_VALUE_STRING);
    reduceCoreNumber(u.FIRST_NAME.CONST_VALUE + u.MIDDLE_NAME.CONST_VALUE + u.LAST_NAME.CONST_VALUE,
                     u.PERSONALITY_VALUE, u.PERSONALITY_VALUE_STRING);
    // A master counts by its digit sum here (11 as 2, 22 as 4, 33 as 6).
    u.HDPB_VALUE = std::fabs(crunch(u.HEARTSDESIRE_VALUE) - crunch(u.PERSONALITY_VALUE));
    // A heart's desire of 22 and a personality of 9 give |4 - 9| = 5. NaN on either side makes the
    // bridge NaN.
    u.HDPB_VALUE_STRING = NumberText(u.HDPB_VALUE);
}

void CoreNameModule::GenerateBalanceNumber()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // Adds the first counted value of each part: J, Q and D are 1 + 8 + 4 = 13, shown as "13/4". A
    // part without counted letters adds 0.
    reducePlain(CheckNameBalance(u.FIRST_NAME) + CheckNameBalance(u.MIDDLE_NAME)
                    + CheckNameBalance(u.LAST_NAME),
                u.BALANCE_VALUE, u.BALANCE_VALUE_STRING);
}

void CoreNameModule::GenerateHiddenPassion()
{
    if (!s_person)
        return;
    User &u = *s_person;
    // This sorts the person's own list in place, so the values are no longer in letter order
    // afterwards. The karmic lessons only ask which digits occur and are not affected.
    u.HIDDENPASSION_VALUE = searchArraysForCommonItems(u.FULL_NAME_VALUES_ARRAY);
    u.HIDDENPASSION_VALUE_STRING = joinNumbers(u.HIDDENPASSION_VALUE);
}

void CoreNameModule::GenerateKarmicLesson()
{
    if (!s_person)
        return;
    User &u = *s_person;
    std::array<bool, 10> present{};
    for (const double v : u.FULL_NAME_VALUES_ARRAY) {
        // The value becomes an array index, so anything outside 1-9, fractional or NaN has to be
        // turned away first. Slot 0 stays unused.
        if (v >= 1 && v <= 9 && v == std::floor(v))
            present[std::size_t(v)] = true;
    }
    u.KARMICLESSONS_VALUE.clear();
    // Counting upwards leaves the missing digits in ascending order; a name without letters misses
    // all nine.
    for (int digit = 1; digit <= 9; ++digit) {
        if (!present[std::size_t(digit)])
            u.KARMICLESSONS_VALUE.append(digit);
    }
    u.KARMICLESSONS_VALUE_STRING = joinNumbers(u.KARMICLESSONS_VALUE);
}

void CoreNameModule::GenerateCornerstone()
{
    if (!s_person)
        return;
    User &u = *s_person;
    const QString &title = u.FIRST_NAME.Title;
    qsizetype length = title.isEmpty() ? 0 : 1;
    // A character outside the basic plane takes two code units; taking just one would cut it in
    // half.
    if (title.size() > 1 && title.at(0).isHighSurrogate() && title.at(1).isLowSurrogate())
        length = 2;
    u.CORNERSTONE_VALUE_STRING = title.left(length);
    // Nine less the missing digits is the number of different digits present: with 2 and 6 missing
    // it is 7. GenerateKarmicLesson must have run for this name first.
    u.SUBCONSCIOUS_VALUE = 9 - double(u.KARMICLESSONS_VALUE.size());
}

void CoreNameModule::GeneratePlaneValues()
{
    if (!s_person)
        return;
    User &u = *s_person;
    const ExpressionGenerator generator(u);
    // The raw sums are stored here; the reduced values and their texts go to separate fields
    // below.
    u.PLANE_VALUES_ARRAYS = generator.valuesArray;
    for (int plane = 0; plane < 4; ++plane) {
        double value = 0;
        QString text;
        reducePlane(generator.valuesArray[plane], value, text);
        const QString prefix = QLatin1String(kPlanePrefixes[plane]);
        // The field is addressed by its name, such as PHYSICAL_VALUE and, for the text,
        // PHYSICAL_VALUE_STRING.
        u.SetField(prefix + QStringLiteral("_VALUE"), value);
        u.SetField(prefix + QStringLiteral("_VALUE_STRING"), text);
    }
}

void CoreNameModule::GenerateTransits()
{
    if (!s_person)
        return;
    User &u = *s_person;
    u.TRANSITS_ARRAY.clear();
    u.SetTransit(u.FIRST_NAME, 0);
    u.SetTransit(u.MIDDLE_NAME, 1);
    u.SetTransit(u.LAST_NAME, 2);

    u.NAME_STATE = QStringLiteral("All");
    // The last name is looked at only when the middle name is blank.
    if (blankPart(u.MIDDLE_NAME))
        u.NAME_STATE = blankPart(u.LAST_NAME) ? QStringLiteral("First")
                                              : QStringLiteral("FirstLast");
    const bool all = u.NAME_STATE == QLatin1String("All");
    const bool firstOnly = u.NAME_STATE == QLatin1String("First");

    auto readLetter = [&u](int sequence, QString &letter, double &value) {
        letter = u.GetTransit(sequence).toUpper();
        // Anything other than a single letter a-z gives NaN as the value.
        value = GlobalNumUtilities::GetKeyValue(letter);
    };

    readLetter(0, u.PHYSICAL_TRANSIT_VALUE_STRING, u.PHYSICAL_TRANSIT_VALUE);
    // Missing parts borrow a letter: with a first name alone all three transits show the physical
    // one, and without a middle name the mental transit repeats the spiritual one. The spiritual
    // transit is therefore settled before the mental one.
    if (firstOnly) {
        u.SPIRITUAL_TRANSIT_VALUE_STRING = u.PHYSICAL_TRANSIT_VALUE_STRING;
        u.SPIRITUAL_TRANSIT_VALUE = u.PHYSICAL_TRANSIT_VALUE;
    } else {
        readLetter(2, u.SPIRITUAL_TRANSIT_VALUE_STRING, u.SPIRITUAL_TRANSIT_VALUE);
    }
    if (all) {
        readLetter(1, u.MENTAL_TRANSIT_VALUE_STRING, u.MENTAL_TRANSIT_VALUE);
    } else if (firstOnly) {
        u.MENTAL_TRANSIT_VALUE_STRING = u.PHYSICAL_TRANSIT_VALUE_STRING;
        u.MENTAL_TRANSIT_VALUE = u.PHYSICAL_TRANSIT_VALUE;
    } else {
        u.MENTAL_TRANSIT_VALUE_STRING = u.SPIRITUAL_TRANSIT_VALUE_STRING;
        u.MENTAL_TRANSIT_VALUE = u.SPIRITUAL_TRANSIT_VALUE;
    }

    // This year of life is the entry GetTransit reads.
    const double entry = std::isnan(u.REAL_AGE) ? kNaN : std::max(u.REAL_AGE - 1, 0.0);
    // Entries count from 0, so age 30 reads entry 29, while ages 0 and 1 both read entry 0. An
    // unknown age stays NaN, which EssenceSumAt hands on.
    ReduceEssence(EssenceSumAt(u, entry), u.ESSENCE_CYCLE_VALUE, u.ESSENCE_CYCLE_VALUE_STRING);
}

double CoreNameModule::EssenceSumAt(const User &u, double position)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(position >= 0) || position != std::floor(position))
        return kNaN;
    const auto valueAt = [position](const QStringList &sequence) {
        return position < double(sequence.size())
                   ? GlobalNumUtilities::GetKeyValue(sequence[qsizetype(position)])
                   : kNaN;
    };
    // NaN survives addition, so one counting list that is too short makes the whole sum NaN. Lists
    // that do not count for the name state are not read and cannot spoil it.
    double sum = valueAt(u.PHYSICAL_TRANSITS);
    if (u.NAME_STATE == QLatin1String("All"))
        sum += valueAt(u.MENTAL_TRANSITS) + valueAt(u.SPIRITUAL_TRANSITS);
    else if (u.NAME_STATE != QLatin1String("First"))
        sum += valueAt(u.SPIRITUAL_TRANSITS);
    return sum;
}

void CoreNameModule::CalculatePersonalCycle()
{
    if (!s_person)
        return;
    User &u = *s_person;
    const QDate day = u.BuiltOn();
    // For 1999 the passes give 28, then 10. With a day value of 5 and a month value of 3 the cycle
    // is 18, then 9. An invalid date makes the result NaN.
    double year = day.isValid() ? crunch(double(day.year())) : kNaN;
    if (year > 9)
        year = crunch(year);
    double cycle = year + u.DAY_VALUE + u.MONTH_VALUE;
    while (cycle > 9)
        cycle = crunch(cycle);
    u.PERSONAL_CYCLE_VALUE = cycle;
}

void CoreNameModule::ReduceEssence(double sum, double &value, QString &text)
{
    if (std::isnan(sum)) {
        value = kNaN;
        text.clear();
    } else if (sum <= 9) {
        value = sum;
        text = NumberText(sum);
    } else if (sum == 11 || sum == 16 || sum == 19 || sum == 22) {
        double digit = crunch(sum);
        while (digit > 9)
            digit = crunch(digit);
        value = sum;
        text = NumberText(sum) + QLatin1Char('/') + NumberText(digit);
    } else {
        // One pass is enough for three letters: they add up to at most 27, and 19, the only sum up
        // to there that needs two, is handled above.
        value = crunch(sum);
        text = NumberText(value);
    }
}

double CoreNameModule::CheckNameBalance(const NameObject &n)
{
    // Reads the list GetNameNumbers stores, so that pass must have run on the part.
    return n.ALL_VALUES_ARRAY.isEmpty() ? 0 : n.ALL_VALUES_ARRAY.first();
}

double CoreNameModule::GetResult(const QString &s)
{
    return s_person ? s_person->GetResult(s) : kNaN;
}

void CoreNameModule::GetNameNumbers(NameObject &str, bool isBirth)
{
    // Null for a current name or when no person is set; the part itself is still computed then.
    QList<double> *fullName =
        (isBirth && s_person) ? &s_person->FULL_NAME_VALUES_ARRAY : nullptr;
    const QString &title = str.Title;
    double vowels = 0, consonants = 0, total = 0;
    QList<double> values;
    values.reserve(title.size());
    // Walk the text itself, skipping white space, so that the y rule sees each letter's
    // neighbours where they stand (a blank beside a "y" is a neighbour that is no vowel).
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        double v = 0;
        // Tested before the letter lookup, which would give NaN for the asterisk and drop it.
        if (c == QLatin1Char('*')) {
            v = 7;
            consonants += v;
        } else {
            v = GlobalNumUtilities::GetKeyValue(c);
            // Digits, apostrophes and accented letters have no value and are left out; adding
            // their NaN would ruin every sum of the part.
            if (std::isnan(v))
                continue;
            const bool vowel = (c == QLatin1Char('y') || c == QLatin1Char('Y'))
                ? CheckYvowel(i, title)
                : CheckLetter(c);
            (vowel ? vowels : consonants) += v;
        }
        total += v;
        // Kept in letter order, since the balance number takes the first entry.
        values.append(v);
        if (fullName)
            fullName->append(v);
    }
    // Just one pass, so two digits can remain: 39 becomes 12. "Anna" has vowels 2, consonants 10
    // and total 12, stored as 2, 1 and 3.
    str.VOWEL_VALUE = GlobalNumUtilities::IsMasterNumber(vowels) ? vowels : crunch(vowels);
    str.CONST_VALUE = GlobalNumUtilities::IsMasterNumber(consonants) ? consonants : crunch(consonants);
    str.TOTAL_VALUE = GlobalNumUtilities::IsMasterNumber(total) ? total : crunch(total);
    str.ALL_VALUES_ARRAY = values;
    // Called last, when the sums and the value list are already in the part.
    str.CreateNameValues();
}

bool CoreNameModule::CheckYvowel(qsizetype i, const QString &title)
{
    const qsizetype size = title.size();
    if (i < 0 || i >= size)
        return false;
    // A position outside the text counts as no vowel, so a lone "y" is itself a vowel.
    auto vowelAt = [&](qsizetype k) { return k >= 0 && k < size && CheckLetter(title.at(k)); };
    // At the start only the next letter decides: a vowel in "Yvonne", a consonant in "Yolanda".
    if (i == 0)
        return !vowelAt(1);
    // At the end only the letter before decides: a vowel in "Mary", a consonant in "Kay".
    if (i == size - 1)
        return !vowelAt(i - 1);
    // Must come before the a/o test below, or the "y" of "Maya" would count as a vowel.
    if (vowelAt(i - 1))
        return false;
    const char16_t next = title.at(i + 1).unicode();
    // After a non-vowel, a following a or o still leaves it a vowel, as in "Ryan".
    if (next == 'a' || next == 'A' || next == 'o' || next == 'O')
        return true;
    return !vowelAt(i + 1); // e, i or u after it make it a consonant
}

bool CoreNameModule::CheckLetter(QChar c)
{
    // "y" is absent on purpose of the rule: CheckYvowel judges it by position, and a neighbouring
    // "y" counts there as no vowel.
    switch (c.unicode()) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return true;
    default:
        return false;
    }
}

bool CoreNameModule::CheckLetter(const QString &s)
{
    return s.size() == 1 && CheckLetter(s.at(0));
}

QList<double> CoreNameModule::searchArraysForCommonItems(QList<double> &a)
{
    // Default text order: compare the numbers' decimal texts. For the single digits that the
    // callers pass this is plain ascending order, which is cheaper to get.
    const bool digitsOnly = std::all_of(a.cbegin(), a.cend(), [](double v) {
        return v >= 0 && v <= 9 && v == std::floor(v);
    });
    if (digitsOnly) {
        std::stable_sort(a.begin(), a.end());
    } else {
        // In text order 10 stands before 9. The texts are made once per value, not at each
        // comparison.
        QList<std::pair<QString, double>> keyed;
        keyed.reserve(a.size());
        for (const double v : a)
            keyed.append({std::isnan(v) ? QStringLiteral("NaN") : NumberText(v), v});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &x, const auto &y) { return x.first < y.first; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            a[i] = keyed[i].second;
    }

    QList<double> result;
    qsizetype best = 0;
    // Equal values now stand side by side, so each turn measures one run. For 1, 1, 5, 5, 9 the
    // run of 1 sets the best count to 2, the 5 ties and is appended, the 9 falls short, and the
    // result is 1, 5. An empty list gives an empty result.
    for (qsizetype i = 0; i < a.size();) {
        qsizetype j = i + 1;
        while (j < a.size() && a[j] == a[i])
            ++j;
        const qsizetype count = j - i;
        if (i == 0 || count > best) {
            best = count;
            result = {a[i]};
        } else if (count == best) {
            result.append(a[i]);
        }
        i = j;
    }
    return result;
}
