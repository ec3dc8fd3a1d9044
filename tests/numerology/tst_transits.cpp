// The letters in transit, one per year of life, from each birth-name part, and the essence
// of the present year read from them by the name state.
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::NaN;
using PersonFixture::build;

// Each test builds a whole person and reads the finished fields, so the name parts, the age and
// the name state are all involved in every expected letter.
class TestTransits : public QObject
{
    Q_OBJECT

private slots:
    void essence_data();
    void essence();
    void sequenceShape_data();
    void sequenceShape();
    void singleCharacterIsCopied();
    void sequenceOrderAndLookup();
    void transitOutsideTheLists_data();
    void transitOutsideTheLists();
};

// A list is made in 80 steps through the characters of a part, each step adding its letter as
// often as its value. John is worth 1 + 6 + 8 + 5 = 20 and gets 20 rounds, 400 entries; Smith is
// worth 24 and gets 16 rounds, 384 entries. At 30, entry 29 is the tenth of a round of John, an h,
// and the sixth of a round of Smith, an i.
void TestTransits::essence_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<double>>("lengths");
    QTest::addColumn<QString>("letters"); // physical, mental, spiritual
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("essence");
    QTest::addColumn<QString>("essenceText");

    // Built on 15 June 2026: 01/01/1996 is 30 years old, entry 29.
    QTest::newRow("John Paul Smith at 30") << "John" << "Paul" << "Smith" << "01/01/1996"
        << "All" << QList<double>{400, 280, 384} << "HPI" << QList<double>{8, 7, 9}
        << 6.0 << "6";
    // Without a middle name the mental letter is read from the last name, so its list may be empty
    // while the letter is not.
    QTest::newRow("John Smith at 30, no middle name") << "John" << "" << "Smith" << "01/01/1996"
        << "FirstLast" << QList<double>{400, 0, 384} << "HII" << QList<double>{8, 9, 9}
        << 8.0 << "8";
    // The entry is the age less one, but not below 0, so ages 0 and 1 and a birth still to come
    // share the first letters: 1 + 7 + 1 = 9.
    QTest::newRow("age 0 reads entry 0") << "John" << "Paul" << "Smith" << "01/01/2026"
        << "All" << QList<double>{400, 280, 384} << "JPS" << QList<double>{1, 7, 1}
        << 9.0 << "9";
    QTest::newRow("age 1 reads entry 0") << "John" << "Paul" << "Smith" << "01/01/2025"
        << "All" << QList<double>{400, 280, 384} << "JPS" << QList<double>{1, 7, 1}
        << 9.0 << "9";
    QTest::newRow("future birth reads entry 0") << "John" << "Paul" << "Smith" << "01/01/2030"
        << "All" << QList<double>{400, 280, 384} << "JPS" << QList<double>{1, 7, 1}
        << 9.0 << "9";
    QTest::newRow("one-letter first name alone") << "j" << "" << "" << "01/01/1996"
        << "First" << QList<double>{120, 0, 0} << "JJJ" << QList<double>{1, 1, 1}
        << 1.0 << "1";
    // A blank part still gets its 120 entries, yet the name state counts it as missing. The
    // letters therefore follow the state and not the length of the list.
    QTest::newRow("middle name of one blank") << "John" << " " << "Smith" << "01/01/1996"
        << "FirstLast" << QList<double>{400, 120, 384} << "HII" << QList<double>{8, 9, 9}
        << 8.0 << "8";
    QTest::newRow("last name of one blank too") << "John" << "" << " " << "01/01/1996"
        << "First" << QList<double>{400, 0, 120} << "HHH" << QList<double>{8, 8, 8}
        << 8.0 << "8";
    QTest::newRow("essence 19") << "I" << "I" << "A" << "01/01/1996"
        << "All" << QList<double>{120, 120, 120} << "IIA" << QList<double>{9, 9, 1}
        << 19.0 << "19/1";
    // 9 + 9 + 2 = 20 is reduced to 2, while the neighbouring rows keep 11, 16, 19 and 22 and show
    // the reduced digit after a slash.
    QTest::newRow("essence 20") << "I" << "I" << "B" << "01/01/1996"
        << "All" << QList<double>{120, 120, 120} << "IIB" << QList<double>{9, 9, 2}
        << 2.0 << "2";
    QTest::newRow("essence 22") << "I" << "I" << "D" << "01/01/1996"
        << "All" << QList<double>{120, 120, 120} << "IID" << QList<double>{9, 9, 4}
        << 22.0 << "22/4";
    // The borrowed mental letter is shown but not added again: 9 + 7 = 16. Counting all three
    // letters would give 23 and then 5.
    QTest::newRow("essence 16") << "I" << "" << "G" << "01/01/1996"
        << "FirstLast" << QList<double>{120, 0, 120} << "IGG" << QList<double>{9, 7, 7}
        << 16.0 << "16/7";
    QTest::newRow("essence 11") << "I" << "" << "B" << "01/01/1996"
        << "FirstLast" << QList<double>{120, 0, 120} << "IBB" << QList<double>{9, 2, 2}
        << 11.0 << "11/2";
}

