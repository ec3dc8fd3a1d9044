// The install-referrer rule over its cases.
#include "Referral.h"

#include <QtTest>
#include <cmath>

class TestReferral : public QObject
{
    Q_OBJECT

private slots:
    void checkReferral_data();
    void checkReferral();
};

void TestReferral::checkReferral_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("expected");

    QTest::newRow("no referrer keeps the default") << QString() << 9.0 << 9.0;
    QTest::newRow("empty referrer keeps the id") << QStringLiteral("") << 14.0 << 14.0;
    QTest::newRow("word = number") << QStringLiteral("affiliate=23") << 9.0 << 23.0;
    QTest::newRow("encoded, lower case") << QStringLiteral("affiliate%3d23") << 9.0 << 23.0;
    QTest::newRow("encoded, upper case") << QStringLiteral("affiliate%3D23") << 9.0 << 23.0;
    QTest::newRow("value up to the next =") << QStringLiteral("a=42=b") << 9.0 << 42.0;
    QTest::newRow("encoded value up to the next mark") << QStringLiteral("A%3D42%3Db") << 9.0 << 42.0;
    QTest::newRow("= wins over the encoded form") << QStringLiteral("x%3d5&y=7") << 9.0 << 7.0;
    QTest::newRow("empty value gives 0") << QStringLiteral("affiliate=") << 9.0 << 0.0;
    QTest::newRow("empty value before next = gives 0") << QStringLiteral("a==5") << 9.0 << 0.0;
    QTest::newRow("encoded empty value gives 0") << QStringLiteral("affiliate%3D") << 9.0 << 0.0;
    QTest::newRow("decimal value") << QStringLiteral("id=12.5") << 9.0 << 12.5;
    QTest::newRow("blanks around the value") << QStringLiteral("id= 23 ") << 9.0 << 23.0;
    // Values that are not a plain number keep the id held before.
    QTest::newRow("further fields after &") << QStringLiteral("utm_source=23&utm_medium=cpc") << 9.0 << 9.0;
    QTest::newRow("a word as value") << QStringLiteral("utm_source=google") << 9.0 << 9.0;
    QTest::newRow("number then text") << QStringLiteral("id=23abc") << 11.0 << 11.0;
    QTest::newRow("neither = nor %3d") << QStringLiteral("organic") << 9.0 << 9.0;
    QTest::newRow("a lone %3 is no mark") << QStringLiteral("id%323") << 9.0 << 9.0;
}

void TestReferral::checkReferral()
{
    QFETCH(QString, referrer);
    QFETCH(double, current);
    QFETCH(double, expected);
    const double got = Referral::CheckReferral(referrer, current);
    QVERIFY(!std::isnan(got));
    QCOMPARE(got, expected);
}

QTEST_APPLESS_MAIN(TestReferral)
#include "tst_referral.moc"
