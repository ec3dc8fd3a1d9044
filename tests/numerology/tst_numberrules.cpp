// Letter values, vowels and the y rule, one pass of digit summing, and the most frequent
// values: the rules every number of the engine rests on.
#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::NaN;

// QTest fills the table in the slot ending in _data first, then runs the slot of the same name
// once per row. QFETCH finds a column by name and type, so both slots must agree on them.
class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void crunchNumbers_data();
    void crunchNumbers();
    void keyValue_data();
    void keyValue();
    void letterTableMatchesValues();
    void lifeNumber_data();
    void lifeNumber();
    void checkLetter_data();
    void checkLetter();
    void yRule_data();
    void yRule();
    void commonItems_data();
    void commonItems();
};

// One pass means the digits are added once and the sum is left as it is: 99 gives 18, not 9.
// Master numbers get no exception either, so 11 becomes 2. Repeated reduction belongs to
// GetLifeNumber.
void TestNumberRules::crunchNumbers_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("29 gives 11") << 29.0 << 11.0;
    QTest::newRow("19 gives 10, not 1") << 19.0 << 10.0;
    QTest::newRow("1984 gives 22") << 1984.0 << 22.0;
    QTest::newRow("99 gives 18") << 99.0 << 18.0;
    QTest::newRow("11 gives 2") << 11.0 << 2.0;
    QTest::newRow("0 gives 0") << 0.0 << 0.0;
    QTest::newRow("single digit unchanged") << 7.0 << 7.0;
    QTest::newRow("negative zero reads 0") << -0.0 << 0.0;
    QTest::newRow("-3 is NaN") << -3.0 << NaN;
    QTest::newRow("fraction is NaN") << 1.5 << NaN;
    QTest::newRow("NaN stays NaN") << NaN << NaN;
    QTest::newRow("infinity is NaN") << std::numeric_limits<double>::infinity() << NaN;
    QTest::newRow("1e20 gives 1") << 1e20 << 1.0;
    // The digits come from the shortest text that reads back as the same double,
    // 1152921504606847000, whose digits add up to 61. Summing the exact value ...846976 would give
    // 82.
    QTest::newRow("2^60 sums its shortest digits") << 1152921504606846976.0 << 61.0;
    // From 1e21 on the shortest text is in exponent form and is no longer a plain row of digits,
    // while 1e20 is still written out in full.
    QTest::newRow("1e21 has an exponent: NaN") << 1e21 << NaN;
}

void TestNumberRules::crunchNumbers()
{
    QFETCH(double, n);
    QFETCH(double, expected);
    CV_COMPARE_NUM(GlobalNumUtilities::CrunchNumbers(n), expected);
}

// Values run from 1 to 9 and start again, whatever the case of the letter. Anything but exactly
// one letter from a to z gives NaN, so a caller that adds values up has to skip those characters.
void TestNumberRules::keyValue_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<double>("expected");
    QTest::newRow("a") << "a" << 1.0;
    QTest::newRow("j") << "j" << 1.0;
    QTest::newRow("S upper") << "S" << 1.0;
    QTest::newRow("Y upper") << "Y" << 7.0;
    QTest::newRow("i") << "i" << 9.0;
    QTest::newRow("r") << "r" << 9.0;
    QTest::newRow("z") << "z" << 8.0;
    QTest::newRow("hyphen") << "-" << NaN;
    QTest::newRow("asterisk") << "*" << NaN;
    QTest::newRow("blank") << " " << NaN;
    QTest::newRow("digit") << "7" << NaN;
    QTest::newRow("two letters") << "ab" << NaN;
    QTest::newRow("empty") << "" << NaN;
    QTest::newRow("accented e") << QString::fromUtf8("é") << NaN;
    // Lower-casing first and looking up afterwards would turn this character into k and give it
    // the value 2. The row keeps the lookup limited to the 26 plain letters.
    QTest::newRow("Kelvin sign (lower-cases to k)") << QString(QChar(0x212A)) << NaN;
    QTest::newRow("Cyrillic a") << QString::fromUtf8("а") << NaN;
}

