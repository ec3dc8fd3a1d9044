/*
 * Turns two typed fields into one two-digit key. Each field is summed by character, the sum is
 * reduced to a digit, and the first field's digit becomes the tens, the second's the units.
 * HasDigit and HasLetterOrDigit tell whether a text holds anything that the phone or the address
 * sum would count.
 */
#include "NumberKey.h"

#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The letter value 1-9 of a-z in either case, 0 for anything else.
double letterValue(QChar c)
{
    // One NaN would spoil the whole sum, so a character without a value counts 0.
    const double value = GlobalNumUtilities::GetKeyValue(c);
    return std::isnan(value) ? 0 : value;
}

} // namespace

QString NumberKey::ConvertName(const QString &text)
{
    // Unlike the cleaning of names, digits stay digits here, because they are summed by their own
    // value.
    static const QStringList removed = {QStringLiteral("-"), QStringLiteral("&"),
                                        QStringLiteral("."), QStringLiteral(","),
                                        QStringLiteral("!"), QStringLiteral("?"),
                                        QStringLiteral(" ")};
    QString cleaned = text;
    for (const QString &search : removed)
        cleaned = GlobalUtilities::strReplace(cleaned, search, QString());
    return cleaned;
}

// Letters and signs add 0, so "12-3" gives 6.
double NumberKey::PhoneValue(const QString &field)
{
    double sum = 0;
    for (const QChar c : field)
        sum += isDigit(c) ? c.unicode() - '0' : 0;
    return sum;
}

double NumberKey::AddressValue(const QString &field)
{
    double sum = 0;
    for (const QChar c : field)
        sum += isDigit(c) ? c.unicode() - '0' : letterValue(c);
    return sum;
}

double NumberKey::Root(double sum)
{
    double root = sum;
    // Three passes are enough for sums of this size: 199 goes to 19, 10 and 1. A sum of 0 stays 0.
    for (int pass = 0; pass < 3; ++pass)
        root = GlobalNumUtilities::CrunchNumbers(root);
    return root;
}

double NumberKey::PhoneKey(const QString &prefix, const QString &lineNumber)
{
    // For "555" and "1234" the sums are 15 and 10, the roots 6 and 1, and the key 61. A field
    // without digits puts 0 in its place.
    return Root(PhoneValue(ConvertName(prefix))) * 10 + Root(PhoneValue(lineNumber));
}

double NumberKey::AddressKey(const QString &streetName, const QString &houseNumbers)
{
    return Root(AddressValue(ConvertName(streetName))) * 10 + Root(AddressValue(houseNumbers));
}

bool NumberKey::HasDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isDigit);
}

bool NumberKey::HasLetterOrDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return isDigit(c) || letterValue(c) > 0; });
}
