// The phone-number and address keys: the first field's cleaning, each field's character
// values, three passes of digit summing, and the key as a number.
#include "NumberKey.h"

#include <QtTest>

class TestNumberKey : public QObject
{
    Q_OBJECT

private slots:
    // The key writes the two roots side by side: 555 sums to 15, then 6, and 1234 to 10, then 1,
    // which gives 61.
    void phoneKey_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("lineNumber");
        QTest::addColumn<double>("key");
        QTest::newRow("555 1234") << "555" << "1234" << 61.0;
        QTest::newRow("blank in the line number") << "555" << "12 34" << 61.0;
        // A leading 0 disappears once the key is a number: roots 0 and 1 give 01, which is 1.
        QTest::newRow("first root 0: one digit") << "000" << "1234" << 1.0;
        QTest::newRow("nines") << "999" << "9999" << 99.0;
        // Blanks sum to 0, and that 0 still holds the second place, so the key is 60 and not 6.
        QTest::newRow("line number of blanks") << "555" << "    " << 60.0;
        QTest::newRow("prefix cleaned") << "5-5.5" << "1234" << 61.0;
        QTest::newRow("both roots 0") << "000" << "0" << 0.0;
    }
    void phoneKey()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, lineNumber);
        QTEST(NumberKey::PhoneKey(prefix, lineNumber), "key");
    }

    void addressKey_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<double>("key");
        // Letters count 1 to 9 by their place in the alphabet, starting over after I: 31 for Fifth
        // and 23 for Avenue make 54, root 9; 725 makes 14, root 5.
        QTest::newRow("Fifth Avenue 725") << "Fifth Avenue" << "725" << 95.0;
        QTest::newRow("empty numbers") << "Main Street" << "" << 70.0;
        // A letter counts in this field too: 2 + 4 + 1 = 7.
        QTest::newRow("letter in the numbers") << "Market Square" << "24A" << 57.0;
        QTest::newRow("digits in the street") << "11th Street" << "14003" << 98.0;
        // Sums ignore digit order, so different addresses can share a key.
        QTest::newRow("same root, other order") << "11th Street" << "31400" << 98.0;
        QTest::newRow("blank and comma add nothing") << "Main, Street" << "2 4," << 76.0;
        QTest::newRow("both empty") << "" << "" << 0.0;
    }
    void addressKey()
    {
        QFETCH(QString, street);
        QFETCH(QString, numbers);
        QTEST(NumberKey::AddressKey(street, numbers), "key");
    }

    // The two checks differ only for text with letters and no digit, as in the "Elm" row.
    void fieldsWorthSending_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasDigit");
        QTest::addColumn<bool>("hasLetterOrDigit");
        QTest::newRow("digits") << "12 34" << true << true;
        QTest::newRow("blanks") << "   " << false << false;
        QTest::newRow("commas") << ", ," << false << false;
        QTest::newRow("letters") << "Elm" << false << true;
        QTest::newRow("empty") << "" << false << false;
    }
    void fieldsWorthSending()
    {
        QFETCH(QString, text);
        QTEST(NumberKey::HasDigit(text), "hasDigit");
        QTEST(NumberKey::HasLetterOrDigit(text), "hasLetterOrDigit");
    }
};

QTEST_APPLESS_MAIN(TestNumberKey)
#include "tst_numberkey.moc"
