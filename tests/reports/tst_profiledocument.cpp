// The personality profile document built without a scene: the page frame by screen flags, the
// summary lines, the 43 blocks with their pictures, same-as lines for repeated challenges and
// pinnacles, the empty-list forms, short chapter lists and the escaping of names.
#include "NumberText.h"
#include "PersonFixture.h"
#include "ProfileDocument.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Titles and descriptions carry their prefix and a zero-based index, so the text found in a
// document tells which list and which position it was read from. chapters("", 42) gives Title0 to
// Title41, and chapters("Top", 12) gives TopTitle0 to TopTitle11. With n = 0 the list is empty.
QList<ChapterIntroPtr> chapters(const QString &prefix, int n)
{
    QList<ChapterIntroPtr> list;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<ChapterIntro>();
        c->Title = prefix + QStringLiteral("Title%1").arg(i);
        c->Desc = prefix + QStringLiteral("Desc%1").arg(i);
        list << c;
    }
    return list;
}

// The order matters, because the document is given bare file names and places them by position.
// There are 15 names, but picturesByPosition expects 16 pictures, as karmic.jpg is used twice.
const QStringList kPictures = {"Chart_Name_Module.jpg", "ChartPrintName_Numbers.jpg", "expression.jpg",
                               "hearts_desire.jpg", "personality.jpg", "lifepath.jpg", "rational.jpg",
                               "maturity.jpg", "challenges.jpg", "periods.jpg", "pinnacles.jpg",
                               "karmic.jpg", "bday.jpg", "subconself.jpg", "balance.jpg"};

// The numbers start at 1 while list positions start at 0, so ROW3TEXT sits at index 2 and
// ROW30TEXT at index 29. The closing TEXT ends the number: a search for ROW3TEXT cannot match
// inside ROW30TEXT.
QStringList rowTexts()
{
    QStringList rows;
    for (int n = 1; n <= 30; ++n)
        rows << QStringLiteral("ROW%1TEXT").arg(n);
    return rows;
}

// The page in its two stages. The opening part is kept apart so that blocksInOrder can check where
// the first stage stops.
struct Built
{
    QString begun;
    QString full;
    bool complete = false;
};

// The defaults (42 chapters, 12 top-level chapters, 30 rows) are the smallest input that still
// counts as complete, so a test that shortens one of them gets an incomplete document. Values a
// test sets on the user must be in place before this call, since the whole page is built here.
Built buildDocument(User &u, int all = 42, int top = 12, const ProfileDocument::Frame &frame = {600, false, false},
                    const QStringList &rows = rowTexts(), const QString &karmic = "KARMICBLOCK",
                    const QString &passion = "PASSIONBLOCK")
{
    ProfileDocument doc(u, chapters("Top", top), chapters("", all), kPictures, "/store/CV_db/images/folder_42", frame);
    Built b;
    b.begun = doc.CreateDocument();
    // The second stage returns only the rest of the page, so the opening has to be put in front of
    // it. Karmic and passion texts are both strings, and swapping them would still compile.
    b.full = b.begun + doc.ReportComplete("CORETEXT", rows, karmic, passion);
    // Asked only after both stages, because missing reading rows can show up only once
    // ReportComplete has been given them.
    b.complete = doc.IsComplete();
    return b;
}

int count(const QString &haystack, const QString &needle)
{
    return haystack.count(needle);
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row. The class holds no state: each test
// builds its own person and document, so the tests do not depend on their order.
class TestProfileDocument : public QObject
{
    Q_OBJECT

private slots:
    void frameFollowsScreenFlags_data();
    void frameFollowsScreenFlags();
    void summaryLines();
    void emptyMiddleNameAndNoPassions();
    void blocksInOrder();
    void sameAsLines_data();
    void sameAsLines();
    void picturesByPosition();
    void shortChapterListsLeaveEmptyPlaces_data();
    void shortChapterListsLeaveEmptyPlaces();
    void namesAreEscapedServiceMarkupKept();
    void preparedTexts_data();
    void preparedTexts();
};

// The large flag alone decides the viewport, whatever droid says. The smaller font needs both
// conditions: with large false and droid true the page gets width=1040 and 26px, while the other
// three combinations get 36px.
void TestProfileDocument::frameFollowsScreenFlags_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("droid");
    QTest::addColumn<QString>("viewport");
    QTest::addColumn<int>("font");
    QTest::newRow("large screen") << true << false << "width=device-width, initial-scale=0.5" << 36;
    QTest::newRow("large droid") << true << true << "width=device-width, initial-scale=0.5" << 36;
    QTest::newRow("droid phone") << false << true << "width=1040, initial-scale=0.5" << 26;
    QTest::newRow("desktop") << false << false << "width=1040, initial-scale=0.5" << 36;
}

