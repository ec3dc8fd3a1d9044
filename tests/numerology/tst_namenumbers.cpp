// The numbers of the names: heart's desire, expression, personality and their bridge, the
// minor numbers of the current name, balance, hidden passion, karmic lessons, subconscious
// self, cornerstone and the planes of expression.
#include "CoreNameModule.h"
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::build;
using PersonFixture::record;

class TestNameNumbers : public QObject
{
    Q_OBJECT

private slots:
    void coreNumbers_data();
    void coreNumbers();
    void minorNumbers_data();
    void minorNumbers();
    void balance_data();
    void balance();
    void hiddenPassionAndKarmicLessons_data();
    void hiddenPassionAndKarmicLessons();
    void cornerstone_data();
    void cornerstone();
    void planes_data();
    void planes();
    void johnPaulSmithParts();
};

void TestNameNumbers::coreNumbers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<double>("heart");
    QTest::addColumn<QString>("heartText");
    QTest::addColumn<double>("expression");
    QTest::addColumn<QString>("expressionText");
    QTest::addColumn<double>("personality");
    QTest::addColumn<QString>("personalityText");
    QTest::addColumn<double>("bridge");

    QTest::newRow("John Paul Smith (worked example)") << "John" << "Paul" << "Smith"
        << 1.0 << "19/10/1" << 4.0 << "13/4" << 3.0 << "12/3" << 2.0;
    QTest::newRow("Mary Ellen, two parts") << "Mary" << "Ellen" << ""
        << 9.0 << "9" << 6.0 << "6" << 6.0 << "15/6" << 3.0;
    QTest::newRow("Mary Ellen, one part") << "Mary Ellen" << "" << ""
        << 9.0 << "9" << 6.0 << "6" << 6.0 << "6" << 3.0;
    QTest::newRow("vowel sum 22 kept") << "Kim" << "Liz" << "Lua"
        << 22.0 << "22/4" << 6.0 << "15/6" << 2.0 << "20/2" << 2.0;
    QTest::newRow("total 29 keeps 11") << "Ann" << "Ed" << "Eddie"
        << 7.0 << "7" << 11.0 << "29/11/2" << 4.0 << "13/4" << 3.0;
    QTest::newRow("total exactly 11") << "Ann" << "" << ""
        << 1.0 << "1" << 11.0 << "11/2" << 1.0 << "1" << 0.0;
    QTest::newRow("empty middle adds nothing") << "Ann" << "" << "Lee"
        << 2.0 << "2" << 6.0 << "15/6" << 4.0 << "4" << 2.0;
    QTest::newRow("sum 66") << "iiif" << "iibb" << "ib"
        << 9.0 << "27/9" << 3.0 << "66/12/3" << 3.0 << "12/3" << 6.0;
    QTest::newRow("no name at all") << "" << "" << ""
        << 0.0 << "0" << 0.0 << "0" << 0.0 << "0" << 0.0;
    QTest::newRow("no Latin letter") << QString::fromUtf8("Иван") << QString::fromUtf8("李")
        << QString::fromUtf8("Ωμέγα") << 0.0 << "0" << 0.0 << "0" << 0.0 << "0" << 0.0;
}

void TestNameNumbers::coreNumbers()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(double, heart);
    QFETCH(QString, heartText);
    QFETCH(double, expression);
    QFETCH(QString, expressionText);
    QFETCH(double, personality);
    QFETCH(QString, personalityText);
    QFETCH(double, bridge);

    const auto u = build(first, middle, last);
    CV_COMPARE_NUM(u->HEARTSDESIRE_VALUE, heart);
    QCOMPARE(u->HEARTSDESIRE_VALUE_STRING, heartText);
    CV_COMPARE_NUM(u->EXPRESSION_VALUE, expression);
    QCOMPARE(u->EXPRESSION_VALUE_STRING, expressionText);
    CV_COMPARE_NUM(u->PERSONALITY_VALUE, personality);
    QCOMPARE(u->PERSONALITY_VALUE_STRING, personalityText);
    CV_COMPARE_NUM(u->HDPB_VALUE, bridge);
    QCOMPARE(u->HDPB_VALUE_STRING, QString::number(bridge));
}

