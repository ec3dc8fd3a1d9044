// The placeholders of relationship texts, the relationship profile's numbers and its document,
// on the worked people and on small fixtures.
#include "RelationshipDocumentFrame.h"
#include "RelationshipFixture.h"
#include "RelationshipNumbers.h"
#include "RelationshipPlaceholders.h"
#include "RelationshipProfileDocument.h"
#include "RelationshipProfileSteps.h"

#include <QTest>
#include <cmath>

using Pair = RelationshipNumbers::Pair;
// Checks the relationship profile from its smallest parts up to the finished HTML, without a
// window or a service. Placeholder replacement and number reduction come first, then the order of
// requests built from two people's numbers, then the document assembled from those numbers and the
// reply texts. The lists of numbers, compatibility texts and readings share one order of seven
// positions, so an index means the same number in each of them. The tests build their own objects
// and do not depend on each other.
Q_DECLARE_METATYPE(Pair)

class TestRelationshipProfile : public QObject
{
    Q_OBJECT

private slots:
    // In a code, the leading F stands for the user and S for the partner, and the rest of each
    // half is the word to insert, capital included. So "~Shis/Sher~" with partner gender 1 gives
    // "her". Gender 0 takes the first half; 1 and, as one row shows, 2 take the second.
    void goPro_data()
    {
        QTest::addColumn<double>("userGender");
        QTest::addColumn<double>("partnerGender");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no placeholder") << 0.0 << 1.0 << "Plain <b>text</b> ~first" << "Plain <b>text</b> ~first";
        QTest::newRow("male and female") << 0.0 << 1.0 << "~FHe/FShe~ loves ~Shis/Sher~ smile."
                                         << "He loves her smile.";
        QTest::newRow("both female") << 1.0 << 1.0 << "~Fhim/Fher~ and ~Fhis/Fher~; ~SHe/SShe~"
                                     << "her and her; She";
        QTest::newRow("other gender is female") << 0.0 << 2.0 << "~She/Sshe~ ~SHim/SHer~ ~Fhe/Fshe~"
                                                << "she Her he";
        // Six codes for each person. The female half of him/her and his/her is the same word, so
        // "her" appears twice in the second group.
        QTest::newRow("all twelve") << 0.0 << 1.0
            << "~Fhe/Fshe~ ~FHe/FShe~ ~Fhim/Fher~ ~FHim/FHer~ ~Fhis/Fher~ ~FHis/FHer~|"
               "~She/Sshe~ ~SHe/SShe~ ~Shim/Sher~ ~SHim/SHer~ ~Shis/Sher~ ~SHis/SHer~"
            << "he He him Him his His|she She her Her her Her";
        QTest::newRow("other letter case stays") << 0.0 << 1.0 << "~fHe/FShe~ ~she/Sshe~"
                                                 << "~fHe/FShe~ ~she/Sshe~";
        // Two codes standing back to back share no tilde, so "~SHe/SShe~~SHe/SShe~" must become
        // "HeHe" with nothing left between.
        QTest::newRow("every occurrence") << 1.0 << 0.0 << "~FHe/FShe~ ~FHe/FShe~ ~SHe/SShe~~SHe/SShe~"
                                          << "She She HeHe";
        QTest::newRow("names untouched") << 0.0 << 0.0 << "~first~ ~second~" << "~first~ ~second~";
    }

    void goPro()
    {
        QFETCH(double, userGender);
        QFETCH(double, partnerGender);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const RelationshipPlaceholders p("Mary", userGender, "John", partnerGender);
        QCOMPARE(p.GoPro(text), expected);
        // A second pass must change nothing: replaced text holds no new code, and unknown codes
        // stay as they are.
        QCOMPARE(p.GoPro(p.GoPro(text)), expected);
    }