void TestTransits::essence()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, dob);
    QFETCH(QString, state);
    QFETCH(QList<double>, lengths);
    QFETCH(QString, letters);
    QFETCH(QList<double>, values);
    QFETCH(double, essence);
    QFETCH(QString, essenceText);

    const auto u = build(first, middle, last, dob);
    QCOMPARE(u->NAME_STATE, state);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    CV_COMPARE_LIST((QList<double>{double(u->PHYSICAL_TRANSITS.size()),
                                   double(u->MENTAL_TRANSITS.size()),
                                   double(u->SPIRITUAL_TRANSITS.size())}),
                    lengths);
    QCOMPARE(u->PHYSICAL_TRANSIT_VALUE_STRING + u->MENTAL_TRANSIT_VALUE_STRING
                 + u->SPIRITUAL_TRANSIT_VALUE_STRING,
             letters);
    CV_COMPARE_LIST((QList<double>{u->PHYSICAL_TRANSIT_VALUE, u->MENTAL_TRANSIT_VALUE,
                                   u->SPIRITUAL_TRANSIT_VALUE}),
                    values);
    CV_COMPARE_NUM(u->ESSENCE_CYCLE_VALUE, essence);
    QCOMPARE(u->ESSENCE_CYCLE_VALUE_STRING, essenceText);
}

// The opening covers at least one full round and the start of the next, so it shows both the order
// of the letters and how often each is repeated.
void TestTransits::sequenceShape_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening"); // the first entries, one character each
    QTest::newRow("John: 20 rounds of J, 6 o, 8 h, 5 n") << "john" << 400
                                                     << "JoooooohhhhhhhhnnnnnJo";
    QTest::newRow("Al") << "al" << 160 << "AlllAl";
    // The hyphen takes a step without adding an entry. Ten characters make 8 rounds of the 80
    // steps, and a round is worth 44, so 352 entries result.
    QTest::newRow("Anne-Marie steps over the hyphen") << "anne-marie" << 352
        << "AnnnnnnnnnneeeeemmmmarrrrrrrrriiiiiiiiieeeeeA";
    // Three characters fit 26 times into 80 steps, with two steps left over. The 26 rounds give 78
    // entries, the last A one more and the blank none: 79.
    QTest::newRow("blank uses its step, adds nothing") << "a b" << 79 << "ABBABB";
    QTest::newRow("asterisk adds nothing") << "a*" << 40 << "AA";
    // A part of one character skips the steps and is copied 120 times, even if it has no value.
    QTest::newRow("one character of no value") << "-" << 120 << "--";
    QTest::newRow("no letter with a value") << QString::fromUtf8("Иван") << 0 << "";
    QTest::newRow("empty part") << "" << 0 << "";
}

void TestTransits::sequenceShape()
{
    QFETCH(QString, part);
    QFETCH(int, length);
    QFETCH(QString, opening);

    // The pointer returned by build is a temporary. The reference stays usable because
    // NumerologyState::USER holds the same person; building another current person before the last
    // use would end that.
    const QStringList &sequence = build(part, "", "")->PHYSICAL_TRANSITS;
    QCOMPARE(sequence.size(), length);
    QCOMPARE(sequence.mid(0, opening.size()).join(QString()), opening);
    // In a longer part a hyphen must not show up as an entry. The part "-" is exempt, being copied
    // as it is.
    if (part != "-")
        QVERIFY(!sequence.contains("-"));
}

