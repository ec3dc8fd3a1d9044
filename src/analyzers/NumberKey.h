// The two-digit keys of the phone-number and address readings: the digital root of each
// field's character values, the first field's root before the second's, as a number.
// Qt Core only.
#pragma once

#include <QString>

class NumberKey
{
public:
    NumberKey() = delete;

    // The first field's cleaning: "-", "&", ".", ",", "!", "?" and blanks removed.
    static QString ConvertName(const QString &text);
    // Phone: a digit counts its value, anything else 0.
    static double PhoneValue(const QString &field);
    // Address: a digit its value, a letter a-z its letter value 1-9, anything else 0.
    static double AddressValue(const QString &field);
    // Three passes of digit summing: one digit for any sum the fields can give; 0 stays 0.
    static double Root(double sum);

    // The key of prefix and line number (555, "1234" gives 61; 000, "1234" gives 1).
    static double PhoneKey(const QString &prefix, const QString &lineNumber);
    // The key of street name and house numbers ("Market Square", "24A" gives 57).
    static double AddressKey(const QString &streetName, const QString &houseNumbers);

    // Whether a text holds a digit (a phone field worth sending).
    static bool HasDigit(const QString &text);
    // Whether a text holds a letter a-z or a digit (an address field worth sending).
    static bool HasLetterOrDigit(const QString &text);
};
