// Computes every number of a person that comes from the names: heart's desire, expression,
// personality and their minor twins, the bridge, balance, hidden passion, karmic lessons,
// subconscious self, cornerstone and planes, then the transits, essence and personal cycle.
// A class-level calculator working on one person at a time (the one given to Init), whose
// fields it writes; it also holds the vowel tests and the most-frequent-values rule.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class NameObject;
class User;

class CoreNameModule
{
public:
    CoreNameModule() = delete;

    // The letter groups of the planes, physical, mental, emotional, intuitive.
    static const QList<QStringList> &PlaneGroups();
    // 0-3 for a letter a-z in either case (its plane), -1 for anything else.
    static int PlaneOf(QChar c);

    // Makes u the person being computed (nullptr: none); resets its plane letter groups and
    // plane sums.
    static void Init(User *u);
    static User *Person();

    // Every name number of the person being computed, in order.
    static void LoadName();
    static void GenerateMinorNumbers();
    static void GenerateNameNumbers();
    static void GenerateBalanceNumber();
    static void GenerateHiddenPassion();
    static void GenerateKarmicLesson();
    static void GenerateCornerstone();
    static void GeneratePlaneValues();
    static void GenerateTransits();
    static void CalculatePersonalCycle();

    // The letter values (case ignored) at `position` of the transit lists that count by
    // NAME_STATE, added: physical, mental and spiritual for "All", physical and spiritual for
    // "FirstLast", physical alone for "First". NaN for a position that is negative, not whole
    // or past the end of a counting list.
    static double EssenceSumAt(const User &u, double position);
    // The essence rule for a sum of transit letter values: 1-9 stays; 11, 16, 19 and 22 are
    // kept, with the sum as value and "11/2", "16/7", "19/1", "22/4" as text (19 reaches its
    // digit through 10); any other sum over 9 takes one pass and shows the digit alone. NaN
    // gives NaN and the empty text.
    static void ReduceEssence(double sum, double &value, QString &text);

    // The first counted value of a part, 0 when it has none.
    static double CheckNameBalance(const NameObject &n);
    // The number field of the person being computed named s (NaN without one).
    static double GetResult(const QString &s);

    // The name-part pass: sums a part's letters into its vowel, consonant and total values,
    // then finishes it with CreateNameValues. With isBirth true every counted value is also
    // appended to the person's FULL_NAME_VALUES_ARRAY.
    static void GetNameNumbers(NameObject &str, bool isBirth = true);

    // Whether the "y" at position i of title counts as a vowel (judged with its neighbours in
    // that very text, blanks included).
    static bool CheckYvowel(qsizetype i, const QString &title);
    // True for "a", "e", "i", "o", "u" in either case; false for "y", a blank, the empty text.
    static bool CheckLetter(const QString &s);
    static bool CheckLetter(QChar c);

    // The most frequent values of a, ascending; sorts a in place in text order.
    static QList<double> searchArraysForCommonItems(QList<double> &a);

private:
    static inline User *s_person = nullptr;
};
