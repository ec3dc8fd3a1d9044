// The diamond report's document builder without a scene: the chapter list and the phase lists
// read from reply items, the reading chosen by number, the document's order, sizes, empty
// readings and escaped names.
#include "DiamondDocument.h"
#include "PersonFixture.h"
#include "XmlReading.h"

#include <QTest>

namespace {

// Parses into a document the caller supplies, so the tree behind the returned elements outlives
// this call. Each reply a test reads gets its own document, as with a and b below.
QList<QDomElement> itemsOf(const QString &xml, QDomDocument &doc)
{
    XmlReading::parse(xml, doc);
    return XmlReading::children(XmlReading::dataElement(doc), QStringLiteral("item"));
}

// Ids run from 0 to count - 1, so a chapter's position in the list equals its id. The name and age
// placeholders and the carriage return are there for ReadChapters to replace.
QString chapterItems(int count)
{
    QString xml = QStringLiteral("<data>");
    for (int i = 0; i < count; ++i)
        xml += QStringLiteral("<item><id>%1</id><ref>r%1</ref><boss>0</boss><title>Chapter %1 of ~first~ at ~age~</title>"
                              "<desc>Intro %1 for ~first~\rnext line</desc></item>").arg(i);
    return xml + QStringLiteral("</data>");
}

// Phases 0 to 3 each hold at least one usable text. The exceptions are deliberate: number 2 occurs
// twice in phase 0, and the last two items carry phases just outside the range on either side.
const QString kReadings = QStringLiteral(
    "<data>"
    "<item><id>1</id><num>2</num><phase>0</phase><title>Challenge two ~first~</title><desc>C2\rline</desc></item>"
    "<item><id>2</id><num>2</num><phase>0</phase><title>Second text for two</title><desc>not used</desc></item>"
    "<item><id>3</id><num>16</num><phase>1</phase><title>Cause sixteen</title><desc>K16</desc></item>"
    "<item><id>4</id><num>7</num><phase>1</phase><title>Cause seven</title><desc>K7</desc></item>"
    "<item><id>5</id><num>11</num><phase>2</phase><title>Rec eleven</title><desc>R11</desc></item>"
    "<item><id>6</id><num>3</num><phase>3</phase><title>Outcome three</title><desc>O3</desc></item>"
    "<item><id>7</id><num>3</num><phase>4</phase><title>Out of range</title><desc>X</desc></item>"
    "<item><id>8</id><num>3</num><phase>-1</phase><title>Below range</title><desc>X</desc></item>"
    "</data>");

} // namespace

// The slots share no fixture state: each builds its own replies, person and frame, so they can run
// singly or in any order.
class TestDiamondDocument : public QObject
{
    Q_OBJECT
private slots:
    void chaptersAndReadings();
    void document();
    void sizes_data();
    void sizes();
};

void TestDiamondDocument::chaptersAndReadings()
{
    QDomDocument a, b;
    // The name goes into HTML, so its ampersand and angle brackets must come out as entities in
    // both title and description.
    const auto chapters = DiamondDocument::ReadChapters(itemsOf(chapterItems(58), a), "Jo & <Ann>", 41);
    QCOMPARE(chapters.size(), 58);
    QCOMPARE(chapters.at(49)->Title, QStringLiteral("Chapter 49 of Jo &amp; &lt;Ann&gt; at 41"));
    QCOMPARE(chapters.at(49)->Desc, QStringLiteral("Intro 49 for Jo &amp; &lt;Ann&gt;<br/>next line"));
    QCOMPARE(chapters.at(49)->ID, 49.0);
    QCOMPARE(chapters.at(49)->Reference, QStringLiteral("r49"));
    QVERIFY(DiamondDocument::ChaptersComplete(chapters));
    // Dropping only the last chapter, id 57, already makes the list incomplete.
    QVERIFY(!DiamondDocument::ChaptersComplete(chapters.mid(0, 57)));

    const auto lists = DiamondDocument::ReadReadings(itemsOf(kReadings, b), "Jo");
    QCOMPARE(lists[0].size(), 2);
    QCOMPARE(lists[1].size(), 2);
    QCOMPARE(lists[2].size(), 1);
    QCOMPARE(lists[3].size(), 1); // phases 4 and -1 left out
    QCOMPARE(lists[0].at(0).Title, QStringLiteral("Challenge two Jo"));
    QCOMPARE(lists[0].at(0).Desc, QStringLiteral("C2<br/>line"));
    QCOMPARE(DiamondDocument::ReadingFor(lists[0], 2)->ID, 1.0); // the first of its number
    QCOMPARE(DiamondDocument::ReadingFor(lists[1], 16)->Title, QStringLiteral("Cause sixteen"));
    QVERIFY(!DiamondDocument::ReadingFor(lists[1], 5));
    // NaN compares equal to no number, so a position that could not be calculated finds no
    // reading.
    QVERIFY(!DiamondDocument::ReadingFor(lists[1], std::nan("")));
}

