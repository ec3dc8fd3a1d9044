// The analyzers' entry fields as a table of characters: what each restriction admits.
#include "AnalyzerFields.h"
#include "TextRestriction.h"

#include <QtTest>

class TestAnalyzerFields : public QObject
{
    Q_OBJECT

private slots:
    void restrictions_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("refused");
        // The marks admitted run without a gap from the blank to the comma; the hyphen, next in
        // the character table, is refused. The refused @ [ ` { are the direct neighbours of A, Z,
        // a and z, so a letter range one too wide fails.
        QTest::newRow("name") << QString(AnalyzerFields::kNameRestriction)
                              << "AMZamz !\"#$%&'()*+," << "-./09:;?@[_`{~\u00eb\t";
        // Narrower than the name: of the marks just the blank and the comma remain, so & and ' are
        // refused here.
        QTest::newRow("surname") << QString(AnalyzerFields::kSurnameRestriction) << "AZaz ,"
                                 << "-'&.!09\u00eb";
        QTest::newRow("prefix") << QString(AnalyzerFields::kPrefixRestriction) << "0159"
                                << " -a+";
        QTest::newRow("line number") << QString(AnalyzerFields::kLineNumberRestriction)
                                     << "09 " << "-a,";
        QTest::newRow("address") << QString(AnalyzerFields::kAddressRestriction)
                                 << "AZaz09 ," << "-#.&'";
    }
    void restrictions()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, admitted);
        QFETCH(QString, refused);
        const TextRestriction restriction(pattern);
        // Asked one character at a time, so a failure names the character.
        for (const QChar c : admitted)
            QVERIFY2(restriction.allows(c), qPrintable(QStringLiteral("refuses '%1'").arg(c)));
        for (const QChar c : refused)
            QVERIFY2(!restriction.allows(c), qPrintable(QStringLiteral("admits '%1'").arg(c)));
    }

    // Exactly the 52 letters and 13 marks of the name pattern, over the whole 7-bit range.
    void namePatternAdmitsSixtyFive()
    {
        // The table above samples characters; the count catches an extra one it does not list. 52
        // letters and 13 marks make 65, and one more admitted would give 66.
        const TextRestriction restriction{QString(AnalyzerFields::kNameRestriction)};
        int admitted = 0;
        for (char16_t u = 0; u < 128; ++u)
            admitted += restriction.allows(QChar(u)) ? 1 : 0;
        QCOMPARE(admitted, 65);
    }
};

QTEST_APPLESS_MAIN(TestAnalyzerFields)
#include "tst_analyzerfields.moc"