void TestProfileDocument::frameFollowsScreenFlags()
{
    QFETCH(bool, large);
    QFETCH(bool, droid);
    QFETCH(QString, viewport);
    QFETCH(int, font);
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    // The screen width is the same 1080 in each row, so a difference in viewport or font can come
    // only from the two flags.
    const Built b = buildDocument(*u, 42, 12, {1080, large, droid});
    QCOMPARE(count(b.full, "name=\"viewport\""), 1);
    QVERIFY2(b.full.contains("content=\"" + viewport + "\""), qPrintable(b.full.left(300)));
    QVERIFY(b.full.contains(QStringLiteral("padding-left:10px;padding-right:10px;font-size:%1px").arg(font)));
    // Two rows of one cell: the summary and the report; the page ends after the last block.
    QCOMPARE(count(b.full, "<tr><td>"), 2);
    QVERIFY(b.full.endsWith("<br/><br/></td></tr></table></body></html>"));
    QVERIFY(b.complete);
}

// The four lists are overwritten with known numbers, while the other values are read back from the
// same user. The test therefore checks wording, order and line breaks, not how the numbers are
// calculated.
void TestProfileDocument::summaryLines()
{
    auto u = PersonFixture::build("Ann", "Marie", "Lee", "07/29/1970");
    // The trailing 0 is a real challenge number and must be printed as "Your Fourth Challenge: 0",
    // not treated as a missing value.
    u->chalArray = {1, 2, 3, 0};
    u->PinCyclesArray = {4, 5, 6, 7};
    // The 11 must appear as 11 in the summary, neither reduced to 2 nor written with decimals.
    u->PerCyclesArray = {7, 11, 8};
    u->HIDDENPASSION_VALUE = {1, 5};
    u->KARMICLESSONS_VALUE = {4};
    // CreateSummary is called on a fresh document, without CreateDocument before it, so the
    // summary must not depend on the page having been begun.
    ProfileDocument doc(*u, chapters("Top", 12), chapters("", 42), kPictures, "/p", {600, false, false});
    const QString s = doc.CreateSummary();
    QVERIFY(s.startsWith("<h1>SUMMARY </h1>Birth Name: Ann Marie Lee<br/>Short Name: Ann Marie Lee<br/>Birth date: "
                         + u->BIRTHDAY_STRING + "<br/><br/>Your Expression: " + u->EXPRESSION_VALUE_STRING + "<br/>"));
    // Each entry is a run of neighbouring lines, which fixes the order and the breaks inside it,
    // including the passage from one section to the next. The last entry must stay last, because
    // the summary is also required to end with it.
    const QStringList expected = {
        "Your Heart's Desire: " + u->HEARTSDESIRE_VALUE_STRING + "<br/>",
        "Your Heart's Desire - Personality Bridge: " + u->HDPB_VALUE_STRING + "<br/>",
        "Your Life Path - Birth Day Bridge: " + u->LPBDB_VALUE_STRING + "<br/><br/><h2 style=\"color:#303030\">Challenges</h2>"
            "Your First Challenge: 1<br/>Your Second Challenge: 2<br/>Your Third Challenge: 3<br/>Your Fourth Challenge: 0<br/><br/>",
        "<h2 style=\"color:#303030\">Period Cycles</h2>Your First Period Cycle: 7<br/>Your Second Period Cycle: 11<br/>"
            "Your Third Period Cycle: 8<br/><br/><h2 style=\"color:#303030\">Pinnacle Cycles</h2>Your First Pinnacle Cycle: 4<br/>",
        "Your Fourth Pinnacle Cycle: 7<br/><br/>Your Balance: " + u->BALANCE_VALUE_STRING + "<br/><br/>",
        "<h2 style=\"color:#303030\">Hidden Passions</h2>You have a Hidden Passion of 1<br/>You have a Hidden Passion of 5<br/><br/><br/>"
            "<h2 style=\"color:#303030\">Karmic Lessons</h2><br/>You have a Karmic Lesson of 4<br/><br/><br/>Your Cornerstone: "
            + u->CORNERSTONE_VALUE_STRING + "<br/>Your Subconscious Self: " + NumberText(u->SUBCONSCIOUS_VALUE) + "<br/><br/>"
            "<h2 style=\"color:#303030\">Planes</h2>Your Physical Plane: " + u->PHYSICAL_VALUE_STRING + "<br/>",
        "Your Intuitive Plane: " + u->INTUITIVE_VALUE_STRING + "<br/><br/>Your Minor Expression: "
            + u->MINOR_EXPRESSION_VALUE_STRING + "<br/>Your Minor Heart's Desire: " + u->MINOR_HEARTSDESIRE_VALUE_STRING
            + "<br/><br/><br/><br/><br/><hr/>",
    };
    for (const QString &line : expected)
        QVERIFY2(s.contains(line), qPrintable(line));
    QVERIFY(s.endsWith(expected.last()));
    // The six section headings.
    QCOMPARE(count(s, "<h2 "), 6);
}