void TestNameNumbers::minorNumbers_data()
{
    QTest::addColumn<QString>("cfirst");
    QTest::addColumn<QString>("cmiddle");
    QTest::addColumn<QString>("clast");
    QTest::addColumn<double>("heart");
    QTest::addColumn<QString>("heartText");
    QTest::addColumn<double>("expression");
    QTest::addColumn<QString>("expressionText");
    QTest::addColumn<double>("personality");
    QTest::addColumn<QString>("personalityText");

    QTest::newRow("total 29 gives 2, no master kept") << "Ann" << "Ed" << "Eddie"
        << 7.0 << "7" << 2.0 << "29/11/2" << 4.0 << "13/4";
    QTest::newRow("total 11 gives 2") << "Ann" << "" << ""
        << 1.0 << "1" << 2.0 << "11/2" << 1.0 << "1";
    QTest::newRow("John Paul Smith") << "John" << "Paul" << "Smith"
        << 1.0 << "19/10/1" << 4.0 << "13/4" << 3.0 << "12/3";
    QTest::newRow("vowel sum 22 gives 4") << "Kim" << "Liz" << "Lua"
        << 4.0 << "22/4" << 6.0 << "15/6" << 2.0 << "20/2";
    QTest::newRow("empty current name") << "" << "" << ""
        << 0.0 << "0" << 0.0 << "0" << 0.0 << "0";
}

void TestNameNumbers::minorNumbers()
{
    QFETCH(QString, cfirst);
    QFETCH(QString, cmiddle);
    QFETCH(QString, clast);
    QFETCH(double, heart);
    QFETCH(QString, heartText);
    QFETCH(double, expression);
    QFETCH(QString, expressionText);
    QFETCH(double, personality);
    QFETCH(QString, personalityText);

    // The birth name differs, so only the current name can give these.
    const auto u = build(record("Zed", "", "Quinn", "07/04/1970", cfirst, cmiddle, clast));
    CV_COMPARE_NUM(u->MINOR_HEARTSDESIRE_VALUE, heart);
    QCOMPARE(u->MINOR_HEARTSDESIRE_VALUE_STRING, heartText);
    CV_COMPARE_NUM(u->MINOR_EXPRESSION_VALUE, expression);
    QCOMPARE(u->MINOR_EXPRESSION_VALUE_STRING, expressionText);
    CV_COMPARE_NUM(u->MINOR_PERSONALITY_VALUE, personality);
    QCOMPARE(u->MINOR_PERSONALITY_VALUE_STRING, personalityText);
}

void TestNameNumbers::balance_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("John Paul Smith: 1 + 7 + 1") << "John" << "Paul" << "Smith" << 9.0 << "9";
    QTest::newRow("I, R, A give 19") << "Ivan" << "Rose" << "Adams" << 1.0 << "19/10/1";
    QTest::newRow("empty middle adds 0") << "Ann" << "" << "Lee" << 4.0 << "4";
    QTest::newRow("asterisk first counts 7") << "*ann" << "" << "" << 7.0 << "7";
    QTest::newRow("hyphen first is skipped") << "-ann" << "" << "Zoe" << 9.0 << "9";
    QTest::newRow("digit first is ignored") << "2nd" << "" << "" << 5.0 << "5";
    QTest::newRow("no name") << "" << "" << "" << 0.0 << "0";
}

void TestNameNumbers::balance()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(double, value);
    QFETCH(QString, text);
    const auto u = build(first, middle, last);
    CV_COMPARE_NUM(u->BALANCE_VALUE, value);
    QCOMPARE(u->BALANCE_VALUE_STRING, text);
}

void TestNameNumbers::hiddenPassionAndKarmicLessons_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<double>>("hidden");
    QTest::addColumn<QString>("hiddenText");
    QTest::addColumn<QList<double>>("karmic");
    QTest::addColumn<QString>("karmicText");
    QTest::addColumn<double>("subconscious");
    QTest::addColumn<QList<double>>("fullNameValues");

    QTest::newRow("John Paul Smith") << "John" << "Paul" << "Smith"
        << QList<double>{1} << "1" << QList<double>{} << "" << 9.0
        << QList<double>{1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9};
    QTest::newRow("1 and 5 three times each") << "Ann" << "Jae" << "Bo"
        << QList<double>{1, 5} << "1,5" << QList<double>{3, 4, 7, 8, 9} << "3,4,7,8,9" << 4.0
        << QList<double>{1, 1, 1, 2, 5, 5, 5, 6};
    QTest::newRow("John Smith") << "John" << "" << "Smith"
        << QList<double>{1, 8} << "1,8" << QList<double>{3, 7} << "3,7" << 7.0
        << QList<double>{1, 1, 2, 4, 5, 6, 8, 8, 9};
    QTest::newRow("asterisk counts as 7") << "Jo*n" << "" << "Smith"
        << QList<double>{1} << "1" << QList<double>{3} << "3" << 8.0
        << QList<double>{1, 1, 2, 4, 5, 6, 7, 8, 9};
    QTest::newRow("no name") << "" << "" << ""
        << QList<double>{} << "" << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}
        << "1,2,3,4,5,6,7,8,9" << 0.0 << QList<double>{};
}

