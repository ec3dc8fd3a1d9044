// The seven values of an ancestor's surname and how well it agrees with a person's own
// numbers: total, vowel and consonant roots, first vowel and first consonant, the root
// difference, and the rating points and band. Qt Core only.
#pragma once

#include "NameObject.h"

#include <QList>
#include <QString>

class SurnameNumbers
{
public:
    // The person's values the surname is rated against, in rating order.
    struct PersonValues {
        double expression = 0;
        double heartsDesire = 0;
        double personality = 0;
        double heartsDesirePersonalityBridge = 0;
    };

    // Analyses surname for person: the analysed form (blanks and hyphens removed), the sums,
    // the seven values and the rating.
    void Analyze(const QString &surname, const PersonValues &person);

    // The analysed form: only blanks and hyphens go.
    static QString Clean(const QString &surname);
    // The Y rule with the six-letter vowel test for the y's neighbours: a neighbouring y counts
    // as a vowel (so a y before a y, after a non-vowel, is a consonant).
    static bool CheckYvowel(qsizetype position, const QString &text);
    // True for a, e, i, o, u, y in either case.
    static bool CheckLetter(QChar c);
    // 1-6 for the first vowel of the analysed form (a, e, i, o, u, y), 0 when none. Non-letters
    // are skipped.
    static int GetFirstVowel(const QString &analysed);
    // 0-20 for the first consonant (b ... z of the 21-letter list), -1 when none. Non-letters
    // are skipped.
    static int GetFirstConsonent(const QString &analysed);
    // 6 for equal values, 4 for the same parity, 0 otherwise.
    static int PairPoints(double personValue, double surnameValue);
    // 1 above 12 points, 2 for 9-12, 3 for 4-8, 4 below 4.
    static int RatingBand(int points);

    // The seven numbers sent, in step order.
    QList<double> resultsArray() const;

    QString ORIG_NAME;
    QString NAME2ANALYZE;
    NameObject nameObject;
    double STRENGTH_SURVIVAL_STAMINA = 0;
    double MOTIVATIONAL_DRIVE = 0;
    double DEALING_WITH_DIFFICULTY = 0;
    double A_PASSION = 0;
    double CAREERS_AND_TALENTS = -1;
    double WEAKNESS_CHALLENGE_TRIUMPH = 0;
    double ANCESTRAL_INFLUENCE_RATING = 0; // points 0-24
    double RATING_BAND = 4;
};
