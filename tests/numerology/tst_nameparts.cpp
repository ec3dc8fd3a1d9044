// One name part: its letter sums with the y rule at each letter's own place, the reduction
// that keeps 11, 22 and 33, and its characters with their values.
#include "CoreNameModule.h"
#include "NameObject.h"
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::NaN;

class TestNameParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreNameModule::Init(nullptr); }
    void namePart_data();
    void namePart();
    void characterLists_data();
    void characterLists();
    void createNameValuesTwice_data();
    void createNameValuesTwice();
    void createNameValuesReduces_data();
    void createNameValuesReduces();
    void freshPart();
};

void TestNameParts::namePart_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("capitalised");
    QTest::addColumn<double>("vowel");
    QTest::addColumn<double>("consonant");
    QTest::addColumn<double>("total");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("john (worked example)") << "john" << "John" << 6.0 << 5.0 << 2.0
                                           << QList<double>{1, 6, 8, 5};
    QTest::newRow("empty part") << "" << "" << 0.0 << 0.0 << 0.0 << QList<double>{};
    QTest::newRow("only a hyphen") << "-" << "-" << 0.0 << 0.0 << 0.0 << QList<double>{};
    QTest::newRow("only blanks") << "   " << "   " << 0.0 << 0.0 << 0.0 << QList<double>{};
    // The sums count "MaryAnn"; the y sits before a blank, which is no vowel.
    QTest::newRow("Mary Ann") << "Mary Ann" << "Mary Ann" << 9.0 << 5.0 << 5.0
                              << QList<double>{4, 1, 9, 7, 1, 5, 5};
    // Judged without the blank the y would be a consonant (next is E): vowels 11, not 9.
    QTest::newRow("Mary Ellen as one part") << "Mary Ellen" << "Mary Ellen" << 9.0 << 6.0 << 6.0
                                            << QList<double>{4, 1, 9, 7, 5, 3, 3, 5, 5};
    // Each y at its own place: the first a vowel, the last a consonant (after e).
    QTest::newRow("Kyley, two y") << "Kyley" << "Kyley" << 3.0 << 3.0 << 6.0
                                  << QList<double>{2, 7, 3, 5, 7};
    QTest::newRow("Y alone") << "Y" << "Y" << 7.0 << 0.0 << 7.0 << QList<double>{7};
    QTest::newRow("asterisk is a consonant 7") << "jo*n" << "Jo*n" << 6.0 << 4.0 << 1.0
                                               << QList<double>{1, 6, 7, 5};
    QTest::newRow("apostrophe and digits ignored") << "o'ne1l" << "O'ne1l" << 11.0 << 8.0 << 1.0
                                                   << QList<double>{6, 5, 5, 3};
    QTest::newRow("hyphen skipped") << "anne-marie" << "Anne-marie" << 3.0 << 5.0 << 8.0
                                    << QList<double>{1, 5, 5, 5, 4, 1, 9, 9, 5};
    QTest::newRow("raw total 29 gives 11") << "iiib" << "Iiib" << 9.0 << 2.0 << 11.0
                                           << QList<double>{9, 9, 9, 2};
    QTest::newRow("raw total 38 gives 11") << "iiiib" << "Iiiib" << 9.0 << 2.0 << 11.0
                                           << QList<double>{9, 9, 9, 9, 2};
    QTest::newRow("raw total 11 stays 11") << "ib" << "Ib" << 9.0 << 2.0 << 11.0
                                           << QList<double>{9, 2};
    QTest::newRow("raw total 66 gives 3") << "iiiiiiic" << "Iiiiiiic" << 9.0 << 3.0 << 3.0
                                          << QList<double>{9, 9, 9, 9, 9, 9, 9, 3};
    QTest::newRow("raw total 199 gives 1")
        << QString(22, 'i') + "a" << "I" + QString(21, 'i') + "a" << 1.0 << 0.0 << 1.0
        << (QList<double>(22, 9) << 1);
    QTest::newRow("vowel sum 23 takes one pass") << "iie" << "Iie" << 5.0 << 0.0 << 5.0
                                                 << QList<double>{9, 9, 5};
    QTest::newRow("vowel sum 22 kept") << "iiaaaa" << "Iiaaaa" << 22.0 << 0.0 << 22.0
                                       << QList<double>{9, 9, 1, 1, 1, 1};
    QTest::newRow("Cyrillic letters count nothing")
        << QString::fromUtf8("Иван") << QString::fromUtf8("Иван") << 0.0 << 0.0 << 0.0
        << QList<double>{};
    QTest::newRow("accented letter ignored") << QString::fromUtf8("josé") << QString::fromUtf8("José")
                                             << 6.0 << 2.0 << 8.0 << QList<double>{1, 6, 1};
}