void TestNameNumbers::hiddenPassionAndKarmicLessons()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QList<double>, hidden);
    QFETCH(QString, hiddenText);
    QFETCH(QList<double>, karmic);
    QFETCH(QString, karmicText);
    QFETCH(double, subconscious);
    QFETCH(QList<double>, fullNameValues);

    // The current name is different: it must not enter the full-name values.
    const auto u = build(record(first, middle, last, "07/04/1970", "Zzz", "Qqq", "Www"));
    CV_COMPARE_LIST(u->HIDDENPASSION_VALUE, hidden);
    QCOMPARE(u->HIDDENPASSION_VALUE_STRING, hiddenText);
    CV_COMPARE_LIST(u->KARMICLESSONS_VALUE, karmic);
    QCOMPARE(u->KARMICLESSONS_VALUE_STRING, karmicText);
    CV_COMPARE_NUM(u->SUBCONSCIOUS_VALUE, subconscious);
    CV_COMPARE_LIST(u->FULL_NAME_VALUES_ARRAY, fullNameValues);
}

void TestNameNumbers::cornerstone_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("cornerstone");
    QTest::newRow("john") << "john" << "J";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("leading blank") << " ann" << " ";
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80x") << QString::fromUtf8("\xF0\x9F\x98\x80");
}

void TestNameNumbers::cornerstone()
{
    QFETCH(QString, first);
    QFETCH(QString, cornerstone);
    QCOMPARE(build(first, "", "Lee")->CORNERSTONE_VALUE_STRING, cornerstone);
}

void TestNameNumbers::planes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<double>>("sums");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("John Paul Smith") << "John" << "Paul" << "Smith"
        << QList<double>{4, 33, 18, 3} << QList<double>{4, 33, 9, 3}
        << QStringList{"4", "33/6", "18/9", "3"};
    QTest::newRow("hyphen and apostrophe add nothing") << "Anne-Marie" << "" << "O'Neil"
        << QList<double>{19, 20, 33, 0} << QList<double>{1, 2, 33, 0}
        << QStringList{"10/1", "20/2", "33/6", "0"};
    QTest::newRow("sum 29 shows 11/2") << "Hhhn" << "" << ""
        << QList<double>{0, 29, 0, 0} << QList<double>{0, 11, 0, 0}
        << QStringList{"0", "11/2", "0", "0"};
    QTest::newRow("sum 12, and y on the intuitive plane") << "Sib" << "" << "Yuk"
        << QList<double>{0, 0, 12, 12} << QList<double>{0, 0, 3, 3}
        << QStringList{"0", "0", "12/3", "12/3"};
    QTest::newRow("no letters") << "" << "" << ""
        << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0}
        << QStringList{"0", "0", "0", "0"};
}

void TestNameNumbers::planes()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QList<double>, sums);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, texts);

    const auto u = build(first, middle, last);
    CV_COMPARE_LIST(u->PLANE_VALUES_ARRAYS, sums);
    CV_COMPARE_LIST((QList<double>{u->PHYSICAL_VALUE, u->MENTAL_VALUE, u->EMOTIONAL_VALUE,
                                   u->INTUITIVE_VALUE}),
                    values);
    QCOMPARE((QStringList{u->PHYSICAL_VALUE_STRING, u->MENTAL_VALUE_STRING,
                          u->EMOTIONAL_VALUE_STRING, u->INTUITIVE_VALUE_STRING}),
             texts);
    QCOMPARE(u->PLANE_ARRAYS, CoreNameModule::PlaneGroups());
    QCOMPARE(u->PLANE_ARRAYS.at(0), (QStringList{"e", "w", "d", "m"}));
}

void TestNameNumbers::johnPaulSmithParts()
{
    const auto u = build("john", "paul", "smith");
    const QList<const NameObject *> parts{&u->FIRST_NAME, &u->MIDDLE_NAME, &u->LAST_NAME};
    const QList<QList<double>> expected{{6, 5, 2}, {4, 1, 5}, {9, 6, 6}};
    const QStringList titles{"John", "Paul", "Smith"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parts[i]->Title, titles[i]);
        CV_COMPARE_LIST((QList<double>{parts[i]->VOWEL_VALUE, parts[i]->CONST_VALUE,
                                       parts[i]->TOTAL_VALUE}),
                        expected[i]);
    }
    QCOMPARE(u->CORNERSTONE_VALUE_STRING, QString("J"));
}

QTEST_GUILESS_MAIN(TestNameNumbers)
#include "tst_namenumbers.moc"