    // Each text kind takes its own steps; typed names are escaped, service markup stays.
    void textKinds()
    {
        // The names carry characters that need escaping, while the text has its own tag and a bare
        // ampersand, so escaping the whole text instead of the names alone would show.
        const RelationshipPlaceholders p("Ann <b>&", 1, "Jo'\"", 0);
        const QString text = "<i>~first~</i> & ~second~\r~FHe/FShe~ ~Shis/Sher~";
        // Compatibility texts get both names and the pronouns. The user is female and the partner
        // male, hence "She his"; the carriage return becomes a line break.
        QCOMPARE(p.Compatibility(text),
                 QString("<i>Ann &lt;b&gt;&amp;</i> & Jo'&quot;<br/>She his"));
        // The introduction gets the names but keeps the pronoun codes.
        QCOMPARE(p.Introduction(text),
                 QString("<i>Ann &lt;b&gt;&amp;</i> & Jo'&quot;<br/>~FHe/FShe~ ~Shis/Sher~"));
        // The first flag picks whose name replaces "~first~", true for the partner; the second
        // turns the pronouns on. "~second~" is left alone either way.
        QCOMPARE(p.PersonText(text, true, false),
                 QString("<i>Jo'&quot;</i> & ~second~<br/>~FHe/FShe~ ~Shis/Sher~"));
        QCOMPARE(p.PersonText(text, false, true), QString("<i>Ann &lt;b&gt;&amp;</i> & ~second~<br/>She his"));
        // Chapters get pronouns and line breaks but no names.
        QCOMPARE(p.ArrivedChapter(text), QString("<i>~first~</i> & ~second~<br/>She his"));
        QCOMPARE(p.UserName(), QString("Ann &lt;b&gt;&amp;"));
        // A name holding a placeholder or a code is not read as one by a later step.
        const RelationshipPlaceholders q("~second~", 0, "~Fhe/Fshe~", 1);
        // Tildes in a name are written as character references. Otherwise the first name put in,
        // "~second~", would be taken for the partner's placeholder by the next step, and the
        // partner's name for a pronoun code.
        QCOMPARE(q.Compatibility("~first~/~second~"), QString("&#126;second&#126;/&#126;Fhe/Fshe&#126;"));
    }