// Both functions answer for the same rows, so a change to one has to be made in the other as well.
void TestNumberRules::keyValue()
{
    QFETCH(QString, c);
    QFETCH(double, expected);
    CV_COMPARE_NUM(GlobalNumUtilities::GetKeyValue(c), expected);
    CV_COMPARE_NUM(NameObject::GetLetterValue(c), expected);
}

void TestNumberRules::letterTableMatchesValues()
{
    const QStringList &letters = GlobalUtilities::lettersArray;
    // The strings below hold 26 different letters. With the size fixed at 26 and each letter found
    // at its own index, no entry of the table is left unchecked.
    QCOMPARE(letters.size(), 26);
    const QString byValue[9] = {"ajs", "bkt", "clu", "dmv", "enw", "fox", "gpy", "hqz", "ir"};
    for (int value = 1; value <= 9; ++value) {
        for (const QChar c : byValue[value - 1]) {
            // The index decides the value: s is at index 18, and 18 % 9 + 1 is 1. A letter missing
            // from the table has index -1 and comes out as 0, which matches no value in the loop,
            // so it fails here.
            QCOMPARE(letters.indexOf(QString(c)) % 9 + 1, value);
            QCOMPARE(GlobalNumUtilities::GetKeyValue(QString(c)), double(value));
            QCOMPARE(GlobalNumUtilities::GetKeyValue(QString(c).toUpper()), double(value));
        }
    }
}

// The sum is repeated until one digit, 11 or 22 is left. The check for 11 and 22 comes before the
// first pass, otherwise 22 would become 4; 33 is not among the exceptions and goes down to 6.
void TestNumberRules::lifeNumber_data()
{
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("29 gives 11") << 29.0 << 11.0;
    QTest::newRow("38 gives 11") << 38.0 << 11.0;
    QTest::newRow("1999 gives 1 (28, 10, 1)") << 1999.0 << 1.0;
    QTest::newRow("22 unchanged") << 22.0 << 22.0;
    QTest::newRow("11 unchanged") << 11.0 << 11.0;
    QTest::newRow("33 is not kept") << 33.0 << 6.0;
    QTest::newRow("7") << 7.0 << 7.0;
    QTest::newRow("NaN") << NaN << NaN;
}

void TestNumberRules::lifeNumber()
{
    QFETCH(double, n);
    QFETCH(double, expected);
    CV_COMPARE_NUM(GlobalNumUtilities::GetLifeNumber(n), expected);
}

// A vowel here is one character out of a, e, i, o and u in either case. The y is left to
// CheckYvowel, because its answer depends on the neighbouring letters.
void TestNumberRules::checkLetter_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("vowel");
    QTest::newRow("a") << "a" << true;
    QTest::newRow("E") << "E" << true;
    QTest::newRow("u") << "u" << true;
    QTest::newRow("y is no vowel here") << "y" << false;
    QTest::newRow("consonant") << "b" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two vowels") << "ae" << false;
    QTest::newRow("accented") << QString::fromUtf8("é") << false;
}

void TestNumberRules::checkLetter()
{
    QFETCH(QString, s);
    QFETCH(bool, vowel);
    QCOMPARE(CoreNameModule::CheckLetter(s), vowel);
    QCOMPARE(User::CheckLetter(s), vowel);
}