void TestNameParts::namePart()
{
    QFETCH(QString, title);
    QFETCH(QString, capitalised);
    QFETCH(double, vowel);
    QFETCH(double, consonant);
    QFETCH(double, total);
    QFETCH(QList<double>, values);

    NameObject part;
    part.Title = title;
    CoreNameModule::GetNameNumbers(part, true); // no person being computed: nothing else written
    QCOMPARE(part.Title, capitalised);
    CV_COMPARE_NUM(part.VOWEL_VALUE, vowel);
    CV_COMPARE_NUM(part.CONST_VALUE, consonant);
    CV_COMPARE_NUM(part.TOTAL_VALUE, total);
    CV_COMPARE_LIST(part.ALL_VALUES_ARRAY, values);
}

void TestNameParts::characterLists_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("john") << "john" << QStringList{"J", "o", "h", "n"} << QList<double>{1, 6, 8, 5};
    QTest::newRow("empty") << "" << QStringList{} << QList<double>{};
    QTest::newRow("hyphen") << "-" << QStringList{"-"} << QList<double>{NaN};
    QTest::newRow("blank listed without value")
        << "mary ann" << QStringList{"M", "a", "r", "y", " ", "A", "n", "n"}
        << QList<double>{4, 1, 9, 7, NaN, 1, 5, 5};
    QTest::newRow("asterisk has no letter value") << "jo*n" << QStringList{"J", "o", "*", "n"}
                                                  << QList<double>{1, 6, NaN, 5};
    QTest::newRow("one blank") << " " << QStringList{" "} << QList<double>{NaN};
    // A character outside the basic plane stays one entry.
    QTest::newRow("emoji is one character")
        << QString::fromUtf8("a\xF0\x9F\x98\x80") << QStringList{"A", QString::fromUtf8("\xF0\x9F\x98\x80")}
        << QList<double>{1, NaN};
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "b"
                                    << QStringList{QString(QChar(0xD800)), "b"}
                                    << QList<double>{NaN, 2};
}

void TestNameParts::characterLists()
{
    QFETCH(QString, title);
    QFETCH(QStringList, letters);
    QFETCH(QList<double>, values);
    NameObject part;
    part.Title = title;
    CoreNameModule::GetNameNumbers(part, false);
    QCOMPARE(part.LETTERS_ARRAY, letters);
    CV_COMPARE_LIST(part.LETTER_VALUES_ARRAY, values);
}

void TestNameParts::createNameValuesTwice_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("master total") << "iiib";
    QTest::newRow("Mary Ann") << "mary ann";
    QTest::newRow("199") << QString(22, 'i') + "a";
}

void TestNameParts::createNameValuesTwice()
{
    QFETCH(QString, title);
    NameObject part;
    part.Title = title;
    CoreNameModule::GetNameNumbers(part, false);
    const NameObject once = part;
    part.CreateNameValues();
    QCOMPARE(part.Title, once.Title);
    CV_COMPARE_NUM(part.VOWEL_VALUE, once.VOWEL_VALUE);
    CV_COMPARE_NUM(part.CONST_VALUE, once.CONST_VALUE);
    CV_COMPARE_NUM(part.TOTAL_VALUE, once.TOTAL_VALUE);
    QCOMPARE(part.LETTERS_ARRAY, once.LETTERS_ARRAY);
}

void TestNameParts::createNameValuesReduces_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("text");
    QTest::newRow("single digit") << 7.0 << 7.0 << "7";
    QTest::newRow("11 kept") << 11.0 << 11.0 << "11/2";
    QTest::newRow("first pass 11 kept") << 29.0 << 11.0 << "29/11/2";
    QTest::newRow("19 through 10") << 19.0 << 1.0 << "19/10/1";
    QTest::newRow("12") << 12.0 << 3.0 << "12/3";
    QTest::newRow("33 kept") << 33.0 << 33.0 << "33/6";
    QTest::newRow("zero") << 0.0 << 0.0 << "0";
}

void TestNameParts::createNameValuesReduces()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(QString, text);
    NameObject part;
    part.Title = "x";
    part.VOWEL_VALUE = part.CONST_VALUE = part.TOTAL_VALUE = value;
    part.CreateNameValues();
    CV_COMPARE_NUM(part.VOWEL_VALUE, expected);
    CV_COMPARE_NUM(part.CONST_VALUE, expected);
    CV_COMPARE_NUM(part.TOTAL_VALUE, expected);
    QCOMPARE(part.TOTAL_VALUE_STRING, text);

    // An empty Title ends the call before anything is touched.
    NameObject empty;
    empty.TOTAL_VALUE = value;
    empty.CreateNameValues();
    CV_COMPARE_NUM(empty.TOTAL_VALUE, value);
}

void TestNameParts::freshPart()
{
    const NameObject part;
    QVERIFY(part.Title.isEmpty());
    QCOMPARE(part.VOWEL_VALUE, 0.0);
    QCOMPARE(part.CONST_VALUE, 0.0);
    QCOMPARE(part.TOTAL_VALUE, 0.0);
    QVERIFY(part.LETTERS_ARRAY.isEmpty());
    QCOMPARE(NameObject::VALUE_TYPES_ARRAY, (QStringList{"VOWEL", "CONST", "TOTAL"}));
}

QTEST_GUILESS_MAIN(TestNameParts)
#include "tst_nameparts.moc"
