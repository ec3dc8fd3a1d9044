/*
 * Turns a surname into seven numbers and rates it against a person's values. Analyze() cleans the
 * name, has NameNumbers sum its letters, reduces the sums to roots, finds the first vowel and
 * consonant, and adds up the pair points. One Y rule serves the sums and both letter searches, so
 * they agree on what a y is. resultsArray() only reads the stored fields, so Analyze() must run
 * first.
 */
#include "SurnameNumbers.h"

#include "CoreNameModule.h"
#include "GlobalUtilities.h"
#include "NameNumbers.h"

#include <cmath>

namespace {

// Positions in these two lists become results, so their order matters. The y is in both because
// the Y rule decides its kind case by case.
const QString kVowels = QStringLiteral("aeiouy");
const QString kConsonants = QStringLiteral("bcdfghjklmnpqrstvwxyz");

bool isY(QChar c) { return c == QLatin1Char('y') || c == QLatin1Char('Y'); }

// Whether the character at i of the analysed form is a vowel: a y by the surname's Y rule,
// anything else by the five-letter test.
bool isVowelAt(qsizetype i, const QString &text)
{
    return isY(text.at(i)) ? SurnameNumbers::CheckYvowel(i, text)
                           : CoreNameModule::CheckLetter(text.at(i));
}

} // namespace

void SurnameNumbers::Analyze(const QString &surname, const PersonValues &person)
{
    ORIG_NAME = surname;
    NAME2ANALYZE = Clean(surname);
    // A fresh object keeps the previous surname's sums out when Analyze() is called again.
    nameObject = NameObject();
    nameObject.Title = NAME2ANALYZE;
    NameNumbers::GetNameNumbers(nameObject, &SurnameNumbers::CheckYvowel);

    STRENGTH_SURVIVAL_STAMINA = NameNumbers::Root(nameObject.TOTAL_VALUE);
    MOTIVATIONAL_DRIVE = NameNumbers::Root(nameObject.VOWEL_VALUE);
    DEALING_WITH_DIFFICULTY = NameNumbers::Root(nameObject.CONST_VALUE);
    A_PASSION = GetFirstVowel(NAME2ANALYZE);
    CAREERS_AND_TALENTS = GetFirstConsonent(NAME2ANALYZE);
    WEAKNESS_CHALLENGE_TRIUMPH = std::abs(DEALING_WITH_DIFFICULTY - MOTIVATIONAL_DRIVE);

    const int points = PairPoints(person.expression, STRENGTH_SURVIVAL_STAMINA)
        + PairPoints(person.heartsDesire, MOTIVATIONAL_DRIVE)
        + PairPoints(person.personality, DEALING_WITH_DIFFICULTY)
        + PairPoints(person.heartsDesirePersonalityBridge, WEAKNESS_CHALLENGE_TRIUMPH);
    ANCESTRAL_INFLUENCE_RATING = points;
    RATING_BAND = RatingBand(points);
}

QString SurnameNumbers::Clean(const QString &surname)
{
    QString analysed = GlobalUtilities::strReplace(surname, QStringLiteral(" "), QString());
    return GlobalUtilities::strReplace(analysed, QStringLiteral("-"), QString());
}

bool SurnameNumbers::CheckYvowel(qsizetype position, const QString &text)
{
    if (position < 0 || position >= text.size())
        return false;
    // Only the two neighbours matter. A neighbouring y stands in as "e": a vowel that is not
    // a or o, which the five-letter rule then treats exactly as the six-letter list asks.
    const qsizetype start = qMax<qsizetype>(0, position - 1);
    QString window = text.mid(start, qMin<qsizetype>(text.size(), position + 2) - start);
    // The y being asked about must stay a y: for position 1 of "Lyyn" the window "Lyy" becomes
    // "Lye".
    for (qsizetype k = 0; k < window.size(); ++k) {
        if (start + k != position && isY(window.at(k)))
            window[k] = QLatin1Char('e');
    }
    return CoreNameModule::CheckYvowel(position - start, window);
}

bool SurnameNumbers::CheckLetter(QChar c)
{
    return kVowels.contains(c.toLower());
}

int SurnameNumbers::GetFirstVowel(const QString &analysed)
{
    for (qsizetype i = 0; i < analysed.size(); ++i) {
        if (NameNumbers::IsLetter(analysed.at(i)) && isVowelAt(i, analysed))
            return int(kVowels.indexOf(analysed.at(i).toLower())) + 1;
    }
    return 0;
}

// Counts from 0, unlike GetFirstVowel(), so b is 0 and "none" has to be -1. "Smith" gives 14 for
// its s, while its first vowel i gives 3.
int SurnameNumbers::GetFirstConsonent(const QString &analysed)
{
    for (qsizetype i = 0; i < analysed.size(); ++i) {
        if (NameNumbers::IsLetter(analysed.at(i)) && !isVowelAt(i, analysed))
            return int(kConsonants.indexOf(analysed.at(i).toLower()));
    }
    return -1;
}

int SurnameNumbers::PairPoints(double personValue, double surnameValue)
{
    if (personValue == surnameValue)
        return 6;
    // Zero counts as even: 0 and 4 earn 4 points, 7 and 4 earn none.
    const bool personEven = std::fmod(personValue, 2) == 0;
    const bool surnameEven = std::fmod(surnameValue, 2) == 0;
    return personEven == surnameEven ? 4 : 0;
}

int SurnameNumbers::RatingBand(int points)
{
    // Four pairs of 0, 4 or 6 points make an even total: 6 + 4 + 0 + 4 is 14, band 1. Band 2 is
    // therefore reached only by 10 and 12, and band 4 only by 0.
    if (points > 12)
        return 1;
    if (points >= 9)
        return 2;
    if (points >= 4)
        return 3;
    return 4;
}

QList<double> SurnameNumbers::resultsArray() const
{
    // The rating goes in as its band; the points themselves are left out.
    return {STRENGTH_SURVIVAL_STAMINA, MOTIVATIONAL_DRIVE, DEALING_WITH_DIFFICULTY, A_PASSION,
            CAREERS_AND_TALENTS, WEAKNESS_CHALLENGE_TRIUMPH, RATING_BAND};
}