// An empty list takes two separate ways into the page. The summary reads the user's own lists and
// writes "none", while the reading blocks show whatever text the caller hands to ReportComplete.
// Both have to be set up here. The empty middle name leaves its two separators, hence the double
// space in "Ann  Lee".
void TestProfileDocument::emptyMiddleNameAndNoPassions()
{
    auto u = PersonFixture::build("Ann", "", "Lee");
    u->HIDDENPASSION_VALUE.clear();
    u->KARMICLESSONS_VALUE.clear();
    const Built b = buildDocument(*u, 42, 12, {600, false, false}, rowTexts(), ProfileDocument::NoKarmicLessons(),
                                  ProfileDocument::NoHiddenPassions());
    QVERIFY(b.full.contains("Birth Name: Ann  Lee<br/>"));
    QVERIFY(b.full.contains("Hidden Passions</h2>none<br/><br/><h2"));
    // Unlike the Hidden Passions section, this one has a break between its heading and "none", and
    // it runs straight into the Cornerstone line.
    QVERIFY(b.full.contains("Karmic Lessons</h2><br/>none<br/><br/>Your Cornerstone"));
    // Blocks 33 and 34 carry the empty-list texts after the karmic chart.
    QVERIFY(b.full.contains("karmic.jpg\" width=\"250\"/><br/><br/><hr/>You have no Hidden Passion Numbers<br/><br/><br/><br/><hr/>"));
    QVERIFY(b.full.contains("karmic.jpg\" width=\"250\"/><br/><br/><hr/>You have no Karmic Lesson Numbers<br/><br/><br/><br/><hr/>"));
}

