/*
 * Reduces a text to three digits: one from all its counted characters, one from the vowels and one
 * from the consonants. ConvertName cleans the text and hands it to AnalyzeName, which has
 * GetNameNumbers scan it into a fresh record and GenerateNameNumbers reduce the record's sums. The
 * steps share the object's fields, so each relies on the one before it. The scan itself is static
 * and can be run on any record.
 */
#include "NameNumbers.h"

#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"

#include <QList>
#include <QPair>

namespace {

// The cleaning replacements, applied in this order, each on the whole text.
const QList<QPair<QString, QString>> &cleaningTable()
{
    // The replacement words consist of letters only, so no later entry changes what an earlier one
    // wrote. "Studio 54, Inc." becomes "StudiofivefourInc".
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("0"), QStringLiteral("zero")}, {QStringLiteral("1"), QStringLiteral("one")},
        {QStringLiteral("2"), QStringLiteral("two")}, {QStringLiteral("3"), QStringLiteral("three")},
        {QStringLiteral("4"), QStringLiteral("four")}, {QStringLiteral("5"), QStringLiteral("five")},
        {QStringLiteral("6"), QStringLiteral("six")}, {QStringLiteral("7"), QStringLiteral("seven")},
        {QStringLiteral("8"), QStringLiteral("eight")}, {QStringLiteral("9"), QStringLiteral("nine")},
        {QStringLiteral("-"), QString()}, {QStringLiteral("&"), QStringLiteral("and")},
        {QStringLiteral("."), QString()}, {QStringLiteral(","), QString()},
        {QStringLiteral("!"), QString()}, {QStringLiteral("?"), QString()},
        {QStringLiteral(" "), QString()}};
    return table;
}

} // namespace

void NameNumbers::ConvertName(const QString &text)
{
    ORIG_NAME = text;
    NAME2ANALYZE = Clean(text);
    AnalyzeName();
}

void NameNumbers::AnalyzeName()
{
    // A new record keeps values of the previous name out of the results.
    nameObject = NameObject();
    nameObject.Title = NAME2ANALYZE;
    GetNameNumbers(nameObject);
    nameObject.CreateNameValues();
    GenerateNameNumbers();
}

// The record's sums have been through one pass already and may still have two digits; the passes
// here take them down to one.
void NameNumbers::GenerateNameNumbers()
{
    VOWEL_VIBRATION = Root(nameObject.VOWEL_VALUE, 4);
    DOMINANT_IMPRESSION = Root(nameObject.TOTAL_VALUE, 3);
    BASE_VIBRATION = Root(nameObject.CONST_VALUE, 3);
}

QString NameNumbers::Clean(const QString &text)
{
    QString cleaned = text;
    for (const auto &[search, replacement] : cleaningTable())
        cleaned = GlobalUtilities::strReplace(cleaned, search, replacement);
    return cleaned;
}

// Sorts each counted character into vowels or consonants and adds it to the total as well. The
// record's Title is overwritten with the text without white space.
void NameNumbers::GetNameNumbers(NameObject &record, const YRule &yRule)
{
    const QString title = GlobalUtilities::RemoveWhiteSpaces(record.Title);
    record.Title = title;
    double total = 0, vowels = 0, consonants = 0;
    QList<double> values;
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        double value = 0;
        bool vowel = false;
        if (c == QLatin1Char('*')) {
            value = 7;
        } else if (IsLetter(c)) {
            value = GlobalNumUtilities::GetKeyValue(c);
            // The position passed to the rule is an index into the stripped title, so that same
            // string must go with it and not record.Title as it first came in.
            vowel = (c == QLatin1Char('y') || c == QLatin1Char('Y')) ? yRule(i, title)
                                                                     : CheckLetter(c);
        } else {
            // Skipped characters add no entry to the value list either; this is why
            // CountsSomething can test whether that list is empty.
            continue; // blanks, hyphens, marks and letters outside a-z count nothing
        }
        (vowel ? vowels : consonants) += value;
        total += value;
        values.append(value);
    }
    record.TOTAL_VALUE = GlobalNumUtilities::CrunchNumbers(total);
    record.VOWEL_VALUE = GlobalNumUtilities::CrunchNumbers(vowels);
    record.CONST_VALUE = GlobalNumUtilities::CrunchNumbers(consonants);
    record.ALL_VALUES_ARRAY = values;
    record.CreateNameValues();
}

bool NameNumbers::CheckYvowel(qsizetype position, const QString &text)
{
    return CoreNameModule::CheckYvowel(position, text);
}

bool NameNumbers::CheckLetter(QChar c)
{
    return CoreNameModule::CheckLetter(c);
}

bool NameNumbers::IsLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The first pass runs whatever `passes` says, and the loop stops early once one digit is left.
// With three passes 199 goes to 19, 10 and 1.
double NameNumbers::Root(double value, int passes)
{
    double result = GlobalNumUtilities::CrunchNumbers(value);
    for (int pass = 1; pass < passes && result > 9; ++pass)
        result = GlobalNumUtilities::CrunchNumbers(result);
    return result;
}
