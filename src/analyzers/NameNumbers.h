// The three numbers of one free text (a person's or a business's name as typed or recalled):
// dominant impression from every letter, vowel vibration from the vowels, base vibration from
// the consonants, each a digital root 0-9. Qt Core only; one analysis at a time.
#pragma once

#include "NameObject.h"

#include <QString>
#include <functional>

class NameNumbers
{
public:
    // Whether the y at a position of a text counts as a vowel.
    using YRule = std::function<bool(qsizetype, const QString &)>;

    // Sets ORIG_NAME and NAME2ANALYZE to text, cleans NAME2ANALYZE and analyses it.
    void ConvertName(const QString &text);
    // A new record titled NAME2ANALYZE, its letter sums, and the three results.
    void AnalyzeName();
    // Sets the three results from the record: digital roots of its values, masters included.
    void GenerateNameNumbers();

    // The cleaning of a typed text: digits spelled out, "&" as "and", "-", ".", ",", "!", "?"
    // and blanks removed, in that order; every other character kept with its case.
    static QString Clean(const QString &text);
    // The letter scan of the record's Title (white space removed first): a-z in either case and
    // "*" (7, a consonant) count; every other character counts nothing. Fills the three one-pass
    // sums and ALL_VALUES_ARRAY, then runs CreateNameValues. yRule classes each y.
    static void GetNameNumbers(NameObject &record, const YRule &yRule = &CheckYvowel);
    // The Y rule on the whole cleaned text, across the former word boundaries.
    static bool CheckYvowel(qsizetype position, const QString &text);
    // The vowel test: a, e, i, o, u in either case.
    static bool CheckLetter(QChar c);
    // A letter a-z in either case: the characters with a letter value.
    static bool IsLetter(QChar c);
    // Repeated one-pass digit sums until one digit (at most `passes` passes; 0 stays 0).
    static double Root(double value, int passes = 4);

    // True once an analysis found at least one countable character.
    bool CountsSomething() const { return !nameObject.ALL_VALUES_ARRAY.isEmpty(); }

    QString ORIG_NAME;
    QString NAME2ANALYZE;
    NameObject nameObject;
    double DOMINANT_IMPRESSION = 0;
    double VOWEL_VIBRATION = 0;
    double BASE_VIBRATION = 0;
};