void TestProfileDocument::blocksInOrder()
{
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    const Built b = buildDocument(*u);
    // Begun: summary and the first two top-level chapters in plain text, three breaks each.
    QVERIFY(b.begun.endsWith("<h2 style=\"color:#303030\">TopTitle0</h2><span style=\"color:#333333\">TopDesc0</span><br/><br/><br/>"
                             "<h2 style=\"color:#303030\">TopTitle1</h2><span style=\"color:#333333\">TopDesc1</span><br/><br/><br/>"));
    // Block 3 then block 4.
    QVERIFY(b.full.contains("ChartPrintName_Numbers.jpg\"/><br/><hr/><hr/><h2 style=\"color:#303030\">Title2</h2>"
                            "<i style=\"color:#333333\">TopDesc2</i><br/><br/><hr/><h2 style=\"color:#303030\">Your Core Numbers</h2>CORETEXT<br/><br/><hr/>"));
    // Reading blocks take chapters 3..41 in order, each once, and the report reads chapters 2..41.
    int last = -1;
    for (int k = 2; k <= 41; ++k) {
        // The whole heading is searched, not just the title. The closing tag keeps Title3 from
        // matching Title30, and the style's end right before the title keeps it from matching
        // TopTitle3.
        const QString title = QStringLiteral("<h2 style=\"color:#303030\">Title%1</h2>").arg(k);
        // Exactly one match also makes the position found next meaningful, since there is no
        // second place the title could stand.
        QCOMPARE(count(b.full, title), 1);
        const int at = b.full.indexOf(title);
        // Positions must strictly grow. Starting from -1 lets the first title stand anywhere, and
        // each later one must come after the one before.
        QVERIFY2(at > last, qPrintable(title));
        last = at;
    }
    // These pair a heading with its row text, and the row numbers do not follow the order of the
    // blocks: the bridge after Heart's Desire takes ROW10TEXT, while Minor Heart's Desire, at the
    // page's end, takes ROW6TEXT. A shifted row index would show here as the wrong number under a
    // heading.
    const QStringList bodies = {
        "<h3 style=\"color:#1f2963\">Your Expression is " + u->EXPRESSION_VALUE_STRING + "</h3>ROW3TEXT<br/><br/><hr/>",
        "<h3 style=\"color:#1f2963\">Your Heart's Desire/Personality Bridge is " + u->HDPB_VALUE_STRING + "</h3>ROW10TEXT<br/><br/><hr/><hr/>",
        "<h3 style=\"color:#1f2963\">Your Life Path/ Birthday Bridge is " + u->LPBDB_VALUE_STRING + "</h3>ROW30TEXT<br/><br/><hr/>",
        "<h3 style=\"color:#1f2963\">Your Balance number is " + u->BALANCE_VALUE_STRING + "</h3>ROW15TEXT<br/><br/><hr/>",
        "<h3 style=\"color:#1f2963\">Your Cornerstone is " + u->CORNERSTONE_VALUE_STRING + "</h3>ROW17TEXT<br/><br/><hr/>",
        "<h3 style=\"color:#1f2963\">Your Minor Heart's Desire is " + u->MINOR_HEARTSDESIRE_VALUE_STRING
            + "</h3>ROW6TEXT<br/><br/></td></tr></table></body></html>",
        "<i style=\"color:#333333\">Desc7</i><br/><br/><hr/><img src=", // a chapter-only block
        "Title11</h2><i style=\"color:#333333\">TopDesc11</i><br/><br/><img src=\"file:///store/CV_db/images/folder_42/challenges.jpg\" width=\"200\"/><br/><br/><hr/>",
        "PASSIONBLOCK<br/><br/><hr/>",
        "KARMICBLOCK<br/><br/><hr/>",
    };
    for (const QString &body : bodies)
        QVERIFY2(b.full.contains(body), qPrintable(body));
    // Index 5 is the Minor Heart's Desire entry, which includes the page's closing tags. Adding an
    // entry above it in the list means changing this index.
    QVERIFY(b.full.endsWith(bodies.at(5)));
    // 30 reading blocks; the minor personality has no block.
    QCOMPARE(count(b.full, "<h3 "), 30);
    QVERIFY(!b.full.contains("Minor Personality"));
    QVERIFY(b.complete);
}

