// The rules of the update check without a screen: which entry of the update list is this
// build's, when its version counts as newer (decimal numbers: 2.10 is 2.1; two dots never), and
// the notice text with both versions and the two links.
#include "UpdateCheck.h"

#include <QDomDocument>
#include <QtTest>
#include <cmath>

namespace {

// Checks the update rules on small XML lists built in memory. The item helper writes one entry,
// the tests join entries under a data root, and itemsOf turns that text into the DOM elements that
// EntryFor searches. Version comparison is tested apart from the lookup, with plain strings and
// doubles. The notice tests then check the HTML built from an entry, one found through the lookup
// and one filled in by hand. The parsed document is shared between calls, so a list of elements is
// meant to be used before the next one is parsed.
QList<QDomElement> itemsOf(const QString &xml)
{
    // Being static, it outlives the call, but the next setContent replaces what it holds.
    static QDomDocument doc; // the elements stay valid while the document lives
    doc.setContent(xml);
    QList<QDomElement> items;
    // Walks direct children of the root in document order, which the "first of two counts" row
    // relies on. A root without items gives an empty list.
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item")))
        items << e;
    return items;
}

QString item(const QString &aid, const QString &version, const QString &message = QStringLiteral("m"))
{
    // The three-argument arg() fills all places in one pass, so a percent sign and digit inside a
    // message would not be replaced again. CDATA lets a message carry HTML tags without their
    // becoming XML elements.
    return QStringLiteral("<item><aid>%1</aid><message><![CDATA[%3]]></message><version>%2</version>"
                          "<pc>https://example.org/pc.exe</pc><mac>https://example.org/mac.dmg</mac></item>")
        .arg(aid, version, message);
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void versionComparison_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("running");
        QTest::addColumn<bool>("newer");
        QTest::newRow("higher") << "1.5" << 1.0 << true;
        QTest::newRow("same") << "1.0" << 1.0 << false;
        QTest::newRow("same, written differently") << "1" << 1.0 << false;
        QTest::newRow("lower") << "0.9" << 1.0 << false;
        // Read as decimals, 2.10 is 2.1 and lies below 2.9; comparing the parts as integers would
        // put 10 above 9 and give the opposite answer.
        QTest::newRow("2.10 is 2.1, below 2.9") << "2.10" << 2.9 << false;
        QTest::newRow("2.9 above 2.10 read as 2.1") << "2.9" << 2.1 << true;
        QTest::newRow("two dots never newer") << "9.1.1" << 1.0 << false;
        QTest::newRow("blank around") << " 3.0 " << 2.0 << true;
        QTest::newRow("empty") << "" << 1.0 << false;
        QTest::newRow("word") << "new" << 1.0 << false;
        // An ordered comparison with NaN is false, so an unknown running version never makes an
        // entry newer.
        QTest::newRow("running not a number") << "5.0" << std::nan("") << false;
        QTest::newRow("integer above") << "2" << 1.5 << true;
    }
    void versionComparison()
    {
        QFETCH(QString, entry);
        QFETCH(double, running);
        QFETCH(bool, newer);
        QCOMPARE(UpdateCheck::IsNewer(entry, running), newer);
    }

    void entryOfThisAffiliate_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("affiliate");
        QTest::addColumn<QString>("version"); // empty: no entry
        // The entry with aid 0 is there to show that it does not serve as a fallback for other
        // affiliates.
        QTest::newRow("none for this id") << item("12", "5.0") + item("0", "5.0") << 9.0 << "";
        QTest::newRow("the one for this id") << item("12", "5.0") + item("9", "1.5") << 9.0 << "1.5";
        QTest::newRow("first of two counts") << item("9", "1.5") + item("9", "7.0") << 9.0 << "1.5";
        // The id is compared by value: "09" reads as 9 and matches 9.0, which a text comparison
        // would miss.
        QTest::newRow("aid read as a number") << item("09", "2.0") << 9.0 << "2.0";
        QTest::newRow("aid not a number") << item("nine", "2.0") << 9.0 << "";
        QTest::newRow("referred affiliate") << item("9", "1.5") + item("23", "3.0") << 23.0 << "3.0";
        QTest::newRow("empty list") << QString() << 9.0 << "";
    }
    void entryOfThisAffiliate()
    {
        QFETCH(QString, reply);
        QFETCH(double, affiliate);
        QFETCH(QString, version);
        // The entries need one common root to be well-formed XML, hence the data wrapper.
        const auto entry = UpdateCheck::EntryFor(itemsOf("<data>" + reply + "</data>"), affiliate);
        // An empty expected version stands for "no entry", so presence is compared first and the
        // version is looked at just when there is one.
        QCOMPARE(entry.has_value(), !version.isEmpty());
        if (entry)
            QCOMPARE(entry->version, version);
    }

    void noticeText()
    {
        const auto entry = UpdateCheck::EntryFor(itemsOf("<data>" + item("9", "2.10", "Get it <b>now</b>") + "</data>"), 9);
        QVERIFY(entry);
        const QString html = UpdateCheck::NoticeText(*entry, 2.1);
        // Message (its HTML kept), the versions (running in plain decimal form, the entry's as
        // received), then the two underlined links, in this order.
        const QStringList parts = {"<font size=\"16\">Get it <b>now</b><br/><br/>", "Your Version: 2.1<br/>",
                                   "Current Version :2.10<br/><br/></font>", "<font size=\"18\">",
                                   "<a href=\"https://example.org/pc.exe\"><font color=\"#463d86\"><u>Download the PC Version</u></font></a><br/><br/>",
                                   "<a href=\"https://example.org/mac.dmg\"><font color=\"#463d86\"><u>Download the Mac Version</u></font></a>"};
        // End of the last match. Searching from here makes the parts follow one another without
        // overlap; a missing part gives -1, which is below any value of this position.
        int at = 0;
        for (const QString &part : parts) {
            const int found = html.indexOf(part, at);
            QVERIFY2(found >= at, qPrintable(part + " in " + html));
            at = found + part.size();
        }
        // A whole number is shown without a decimal point.
        QCOMPARE(UpdateCheck::PlainVersion(1), QString("1"));
        QCOMPARE(UpdateCheck::PlainVersion(3.25), QString("3.25"));
    }

    void addressCannotBreakOutOfItsLink()
    {
        // The quote inside the first address would end the href value early if it were copied
        // unchanged.
        UpdateEntry entry{"9", "m", "2.0", "https://example.org/a\"onclick=\"x", "https://example.org/m"};
        const QString html = UpdateCheck::NoticeText(entry, 1);
        QVERIFY(!html.contains("a\"onclick"));
        // Looking for the escaped form as well keeps the test from passing when the address is
        // simply left out.
        QVERIFY(html.contains("a&quot;onclick=&quot;x"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