// The emoji takes two UTF-16 units in a QString but counts as one character. Going by size() would
// send it through the steps, where neither half has a value, and the list would end up empty.
void TestTransits::singleCharacterIsCopied()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QStringList &sequence = build(emoji, "", "")->PHYSICAL_TRANSITS;
    QCOMPARE(sequence, QStringList(QList<QString>(120, emoji)));
}

void TestTransits::sequenceOrderAndLookup()
{
    const auto u = build("John", "Paul", "Smith", "01/01/1996");
    // GetTransit uses the same order for its argument: 0 physical, 1 mental, 2 spiritual.
    QCOMPARE(u->TRANSITS_ARRAY.size(), 3);
    QCOMPARE(u->TRANSITS_ARRAY.at(0), u->PHYSICAL_TRANSITS);
    QCOMPARE(u->TRANSITS_ARRAY.at(1), u->MENTAL_TRANSITS);
    QCOMPARE(u->TRANSITS_ARRAY.at(2), u->SPIRITUAL_TRANSITS);
    QCOMPARE(u->GetField("PHYSICAL_TRANSITS").toStringList(), u->PHYSICAL_TRANSITS);
    QCOMPARE(u->GetField("MENTAL_TRANSITS").toStringList(), u->MENTAL_TRANSITS);
    QCOMPARE(u->GetField("SPIRITUAL_TRANSITS").toStringList(), u->SPIRITUAL_TRANSITS);
    // Letters keep the case of the capitalised title; the present letters are upper-cased.
    QCOMPARE(u->PHYSICAL_TRANSITS.at(29), QString("h"));
    QCOMPARE(u->GetTransit(0), QString("h"));
    // A round of Paul has 14 entries, so entry 29 is the second of the seven for the capital P.
    QCOMPARE(u->GetTransit(1), QString("P"));
    QCOMPARE(u->GetTransit(2), QString("i"));
}

// The lists do not wrap round at their end. An age beyond them, an unknown age or an empty list
// leaves that letter empty, and the other letters are still filled in.
void TestTransits::transitOutsideTheLists_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("present"); // the letters that exist
    QTest::newRow("age past every list") << "John" << "Paul" << "Smith" << "01/01/1500" << "";
    // Entry 325: the 280 mental entries have ended; physical o, spiritual i remain.
    QTest::newRow("age past the mental list only") << "John" << "Paul" << "Smith" << "01/01/1700"
                                                   << "OI";
    // The state is All although the last name is empty, so the spiritual letter is looked up in
    // the empty list and not borrowed from another part.
    QTest::newRow("empty last name in state All") << "John" << "Paul" << "" << "01/01/1996" << "HP";
    QTest::newRow("birth date without an age") << "John" << "Paul" << "Smith" << "" << "";
    QTest::newRow("no name at all") << "" << "" << "" << "01/01/1996" << "";
}

void TestTransits::transitOutsideTheLists()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, dob);
    QFETCH(QString, present);

    const auto u = build(first, middle, last, dob);
    QCOMPARE(u->PHYSICAL_TRANSIT_VALUE_STRING + u->MENTAL_TRANSIT_VALUE_STRING
                 + u->SPIRITUAL_TRANSIT_VALUE_STRING,
             present);
    // A missing letter has no value, so the essence cannot be formed.
    CV_COMPARE_NUM(u->ESSENCE_CYCLE_VALUE, NaN);
    QVERIFY(u->ESSENCE_CYCLE_VALUE_STRING.isEmpty());
    // The argument is a double, so it has to be checked before it becomes an index: 0.5 must not
    // be cut down to 0, and converting 1e300 to an integer type is undefined in C++.
    for (const double n : {-1.0, 3.0, 0.5, NaN, 1e300})
        QVERIFY(u->GetTransit(n).isEmpty());
}

QTEST_GUILESS_MAIN(TestTransits)
#include "tst_transits.moc"