// A repeated value refers to the earliest place that holds it. In 3,3,5,3 the fourth challenge
// equals both the first and the second, and the line names the first; the 5 has no earlier equal
// and keeps its own text. The expected rows show that the texts of challenges two to four are rows
// 20 to 22, and those of pinnacles two to four are rows 24 to 26.
void TestProfileDocument::sameAsLines_data()
{
    QTest::addColumn<QList<double>>("challenges");
    QTest::addColumn<QList<double>>("pinnacles");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("challenges 3,3,5,3; pinnacles 4,6,6,4")
        << QList<double>{3, 3, 5, 3} << QList<double>{4, 6, 6, 4}
        << QStringList{"Your Second Challenge number is 3</h3>This Challenge is the same as the first Challenge.<br/>",
                       "Your Third Challenge number is 5</h3>ROW21TEXT<br/>",
                       "Your Fourth Challenge number is 3</h3>This Challenge is the same as the first Challenge.<br/>",
                       "Your Second Pinnacle cycle number is 6</h3>ROW24TEXT<br/>",
                       "Your Third Pinnacle cycle number is 6</h3>This Pinnacle is the same as the second Pinnacle Cycle.<br/>",
                       "Your Fourth Pinnacle cycle number is 4</h3>This Pinnacle is the same as the first Pinnacle Cycle.<br/>"};
    // A challenge of 0 takes part like any other number and does not make a later place count as a
    // repeat.
    QTest::newRow("all different")
        << QList<double>{0, 1, 2, 3} << QList<double>{5, 6, 7, 8}
        << QStringList{"Your Second Challenge number is 1</h3>ROW20TEXT<br/>", "Your Fourth Challenge number is 3</h3>ROW22TEXT<br/>",
                       "Your Fourth Pinnacle cycle number is 8</h3>ROW26TEXT<br/>"};
    // In 2,4,6,6 only the third place matches the fourth, so "third" is right. With four equal
    // pinnacles the fourth still points to the first, not to its nearest neighbour.
    QTest::newRow("third equal to the third place")
        << QList<double>{2, 4, 6, 6} << QList<double>{1, 1, 1, 1}
        << QStringList{"Your Fourth Challenge number is 6</h3>This Challenge is the same as the third Challenge.<br/>",
                       "Your Fourth Pinnacle cycle number is 1</h3>This Pinnacle is the same as the first Pinnacle Cycle.<br/>"};
}

void TestProfileDocument::sameAsLines()
{
    QFETCH(QList<double>, challenges);
    QFETCH(QList<double>, pinnacles);
    QFETCH(QStringList, expected);
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    // Replaced after the person is built and before the document is, so the blocks see these
    // values instead of the calculated ones.
    u->chalArray = challenges;
    u->PinCyclesArray = pinnacles;
    const Built b = buildDocument(*u);
    for (const QString &line : expected)
        QVERIFY2(b.full.contains(line), qPrintable(line));
    // Places count from zero: 0 is "first" and 2 is "third".
    QCOMPARE(ProfileDocument::convertToPlace(0), QStringLiteral("first"));
    QCOMPARE(ProfileDocument::convertToPlace(2), QStringLiteral("third"));
    // Position 1 holds 4 and the only value before it is 3, so there is no match. An empty string
    // is the answer for "not a repeat".
    QVERIFY(ProfileDocument::checkCycles({3, 4}, 1, "Challenge").isEmpty());
}

void TestProfileDocument::picturesByPosition()
{
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    const Built b = buildDocument(*u);
    const QString base = "<img src=\"file:///store/CV_db/images/folder_42/";
    // Fifteen names with karmic.jpg counted twice make 16, so a picture that is dropped or
    // repeated changes the total.
    QCOMPARE(count(b.full, "<img "), 16);
    QCOMPARE(count(b.full, base + "karmic.jpg\" width=\"250\"/>"), 2);
    // The letter chart at its own width, the page's at most.
    QVERIFY(b.full.contains(base + "Chart_Name_Module.jpg\" style=\"max-width:100%\"/><br/><br/>" + base + "ChartPrintName_Numbers.jpg\"/><br/><hr/><hr/>"));
    // The width belongs to the single picture: 150 here, 280 for the periods and 200 for the
    // pinnacles.
    QVERIFY(b.full.contains(base + "bday.jpg\" width=\"150\"/><br/><h2 style=\"color:#303030\">Title9</h2>"));
    QVERIFY(b.full.contains(base + "periods.jpg\" width=\"280\"/><br/><br/><hr/>"));
    QVERIFY(b.full.contains(base + "pinnacles.jpg\" width=\"200\"/><br/><br/><hr/>"));
    // The tag closes right after the file name, which also checks that no width is written for
    // this picture.
    QVERIFY(b.full.contains(base + "expression.jpg\"/><br/><h2 style=\"color:#303030\">Title3</h2>"));
    QVERIFY(b.full.contains(base + "balance.jpg\"/><br/><h2 style=\"color:#303030\">Title30</h2>"));
    QVERIFY(b.full.contains(base + "subconself.jpg\"/><br/><h2 style=\"color:#303030\">Title34</h2>"));
}