// Positions count from 0. A y at the start is a vowel unless a vowel follows, and a y at the end
// is one unless a vowel comes before it. In between, a vowel before it or an e, i or u after it
// makes it a consonant.
void TestNumberRules::yRule_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("vowel");
    QTest::newRow("Yvonne: first, next no vowel") << "Yvonne" << 0 << true;
    QTest::newRow("Yolanda: first, next vowel") << "Yolanda" << 0 << false;
    QTest::newRow("Mary: last after consonant") << "Mary" << 3 << true;
    QTest::newRow("Ray: last after vowel") << "Ray" << 2 << false;
    QTest::newRow("Lynn: next no vowel") << "Lynn" << 1 << true;
    QTest::newRow("Bryan: next a") << "Bryan" << 2 << true;
    QTest::newRow("Myer: next e") << "Myer" << 1 << false;
    QTest::newRow("Maya: previous a") << "Maya" << 2 << false;
    QTest::newRow("Y alone") << "Y" << 0 << true;
    // Between two letters a following o leaves the y a vowel, as a following a does in Bryan,
    // although the same o makes the first letter of Yolanda a consonant.
    QTest::newRow("Byo: next o") << "Byo" << 1 << true;
    QTest::newRow("Kyu: next u") << "Kyu" << 1 << false;
    QTest::newRow("Lyin: next i") << "Lyin" << 1 << false;
    QTest::newRow("Mary Ellen: blank after y is no vowel") << "Mary Ellen" << 3 << true;
    QTest::newRow("MaryEllen: E after y") << "MaryEllen" << 3 << false;
    // A blank does not start a new word for the rule: this y is judged as one in the middle of the
    // text, with a blank before it and a v after it.
    QTest::newRow("Ann Yves: blank before y") << "Ann Yves" << 4 << true;
    QTest::newRow("Jo-Yi: hyphen before y") << "Jo-Yi" << 3 << false;
    QTest::newRow("Kyley second y: last after e") << "Kyley" << 4 << false;
    QTest::newRow("Kyley first y") << "Kyley" << 1 << true;
    QTest::newRow("position past the end") << "Ray" << 7 << false;
    QTest::newRow("negative position") << "Ray" << -1 << false;
    QTest::newRow("empty text") << "" << 0 << false;
}

void TestNumberRules::yRule()
{
    QFETCH(QString, title);
    QFETCH(int, position);
    QFETCH(bool, vowel);
    QCOMPARE(CoreNameModule::CheckYvowel(position, title), vowel);
}

// The values are sorted, then the longest runs of equal values are collected. All values that
// share the longest run are returned, in sorted order, so a list without repeats comes back whole.
void TestNumberRules::commonItems_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<QList<double>>("sortedAfter");
    QTest::newRow("two tie") << QList<double>{5, 1, 5, 1, 3} << QList<double>{1, 5}
                             << QList<double>{1, 1, 3, 5, 5};
    QTest::newRow("one value") << QList<double>{4} << QList<double>{4} << QList<double>{4};
    QTest::newRow("empty") << QList<double>{} << QList<double>{} << QList<double>{};
    QTest::newRow("all equally often") << QList<double>{3, 2, 1} << QList<double>{1, 2, 3}
                                       << QList<double>{1, 2, 3};
    QTest::newRow("later longer run wins") << QList<double>{2, 9, 9, 9, 2}
                                           << QList<double>{9} << QList<double>{2, 2, 9, 9, 9};
    QTest::newRow("John Paul Smith")
        << QList<double>{1, 6, 8, 5, 7, 1, 3, 3, 1, 4, 9, 2, 8} << QList<double>{1}
        << QList<double>{1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9};
    // Sorting compares the numbers as text, and "11" comes before "3". A numeric sort would change
    // both the order of the result and the list left behind.
    QTest::newRow("text order puts 11 before 3") << QList<double>{3, 11, 3, 11}
                                                 << QList<double>{11, 3}
                                                 << QList<double>{11, 11, 3, 3};
}

void TestNumberRules::commonItems()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, expected);
    QFETCH(QList<double>, sortedAfter);
    // The call sorts the list it is given, which is why values is not const here and is compared
    // again afterwards. A caller that needs the original order must pass a copy.
    const QList<double> result = CoreNameModule::searchArraysForCommonItems(values);
    CV_COMPARE_LIST(result, expected);
    CV_COMPARE_LIST(values, sortedAfter);
}

QTEST_GUILESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