void TestDiamondDocument::document()
{
    // Only the person carries markup in the name. The chapters and readings below are filled with
    // a plain "Jo", so the escaped form found in the page can only come from Build itself.
    auto u = PersonFixture::build("Jo<b>", "", "Lee", "07/14/1985");
    QDomDocument a, b;
    const auto chapters = DiamondDocument::ReadChapters(itemsOf(chapterItems(58), a), "Jo", 40);
    const auto lists = DiamondDocument::ReadReadings(itemsOf(kReadings, b), "Jo");
    DiamondDocument::Frame frame;
    frame.stageWidth = 540;
    frame.year = 2026;
    // Each inner list belongs to one diamond, and a number's position selects the phase list it is
    // looked up in. In the first, 2, 16, 11 and 3 all have texts; in the second, 7 and 11 do, but
    // 5 and 9 do not.
    const QString html = DiamondDocument::Build(*u, 40, chapters, lists, {QList<double>{2, 16, 11, 3}, QList<double>{5, 7, 11, 9}},
                                                {QStringLiteral("file:///p/diamond_1.jpg"), QStringLiteral("file:///p/diamond_2.jpg")},
                                                frame);
    // The viewport is 40 narrower than the stage here: 540 gives 500.
    QVERIFY(html.startsWith("<head><meta name='viewport' content='width=500, initial-scale=0.5'/></head>"));
    QVERIFY(html.contains("Your Diamonds for Age 40"));
    QVERIFY(html.contains("Copyright 2026"));
    QVERIFY(!html.contains("Jo<b>"));
    QVERIFY(html.contains("Jo&lt;b&gt;"));
    // In order: summary with chapter 49, picture 1, chapters 50-53, picture 2, chapters 54-57.
    QList<qsizetype> at;
    // indexOf reports the first occurrence, so "Rec eleven", which both diamonds use, is listed
    // only for the first.
    for (const QString &mark : {QStringLiteral("Chapter 49 "), QStringLiteral("diamond_1.jpg"), QStringLiteral("Chapter 50 "),
                                QStringLiteral("Challenge two Jo"), QStringLiteral("Chapter 51 "), QStringLiteral("Cause sixteen"),
                                QStringLiteral("Chapter 52 "), QStringLiteral("Rec eleven"), QStringLiteral("Chapter 53 "),
                                QStringLiteral("Outcome three"), QStringLiteral("diamond_2.jpg"), QStringLiteral("Chapter 54 "),
                                QStringLiteral("Chapter 55 "), QStringLiteral("Cause seven"), QStringLiteral("Chapter 56 "),
                                QStringLiteral("Chapter 57 ")}) {
        at << html.indexOf(mark);
        // A missing mark gives -1, and 0 is impossible because the page opens with its head
        // element.
        QVERIFY2(at.last() > 0, qPrintable(mark));
        if (at.size() > 1)
            QVERIFY2(at.last() > at.at(at.size() - 2), qPrintable(mark));
    }
    // Numbers without a text: an empty heading and "No Data Entered" in red (5 and 9 here).
    QCOMPARE(html.count("<h3 style='color:#303030'></h3><font color='#FF0000'>No Data Entered</font>"), 2);
    QCOMPARE(html.count("<hr/>"), 7);
    QVERIFY(html.endsWith("<br/><br/><br/></td></tr></table>"));
    QVERIFY(!html.contains("nan"));
    // Fewer chapters than the document uses: the sections stay, with empty chapter headings.
    const QString shortDoc = DiamondDocument::Build(*u, 40, chapters.mid(0, 50), lists, {QList<double>{2, 16, 11, 3}, QList<double>{}},
                                                    {QString(), QString()}, frame);
    QCOMPARE(shortDoc.count("<hr/>"), 7);
    // The empty second list leaves all four of its phases without a text, while the first diamond
    // still finds its four, hence 4.
    QCOMPARE(shortDoc.count("No Data Entered"), 4);
}

// Qt Test runs sizes() once per row. Only Android without the large flag gets the smaller 26px
// type; with large set, the Android flag changes nothing and the viewport follows the device
// width.
void TestDiamondDocument::sizes_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("droid");
    QTest::addColumn<QString>("viewport");
    QTest::addColumn<int>("size");
    QTest::newRow("large") << true << false << "width=device-width, initial-scale=0.5" << 36;
    QTest::newRow("large android") << true << true << "width=device-width, initial-scale=0.5" << 36;
    QTest::newRow("android") << false << true << "width=1040, initial-scale=0.5" << 26;
    QTest::newRow("desktop") << false << false << "width=1040, initial-scale=0.5" << 36;
}

void TestDiamondDocument::sizes()
{
    QFETCH(bool, large);
    QFETCH(bool, droid);
    QFETCH(QString, viewport);
    QFETCH(int, size);
    auto u = PersonFixture::build("Jo", "", "Lee", "07/14/1985");
    DiamondDocument::Frame frame{1080, large, droid, 2026};
    // Chapters, readings, numbers and pictures are all empty, so viewport and font size must
    // depend on the frame alone.
    const QString html = DiamondDocument::Build(*u, 40, {}, {}, {}, {}, frame);
    QVERIFY(html.contains("content='" + viewport + "'"));
    QVERIFY(html.contains(QStringLiteral("font-size:%1px").arg(size)));
}

// The builder only produces strings, so a core application without a window system is enough.
QTEST_GUILESS_MAIN(TestDiamondDocument)
#include "tst_diamonddocument.moc"