// Each row after the first falls short of the complete set. The last positions read are 41 in the
// full list and 11 in the top-level list, so 41 or 11 entries are one too few.
void TestProfileDocument::shortChapterListsLeaveEmptyPlaces_data()
{
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("complete");
    QTest::newRow("exactly enough") << 42 << 12 << 30 << true;
    QTest::newRow("41 chapters") << 41 << 12 << 30 << false;
    QTest::newRow("11 top chapters") << 42 << 11 << 30 << false;
    QTest::newRow("no chapters at all") << 0 << 0 << 30 << false;
    QTest::newRow("29 reading texts") << 42 << 12 << 29 << false;
}

// Too little input must neither stop the build nor drop blocks; it only turns the completeness
// answer to false.
void TestProfileDocument::shortChapterListsLeaveEmptyPlaces()
{
    QFETCH(int, all);
    QFETCH(int, top);
    QFETCH(int, rows);
    QFETCH(bool, complete);
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    // The cut is made at the end of the rows, so 29 leaves out ROW30TEXT only.
    const Built b = buildDocument(*u, all, top, {600, false, false}, rowTexts().mid(0, rows));
    QCOMPARE(b.complete, complete);
    // Every block still stands, with an empty title and description where a chapter is missing.
    QCOMPARE(count(b.full, "<h3 "), 30);
    QVERIFY(b.full.endsWith("</td></tr></table></body></html>"));
    // Title and description are both empty only when the full list is short. With 11 top-level
    // chapters, the block that wants TopDesc11 still has its Title11, so this pair is not looked
    // for there.
    if (all < 42)
        QVERIFY(b.full.contains("<h2 style=\"color:#303030\"></h2><i style=\"color:#333333\"></i>"));
}

void TestProfileDocument::namesAreEscapedServiceMarkupKept()
{
    // Markup is put in both the birth name and the current name, because the page shows both. The
    // raw form must be gone and the escaped form present; checking only for absence would also
    // pass if the name were left out.
    auto u = PersonFixture::build(PersonFixture::record("Ann<b>", "", "O'Lee & Co", "07/04/1970", "Jo<i>", "", "Lee"));
    const Built b = buildDocument(*u);
    QVERIFY(!b.full.contains("Ann<b>"));
    QVERIFY(!b.full.contains("Jo<i>"));
    QVERIFY(b.full.contains("&lt;b&gt;"));
    QVERIFY(b.full.contains("&amp; Co"));
    // The profile name put in for "~first~" is escaped too, the service's markup is kept.
    const QString prepared = ProfileDocument::PrepareReading("<b>Hello</b> ~first~,\rwelcome", "Jo<i>", true);
    // Only the inserted name is escaped. Escaping the finished text instead would turn the
    // service's own bold tags into visible characters. The carriage return becomes a break because
    // the last argument is true.
    QCOMPARE(prepared, QStringLiteral("<b>Hello</b> Jo&lt;i&gt;,<br/>welcome"));
}

void TestProfileDocument::preparedTexts_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<QString>("expected");
    // Both "~first~" marks are replaced, not just the first one.
    QTest::newRow("reading") << "~first~ is\rkind, ~first~." << true << "Ann is<br/>kind, Ann.";
    // With breaks off, the carriage return stays as it is, while the name is still put in.
    QTest::newRow("karmic keeps \\r") << "~first~ is\rkind" << false << "Ann is\rkind";
    // An empty description gives a visible red notice instead of an empty block.
    QTest::newRow("empty") << "" << true << "<font color=\"#ff0000\">No Data Entered</font>";
}

void TestProfileDocument::preparedTexts()
{
    QFETCH(QString, desc);
    QFETCH(bool, breaks);
    QFETCH(QString, expected);
    QCOMPARE(ProfileDocument::PrepareReading(desc, "Ann", breaks), expected);
    // The number is joined directly to the label, so the label must bring its own trailing space,
    // and 4 is written without decimals.
    QCOMPARE(ProfileDocument::KarmicPassionEntry("Your Karmic Lesson is ", 4, "T"),
             QStringLiteral("<h3 style=\"color:#1f2963\">Your Karmic Lesson is 4</h3>T<br/>"));
}

// This main creates a core application without a GUI, so whatever these tests build must work
// without windows, fonts or pixmaps.
QTEST_GUILESS_MAIN(TestProfileDocument)
#include "tst_profiledocument.moc"