    // Digits are summed until one is left: 29 gives 11, then 2. The values 11 and 33 are reduced
    // like any other number.
    void reductionAndSun_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("crunched");
        QTest::newRow("29") << 29.0 << 2.0;
        QTest::newRow("19") << 19.0 << 1.0;
        QTest::newRow("11") << 11.0 << 2.0;
        QTest::newRow("33") << 33.0 << 6.0;
        QTest::newRow("7") << 7.0 << 7.0;
    }

    void reductionAndSun()
    {
        QFETCH(double, n);
        QFETCH(double, crunched);
        QCOMPARE(RelationshipNumbers::CrunchNumbers(n), crunched);
    }

    // Month and day are added and reduced, and the year does not count: December 29 gives 12 + 29
    // = 41, then 5. February 9 gives 11, which goes on to 2. Dates come with and without leading
    // zeros.
    void sunValue_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<double>("sun");
        QTest::newRow("March 7") << "3/7/1980" << 1.0;
        QTest::newRow("December 29") << "12/29/1970" << 5.0;
        QTest::newRow("July 14") << "07/14/1985" << 3.0;
        QTest::newRow("February 9") << "02/09/1990" << 2.0;
        QTest::newRow("October 9") << "10/09/1990" << 1.0;
    }

    void sunValue()
    {
        QFETCH(QString, dob);
        QFETCH(double, sun);
        auto person = User::Create(RelationshipFixture::record("Ann", "", "Lee", "Ann", "Lee", dob, 1),
                                   true, NumerologyClock::Fixed(RelationshipFixture::kToday));
        // No row expects 9, so a result taken from this field would fail, and the last comparison
        // shows the call left it alone.
        person->SUN_VALUE = 9; // neither read nor written
        QCOMPARE(RelationshipNumbers::GetSunValue(*person), sun);
        QCOMPARE(person->SUN_VALUE, 9.0);
    }

    // The worked people: the numbers sent unreduced and the reduced pairs.
    void workedNumbers()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        QCOMPARE(RelationshipNumbers::NumbersOf(*mary), (QList<double>{8, 2, 9, 11, 1, 3, 1}));
        QCOMPARE(RelationshipNumbers::NumbersOf(*john), (QList<double>{19, 5, 5, 9, 5, 1, 6}));
        const QList<Pair> expected = {{8, 1}, {2, 5}, {9, 5}, {2, 9}, {1, 5}, {3, 1}, {1, 6}};
        // Each pair is the user's number and the partner's at the same position, both reduced: 8
        // with 19 becomes (8,1), and 11 with 9 becomes (2,9).
        QCOMPARE(RelationshipNumbers::matchArray(*mary, *john), expected);
        QStringList refs;
        for (const auto &n : RelationshipNumbers::Table())
            refs << QString::number(n.reference);
        // The reference at each position is the first argument of that number's reading request,
        // as the chain test shows, so this order must match NumbersOf.
        QCOMPARE(refs.join(' '), QString("66 68 69 70 23 67 14"));
        // An empty hidden-passion list is sent and paired as 0.
        mary->HIDDENPASSION_VALUE.clear();
        QCOMPARE(RelationshipNumbers::NumbersOf(*mary)[RelationshipNumbers::HiddenPassion], 0.0);
        QCOMPARE(RelationshipNumbers::matchArray(*mary, *john)[RelationshipNumbers::HiddenPassion], Pair(0, 5));
    }

    // The chain of the worked people: reduced pairs, the chapters, then the readings unreduced;
    // and the cover's texts.
    void chain()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        // Gives 22 requests: seven compatibility pairs, the chapters, seven readings for the user
        // and seven for the partner. Mary's 11 is asked as reading(70,11) although its pair was
        // sent as (2,9).
        const auto requests = RelationshipProfileSteps::Requests(
            RelationshipNumbers::matchArray(*mary, *john), RelationshipNumbers::NumbersOf(*mary),
            RelationshipNumbers::NumbersOf(*john));
        QCOMPARE(RelationshipFixture::requestsText(requests),
                 QString("compat(8,1) compat(2,5) compat(9,5) compat(2,9) compat(1,5) compat(3,1) compat(1,6) "
                         "chapters(0,0) "
                         "reading(66,8) reading(68,2) reading(69,9) reading(70,11) reading(23,1) reading(67,3) reading(14,1) "
                         "reading(66,19) reading(68,5) reading(69,5) reading(70,9) reading(23,5) reading(67,1) reading(14,6)"));
        QCOMPARE(RelationshipProfileSteps::Progress(1), QString("1/16"));
        // Reading i shows i + 2, so the first is 2/16 and the last, index 13, is 15/16.
        QCOMPARE(RelationshipProfileSteps::ReadingProgress(0), QString("2/16"));
        QCOMPARE(RelationshipProfileSteps::ReadingProgress(13), QString("15/16"));
        QCOMPARE(RelationshipProfileSteps::ReadingDetail(0, "Mary", "John"), QString("Mary's Life Path Reading"));
        // Indexes 0 to 6 belong to the user and 7 to 13 to the partner: 12 is the partner's
        // position 5, the birth day.
        QCOMPARE(RelationshipProfileSteps::ReadingDetail(12, "Mary", "John"), QString("John's Birth Day Number Reading"));
        QCOMPARE(RelationshipProfileSteps::ReadingDetail(13, "Mary", "John"), QString("John's Maturity Number Reading"));
    }

    // CheckMatch answers true the first time it meets a pair and remembers it; the same two
    // numbers in either order are then false. The memory lives in the document object. It does not
    // reduce: (11,5) counts as new after (2,5), so callers must pass numbers in one consistent
    // form.
    void checkMatch()
    {
        RelationshipProfileDocument doc(RelationshipPlaceholders("A", 0, "B", 1), {});
        QVERIFY(doc.CheckMatch(2, 5)); // the life paths 11 and 5, reduced
        QVERIFY(!doc.CheckMatch(2, 5));
        QVERIFY(!doc.CheckMatch(5, 2));
        QVERIFY(doc.CheckMatch(11, 5)); // compared as they stand
        QVERIFY(!doc.CheckMatch(5, 11));
        QVERIFY(doc.CheckMatch(7, 7));
        QVERIFY(!doc.CheckMatch(7, 7));
    }

    void readingPreparation()
    {
        const RelationshipPlaceholders p("Mary", 1, "John", 0);
        // An empty reading is replaced by a visible notice, so its place in the document does not
        // stay blank.
        QCOMPARE(RelationshipProfileDocument::PrepareReading(p, "", false),
                 QString("<font color='#ff0000'>No Data Entered</font>"));
        // The flag changes only the name. The F pronoun still follows the user, so the partner's
        // text reads "John" but "She".
        QCOMPARE(RelationshipProfileDocument::PrepareReading(p, "~first~\r~FHe/FShe~", true), QString("John<br/>She"));
        QCOMPARE(RelationshipProfileDocument::PrepareReading(p, "~first~ ~second~", false), QString("Mary ~second~"));
    }

    // Every later pair repeats the life path: the document is the frame, the introduction and
    // the life-path section, exactly.
    void onlyLifePath()
    {
        RelationshipProfileDocument::Inputs in;
        // Selects the 17px font; the worked document below leaves it unset and gets 56px.
        in.droid = true;
        in.chapters = RelationshipFixture::chapters(70);
        // The introduction is the chapter at position 69, so the list needs 70 entries. Its names
        // are filled in, while the "~first~" of chapter 8 stays in the life-path section.
        in.chapters[69]->Desc = "Intro ~first~ &amp; ~second~\r";
        in.chapters[8]->Desc = "LP ~first~";
        // Read down the two lists, the positions that have sections give (7,3), (7,3), (3,7),
        // (7,3) and (3,7). All are the same pair in one order or the other, so only the first
        // opens a section.
        in.userNumbers = {7, 7, 3, 7, 1, 1, 3};
        in.partnerNumbers = {3, 3, 7, 3, 1, 1, 7};
        // The headings print these strings; the numbers above decide which sections appear.
        in.userStrings = {"7", "7", "3", "7", "1", "1", "3"};
        in.partnerStrings = {"3", "3", "7", "3", "1", "1", "7"};
        in.compatibility = {"C0 ~Fhe/Fshe~", "C1", "C2", "C3", "C4", "C5", "C6"};
        in.readingsOne = {"R0", "R1", "R2", "R3", "R4", "R5", "R6"};
        in.readingsTwo = {"S0", "S1", "S2", "S3", "S4", "S5", "S6"};
        RelationshipProfileDocument doc(RelationshipPlaceholders("Mary", 1, "Jo<", 0), in);
        QCOMPARE(doc.CreateDocument(),
                 QString("<table style='padding-left:10px; padding-right:10px;font-size:17px'><tr><td>"
                         "<br/><h2 style='color:#303030'>T69</h2>"
                         "<font style='color:#333333'>Intro Mary &amp; Jo&lt;<br/></font><br/><br/><br/>"
                         "<h2 style='color:#303030'>Life Path</h2>"
                         "<font color='#333333'><i>LP ~first~</i></font><br/><br/><br/>"
                         "<h3>Mary, your Life Path is 7</h3><br/>R0"
                         "<h3>Jo&lt;, your Life Path is 3</h3><br/>S0"
                         "<br/><br/><h3>Your Life Path's Compatibility is 7 and 3</h3>"
                         "<br/>C0 she<br/><br/>"
                         "</td></tr></table>"));
    }

    // The worked people: all five sections in order, with their display forms; the maturity
    // section closes without a rule; a short chapter list leaves empty titles and texts.
    void workedDocument()
    {
        auto mary = RelationshipFixture::mary();
        auto john = RelationshipFixture::john();
        RelationshipProfileDocument::Inputs in;
        // Twenty chapters do not reach position 69, so the introduction comes out with an empty
        // title and text instead of failing.
        in.chapters = RelationshipFixture::chapters(20);
        // The five pairs that have sections all differ, so none is dropped as a repeat.
        in.userNumbers = RelationshipNumbers::NumbersOf(*mary);
        in.partnerNumbers = RelationshipNumbers::NumbersOf(*john);
        in.userStrings = RelationshipProfileDocument::DisplayStringsOf(*mary);
        in.partnerStrings = RelationshipProfileDocument::DisplayStringsOf(*john);
        for (int i = 0; i < 7; ++i) {
            // Each text carries its position, so the HTML shows which replies were used and where.
            in.compatibility << QString("C%1").arg(i);
            in.readingsOne << QString("R%1").arg(i);
            in.readingsTwo << QString("S%1").arg(i);
        }
        RelationshipProfileDocument doc(RelationshipPlaceholders::Of(*mary, *john), in);
        const QString html = doc.CreateDocument();
        QVERIFY(html.startsWith("<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td>"
                                "<br/><h2 style='color:#303030'></h2><font style='color:#333333'></font>"));
        QVERIFY(html.contains("<h3>Your Life Path's Compatibility is 17/8 and 19/1</h3>"));
        QVERIFY(html.contains("<h3>Mary, your Life Path is 17/8</h3><br/>R0<h3>John, your Life Path is 19/1</h3><br/>S0"));
        int from = 0;
        for (const QString &title : {"Life Path", "Expression", "Heart's Desire", "Personality", "Maturity Number"}) {
            // Each search starts at the previous title, so a title that is missing (-1) or out of
            // order fails the check.
            const int at = html.indexOf("<h2 style='color:#303030'>" + title + "</h2>", from);
            QVERIFY2(at > from, qPrintable(title));
            from = at;
        }
        QVERIFY(!html.contains("Hidden Passion") && !html.contains("Birth Day"));
        // Positions 4 and 5, hidden passion and birth day, are requested in the chain but get no
        // section, so their texts must not appear.
        QVERIFY(!html.contains("R4") && !html.contains("C5"));
        QVERIFY(html.contains("<font color='#333333'><i>D19</i></font>"));
        QVERIFY(html.contains("<br/><br/>C1<br/><br/><br/><hr/><br/>"));
        // Position 6 closes the document directly, without the rule that follows C1 above.
        QVERIFY(html.endsWith("<br/><br/>C6<br/><br/></td></tr></table>"));
    }

    // One lookup goes by position and the other by the chapter's own id; position 1 carries id
    // 1001. A miss, be it one past the end, negative or an unknown id, still gives a chapter that
    // can be read, with empty strings, so callers need no null check.
    void chapterLookup()
    {
        const auto list = RelationshipFixture::chapters(3);
        QCOMPARE(RelationshipDocumentFrame::ChapterAt(list, 2)->Title, QString("T2"));
        QCOMPARE(RelationshipDocumentFrame::ChapterAt(list, 3)->Title, QString());
        QCOMPARE(RelationshipDocumentFrame::ChapterAt(list, -1)->Desc, QString());
        QCOMPARE(RelationshipDocumentFrame::ChapterWithId(list, 1001)->Title, QString("T1"));
        QCOMPARE(RelationshipDocumentFrame::ChapterWithId(list, 47)->Title, QString());
    }
};

// Runs with a core application only, so the classes tested here must not need windows or fonts.
QTEST_GUILESS_MAIN(TestRelationshipProfile)
#include "tst_relationshipprofile.moc"
