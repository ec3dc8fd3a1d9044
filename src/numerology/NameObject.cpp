#include "NameObject.h"

#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"

#include <cmath>

namespace {

// A value over 9 takes up to two passes; a master number met in the value itself or after
// the first pass stays. The text records every stage.
void reduceValue(double &value, QString &text)
{
    if (std::isnan(value)) {
        text.clear();
        return;
    }
    text = QString::number(value);
    if (!(value > 9))
        return;
    const double first = GlobalNumUtilities::CrunchNumbers(value);
    text += QLatin1Char('/') + QString::number(first);
    double last = first;
    if (first > 9) {
        last = GlobalNumUtilities::CrunchNumbers(first);
        text += QLatin1Char('/') + QString::number(last);
    }
    if (GlobalNumUtilities::IsMasterNumber(value))
        return;
    value = GlobalNumUtilities::IsMasterNumber(first) ? first : last;
}

} // namespace

void NameObject::CreateNameValues()
{
    if (Title.isEmpty())
        return;
    Title = GlobalUtilities::Capitalize(Title);
    reduceValue(VOWEL_VALUE, VOWEL_VALUE_STRING);
    reduceValue(CONST_VALUE, CONST_VALUE_STRING);
    reduceValue(TOTAL_VALUE, TOTAL_VALUE_STRING);

    // One entry per character; a character outside the basic plane (two UTF-16 units) stays
    // one entry.
    LETTERS_ARRAY.clear();
    LETTER_VALUES_ARRAY.clear();
    for (qsizetype i = 0; i < Title.size(); ++i) {
        qsizetype length = 1;
        if (Title.at(i).isHighSurrogate() && i + 1 < Title.size()
            && Title.at(i + 1).isLowSurrogate())
            length = 2;
        const QString character = Title.mid(i, length);
        LETTERS_ARRAY.append(character);
        LETTER_VALUES_ARRAY.append(GlobalNumUtilities::GetKeyValue(character));
        i += length - 1;
    }
}

double NameObject::GetLetterValue(const QString &s)
{
    return GlobalNumUtilities::GetKeyValue(s);
}
