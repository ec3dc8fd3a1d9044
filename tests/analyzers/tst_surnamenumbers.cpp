// An ancestor's surname: its analysed form, the seven values sent in step order (the six-letter
// vowel test beside a y, the first vowel and consonant scans) and the rating against a person.
#include "SurnameNumbers.h"

#include <QtTest>

using Values = QList<double>;
using Person = SurnameNumbers::PersonValues;
// QtTest carries column values through Qt's meta-type system, so the struct has to be declared to
// it before values_data() uses it as a column.
Q_DECLARE_METATYPE(SurnameNumbers::PersonValues)

class TestSurnameNumbers : public QObject
{
    Q_OBJECT

private slots:
    void analysedForm_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("analysed");
        QTest::newRow("blanks and hyphens go") << "Van Der-Berg" << "VanDerBerg";
        QTest::newRow("nothing else changes") << "O'Neil & 2, Jr." << "O'Neil&2,Jr.";
        QTest::newRow("blanks only") << "   " << "";
    }
    void analysedForm()
    {
        QFETCH(QString, surname);
        QFETCH(QString, analysed);
        QCOMPARE(SurnameNumbers::Clean(surname), analysed);
    }

    // The seven values: total, vowel and consonant roots, first vowel 1-6, first consonant
    // 0-20 or -1, root difference, rating band.
    void values_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<Person>("person");
        QTest::addColumn<Values>("results");
        // The points add four pairs: the person's values, in order, against the total, vowel and
        // consonant roots and the root difference. For Young and {3, 9, 3, 6}, the pairs 3 and 1,
        // 9 and 9, 3 and 1, 6 and 8 give 4 + 6 + 4 + 4 = 18, which is band 1.
        QTest::addColumn<double>("points");
        const Person a{3, 9, 3, 6};
        const Person b{1, 2, 1, 2};
        // Every y beside a y: all three consonants.
        QTest::newRow("Yyy") << "Yyy" << a << Values{3, 0, 3, 0, 19, 3, 2} << 12.0;
        QTest::newRow("y before y after a consonant") << "Tyy" << a
                                                      << Values{7, 0, 7, 0, 15, 7, 3} << 8.0;
        // The y after d counts as a vowel: 5 + 5 + 7 = 17, root 8, against consonants 2 + 5 + 5 +
        // 4 = 16, root 7.
        QTest::newRow("Kennedy") << "Kennedy" << a << Values{6, 8, 7, 2, 7, 1, 3} << 4.0;
        // Beside the vowel o, the y is a consonant: 7 + 5 + 7 = 19, root 1. It is also the first
        // consonant, 19 when counting from b as 0.
        QTest::newRow("Young") << "Young" << a << Values{1, 9, 1, 4, 19, 8, 1} << 18.0;
        QTest::newRow("Smith") << "Smith" << a << Values{6, 9, 6, 3, 14, 3, 3} << 6.0;
        QTest::newRow("Smith, no agreement") << "Smith" << b << Values{6, 9, 6, 3, 14, 3, 4}
                                             << 0.0;
        QTest::newRow("leading comma skipped") << ",Smith" << b
                                               << Values{6, 9, 6, 3, 14, 3, 4} << 0.0;
        QTest::newRow("blanks inside") << "Mac Kay" << b << Values{9, 2, 7, 1, 9, 5, 1} << 14.0;
        QTest::newRow("begins with z") << "Zed" << b << Values{8, 5, 3, 2, 20, 2, 2} << 10.0;
        // A missing vowel is 0, but consonant 0 is b, so a missing consonant needs -1, as in the
        // next row.
        QTest::newRow("no vowel") << "Brr" << b << Values{2, 0, 2, 0, 0, 2, 2} << 10.0;
        // Zero roots still score: each even 2 of the person agrees with a 0 for 4 points, 8 in
        // all.
        QTest::newRow("blanks only") << "   " << b << Values{0, 0, 0, 0, -1, 0, 3} << 8.0;
    }
    void values()
    {
        QFETCH(QString, surname);
        QFETCH(Person, person);
        QFETCH(Values, results);
        SurnameNumbers s;
        s.Analyze(surname, person);
        // The surname is kept as given, blanks and commas included, although the values come from
        // its letters.
        QCOMPARE(s.ORIG_NAME, surname);
        QCOMPARE(s.resultsArray(), results);
        QTEST(s.ANCESTRAL_INFLUENCE_RATING, "points");
    }

    void pairPoints_data()
    {
        QTest::addColumn<double>("personValue");
        QTest::addColumn<double>("surnameValue");
        QTest::addColumn<int>("points");
        QTest::newRow("equal") << 3.0 << 3.0 << 6;
        QTest::newRow("both odd") << 3.0 << 1.0 << 4;
        QTest::newRow("both even, surname 0") << 2.0 << 0.0 << 4;
        QTest::newRow("different parity") << 3.0 << 6.0 << 0;
        // Master numbers are not reduced before comparing; 11 taken as 2 would be equal here and
        // earn 6.
        QTest::newRow("master 11 counts odd") << 11.0 << 2.0 << 0;
        QTest::newRow("master 11 beside an odd root") << 11.0 << 1.0 << 4;
        QTest::newRow("master 22 counts even") << 22.0 << 4.0 << 4;
        QTest::newRow("master 33 never equals 6") << 33.0 << 6.0 << 0;
    }
    void pairPoints()
    {
        QFETCH(double, personValue);
        QFETCH(double, surnameValue);
        QTEST(SurnameNumbers::PairPoints(personValue, surnameValue), "points");
    }

    void band_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("band");
        // The bands begin at 13, 9 and 4 points. Four pairs worth 0, 4 or 6 each make only even
        // sums up to 24, so the odd rows pin the borders rather than show totals a surname can
        // reach.
        for (const auto &[points, band] : QList<QPair<int, int>>{
                 {24, 1}, {14, 1}, {13, 1}, {12, 2}, {10, 2}, {9, 2}, {8, 3}, {4, 3}, {3, 4},
                 {0, 4}})
            QTest::addRow("%d points", points) << points << band;
    }
    void band()
    {
        QFETCH(int, points);
        QTEST(SurnameNumbers::RatingBand(points), "band");
    }
};

QTEST_APPLESS_MAIN(TestSurnameNumbers)
#include "tst_surnamenumbers.moc"
