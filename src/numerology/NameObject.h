// One part of a person's name (first, middle or last; at birth or now): its text, the
// reduced vowel, consonant and total values of its letters, and its characters with their
// values, which the transits and the name charts walk.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class NameObject
{
public:
    NameObject() = default;

    // Finishes a part whose three values, Title and ALL_VALUES_ARRAY have been set: an empty
    // Title ends at once; otherwise Title is capitalised, each value over 9 reduced (11, 22
    // and 33 kept when the value or its first pass is one), and the character lists built.
    void CreateNameValues();

    // The value 1-9 of a one-letter text a-z in either case, NaN otherwise.
    static double GetLetterValue(const QString &s);

    QString Title;
    double VOWEL_VALUE = 0;
    double CONST_VALUE = 0;
    double TOTAL_VALUE = 0;
    // The reduction of each value as "stage/stage", filled by CreateNameValues.
    QString VOWEL_VALUE_STRING;
    QString CONST_VALUE_STRING;
    QString TOTAL_VALUE_STRING;
    // The value of each counted character (letters and "*") in text order.
    QList<double> ALL_VALUES_ARRAY;
    // Every character of the capitalised Title, blanks and hyphens included, and the value of
    // each (NaN for a character that is no letter a-z).
    QStringList LETTERS_ARRAY;
    QList<double> LETTER_VALUES_ARRAY;
    // The order in which CreateNameValues treats the three values.
    static inline const QStringList VALUE_TYPES_ARRAY = {
        QStringLiteral("VOWEL"), QStringLiteral("CONST"), QStringLiteral("TOTAL")};
};

Q_DECLARE_METATYPE(NameObject)
