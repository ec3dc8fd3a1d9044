// The three numbers of a free text: the cleaning, the letter scan with the Y rule across the
// former word boundaries, and the reduction to single digits with no master kept.
#include "NameNumbers.h"

#include <QtTest>

using Values = QList<double>;

// Each data slot feeds the test slot of the same base name, one run per row. NameNumbers turns a
// text into NAME2ANALYZE, then into one value per counted character, and then into three digits:
// from all values, from the vowels' and from the consonants'.
class TestFreeTextNumbers : public QObject
{
    Q_OBJECT

private slots:
    void cleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // Each digit is spelled by itself, so 10 gives "onezero" and not "ten"; the spelling
        // decides which letters are summed later.
        QTest::newRow("digits one by one") << "Studio 10" << "Studioonezero";
        QTest::newRow("every digit") << "0123456789"
                                     << "zeroonetwothreefourfivesixseveneightnine";
        QTest::newRow("marks and blanks go") << "A-B.C,D!E?F G" << "ABCDEFG";
        QTest::newRow("ampersand") << "Ray & Sky" << "RayandSky";
        // Kept marks such as the apostrophe add no value, yet they still matter as the neighbour
        // of a y.
        QTest::newRow("other marks stay") << "Harry's (#$%+) Zoë" << "Harry's(#$%+)Zoë";
        QTest::newRow("case kept") << "McDONALD" << "McDONALD";
        QTest::newRow("empty") << "" << "";
    }
    void cleaning()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(NameNumbers::Clean(text), cleaned);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<Values>("values");
        QTest::addColumn<double>("dominant");
        QTest::addColumn<double>("vowel");
        QTest::addColumn<double>("base");
        // Raw sums 33 / 11 / 22: no master survives.
        QTest::newRow("Sunny Day") << "Sunny Day" << "SunnyDay" << Values{1, 3, 5, 5, 7, 4, 1, 7}
                                   << 6.0 << 2.0 << 4.0;
        // The first y stands between two vowels and counts as a consonant, the last follows K and
        // counts as a vowel: vowels 1+1+7 = 9, consonants 28, then 10, then 1.
        QTest::newRow("Ray & Sky") << "Ray & Sky" << "RayandSky"
                                   << Values{9, 1, 7, 1, 5, 4, 1, 2, 7} << 1.0 << 9.0 << 1.0;
        // The total 48 needs two rounds, 12 and then 3; vowels and consonants each sum to 24,
        // hence 6 and 6.
        QTest::newRow("Blue 7 Cafe") << "Blue 7 Cafe" << "BluesevenCafe"
                                     << Values{2, 3, 3, 5, 1, 5, 4, 5, 5, 3, 1, 6, 5} << 3.0
                                     << 6.0 << 6.0;
        QTest::newRow("Rhythm") << "Rhythm" << "Rhythm" << Values{9, 8, 7, 2, 8, 4} << 2.0
                                << 7.0 << 4.0;
        // The consonants sum to 29, then 11, and 11 is reduced once more to 2.
        QTest::newRow("Studio 10") << "Studio 10" << "Studioonezero"
                                   << Values{1, 2, 3, 4, 9, 6, 6, 5, 5, 8, 5, 9, 6} << 6.0 << 4.0
                                   << 2.0;
        // The asterisk carries the value 7 and falls to the consonants: 1+7+7 = 15, then 6.
        QTest::newRow("asterisk a consonant") << "Joy*" << "Joy*" << Values{1, 6, 7, 7} << 3.0
                                              << 6.0 << 6.0;
        QTest::newRow("Top Hat, Inc.") << "Top Hat, Inc." << "TopHatInc"
                                       << Values{2, 6, 7, 8, 1, 2, 9, 5, 3} << 7.0 << 7.0 << 9.0;
        // The apostrophe is no vowel: the y before it is one.
        QTest::newRow("Harry's Bar & Grill")
            << "Harry's Bar & Grill" << "Harry'sBarandGrill"
            << Values{8, 1, 9, 9, 7, 1, 2, 1, 9, 1, 5, 4, 7, 9, 9, 3, 3} << 7.0 << 1.0 << 6.0;
        // Three letters remain after cleaning but only two have values, so the value list can be
        // shorter than the text.
        QTest::newRow("accented letter counts nothing") << "Zoë" << "Zoë" << Values{8, 6} << 5.0
                                                        << 6.0 << 8.0;
        QTest::newRow("100") << "100" << "onezerozero"
                             << Values{6, 5, 5, 8, 5, 9, 6, 8, 5, 9, 6} << 9.0 << 6.0 << 3.0;
        // 0 stands for "no letter of this kind": adding the digits of a positive sum cannot end at
        // 0.
        QTest::newRow("Yyy all vowels") << "Yyy" << "Yyy" << Values{7, 7, 7} << 3.0 << 3.0
                                        << 0.0;
        QTest::newRow("upper case") << "BAY" << "BAY" << Values{2, 1, 7} << 1.0 << 1.0 << 9.0;
        QTest::newRow("lower case") << "bay" << "bay" << Values{2, 1, 7} << 1.0 << 1.0 << 9.0;
        QTest::newRow("y alone") << "y" << "y" << Values{7} << 7.0 << 7.0 << 0.0;
        QTest::newRow("no vowel") << "Brr" << "Brr" << Values{2, 9, 9} << 2.0 << 0.0 << 2.0;
        QTest::newRow("vowels only") << "Aeiou" << "Aeiou" << Values{1, 5, 9, 6, 3} << 6.0
                                     << 6.0 << 0.0;
        QTest::newRow("leading Y before a vowel") << "Yard" << "Yard" << Values{7, 1, 9, 4}
                                                  << 3.0 << 1.0 << 2.0;
        // Here the y joins the consonants, 4+7+1 = 12, then 3, which leaves the e alone as vowel
        // 5.
        QTest::newRow("inner y before e") << "Dyes" << "Dyes" << Values{4, 7, 5, 1} << 8.0
                                          << 5.0 << 3.0;
        QTest::newRow("inner y before a consonant") << "Tyre" << "Tyre" << Values{2, 7, 9, 5}
                                                    << 5.0 << 3.0 << 2.0;
        // Unlike the y before e, this one is a vowel: 7+1 = 8, against 3+5 = 8 for the consonants.
        QTest::newRow("inner y before a") << "Cyan" << "Cyan" << Values{3, 7, 1, 5} << 7.0
                                          << 8.0 << 8.0;
        QTest::newRow("y before an apostrophe") << "Sky's" << "Sky's" << Values{1, 2, 7, 1}
                                                << 2.0 << 7.0 << 4.0;
        // Across the word boundary the y has E after it: a consonant (alone it would end a
        // word after T and be a vowel).
        QTest::newRow("Y rule across words") << "Ty Ed" << "TyEd" << Values{2, 7, 5, 4} << 9.0
                                             << 5.0 << 4.0;
        // Five-letter test: a y next to a y is beside a non-vowel.
        QTest::newRow("y before y") << "Tyy" << "Tyy" << Values{2, 7, 7} << 7.0 << 5.0 << 2.0;
        QTest::newRow("a digit is its word") << "7" << "seven" << Values{1, 5, 4, 5, 5} << 2.0
                                             << 1.0 << 1.0;
        QTest::newRow("ampersand alone") << "&" << "and" << Values{1, 5, 4} << 1.0 << 1.0
                                         << 9.0;
        QTest::newRow("blanks only") << "   " << "" << Values{} << 0.0 << 0.0 << 0.0;
        // The cleaned text is not empty here but the values are, so whether anything counts must
        // be judged by the values and not by the text.
        QTest::newRow("marks only") << "#$%" << "#$%" << Values{} << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty") << "" << "" << Values{} << 0.0 << 0.0 << 0.0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(Values, values);
        NameNumbers n;
        n.ConvertName(text);
        QCOMPARE(n.ORIG_NAME, text);
        QCOMPARE(n.NAME2ANALYZE, cleaned);
        QCOMPARE(n.nameObject.ALL_VALUES_ARRAY, values);
        QCOMPARE(n.CountsSomething(), !values.isEmpty());
        // QTEST fetches the expected value from the named column itself, so these three columns
        // need no QFETCH.
        QTEST(n.DOMINANT_IMPRESSION, "dominant");
        QTEST(n.VOWEL_VIBRATION, "vowel");
        QTEST(n.BASE_VIBRATION, "base");
    }

    // One analysis leaves nothing behind for the next.
    void analysesAreIndependent()
    {
        NameNumbers n;
        // Leaves 3, 6 and 6 behind, which the next call has to clear although its own text yields
        // no values.
        n.ConvertName(QStringLiteral("Blue 7 Cafe"));
        n.ConvertName(QStringLiteral("!!!"));
        QVERIFY(!n.CountsSomething());
        QCOMPARE(n.DOMINANT_IMPRESSION, 0.0);
        QCOMPARE(n.VOWEL_VIBRATION, 0.0);
        QCOMPARE(n.BASE_VIBRATION, 0.0);
    }

    // Long texts (recalled names may be longer than a field admits) still give single digits.
    void longTextsGiveDigits_data()
    {
        QTest::addColumn<QString>("text");
        // Cleaning makes this 2000 times "nine", worth 24 each: 48000, then 12, then 3.
        QTest::newRow("nines") << QString(2000, QLatin1Char('9'));
        QTest::newRow("letters") << QStringLiteral("Zyzzyva & Sons ").repeated(300);
    }
    void longTextsGiveDigits()
    {
        QFETCH(QString, text);
        NameNumbers n;
        n.ConvertName(text);
        // The lower bound of 1 holds because both texts contain vowels and consonants; a row
        // lacking either would rightly give 0 and fail here.
        for (double v : {n.DOMINANT_IMPRESSION, n.VOWEL_VIBRATION, n.BASE_VIBRATION}) {
            QVERIFY2(v >= 1 && v <= 9 && v == std::floor(v), qPrintable(QString::number(v)));
        }
    }
};

// Runs the slots without creating an application object, so tests added here cannot rely on an
// event loop.
QTEST_APPLESS_MAIN(TestFreeTextNumbers)
#include "tst_freetextnumbers.moc"
