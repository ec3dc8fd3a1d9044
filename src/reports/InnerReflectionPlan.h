// The plan of an inner reflection reading, worked out from the nine picks in tap order: the
// (reference, number) pairs of its reading requests in order, where each group starts, the
// sum of the picks, the progress total, and which chapter heading follows each text.
#pragma once

#include <QList>

struct InnerReflectionPlan
{
    QList<int> RefArray;     // 46 first, 47 centre, 48 most picked, 49 last, 50 never picked,
    QList<int> ResultsArray; // 51 differences, 52 digit sums; the numbers beside them
    int HP_Place = 2;        // most picked
    int L_Place = 0;         // last pick
    int KL_Place = 0;        // never picked
    int CH_Place = 0;        // differences
    int PIN_Place = 0;       // sums
    int MasterSum = 0;
    int TotalSteps = 0;      // requests + 1

    // The plan for nine picks (each 1 to 9); an empty plan for anything else.
    static InnerReflectionPlan Make(const QList<int> &picks);
    // The picks of a stored reading: exactly nine digits 1 to 9, else none.
    static QList<int> ParsePicks(const QString &numbers);

    bool isValid() const { return !RefArray.isEmpty(); }
    int requestCount() const { return int(RefArray.size()); }

    // The chapter whose heading block follows the k-th text received (1-based): 79 after the
    // first, 80 after the most-picked texts, 72 after the centre's, none after the last pick's,
    // 74 before the differences and 75 before the sums; 0 for none. When every number was
    // picked the differences follow the last pick's text directly and still get 74.
    int HeadingAfter(int k) const;

    static constexpr int kOpening = 76;
    static constexpr int kFirstHeading = 78;
    static constexpr int kClosingHeading = 81;
};
