// The inner reflection reading's plan and document without a scene: the requests and group
// starts for typical picks (repeats, all different, one number nine times), the headings after
// each text, stored picks that are not nine digits, and the document's order and escaping.
#include "InnerReflectionDocument.h"
#include "InnerReflectionPlan.h"

#include <QtTest>

namespace {

using Pairs = QList<QPair<int, int>>;

// Joins the plan's two parallel arrays, entry i of one belonging to entry i of the other, so that
// a whole plan is compared in one go. RefArray sets the loop's length, so ResultsArray must be at
// least as long: at() takes no index past the end.
Pairs pairs(const InnerReflectionPlan &p)
{
    Pairs out;
    for (int i = 0; i < p.RefArray.size(); ++i)
        out << qMakePair(p.RefArray.at(i), p.ResultsArray.at(i));
    return out;
}

// Title and description carry the index, so "T79" in the output proves which chapter was taken.
// Ninety entries reach past index 81, the highest one the document test looks for.
QList<ChapterIntroPtr> chapters()
{
    QList<ChapterIntroPtr> list;
    for (int i = 0; i < 90; ++i) {
        auto c = std::make_shared<ChapterIntro>();
        c->Title = QStringLiteral("T%1").arg(i);
        c->Desc = QStringLiteral("D%1 ~first~").arg(i);
        list << c;
    }
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Pairs)

class TestInnerReflectionPlan : public QObject
{
    Q_OBJECT

private slots:
    void plans_data();
    void plans();
    void headings();
    void storedPicks_data();
    void storedPicks();
    void documentOrder();
};

// The first row traced: picks 3 1 4 1 5 9 2 6 5 give 46 the first pick (3), 47 the fifth (5), 48
// the numbers picked most often (1 and 5, twice each), 49 the last pick (5) and 50 the numbers not
// picked (7 and 8).
void TestInnerReflectionPlan::plans_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<Pairs>("requests");
    // Zero-based positions in requests where the groups 48, 49, 50, 51 and 52 begin. An empty
    // group shares its start with the next one: with all nine numbers picked there is no 50, so K
    // and C are both 12.
    QTest::addColumn<QList<int>>("starts"); // most picked, L, K, C, P
    QTest::addColumn<int>("sum");
    // 51 and 52 come from the first, fifth and last picks, here 3, 5 and 5. Differences: 3 to 5 is
    // 2, 5 to 5 is 0, 2 to 0 is 2, 3 to 5 is 2. Sums: 8, 10 reduced to 1, 8 + 1 = 9, and 8.
    // Repeated results are dropped and the order of first appearance is kept, leaving 2, 0 and 8,
    // 1, 9.
    QTest::newRow("repeats") << QList<int>{3, 1, 4, 1, 5, 9, 2, 6, 5}
        << Pairs{{46, 3}, {47, 5}, {48, 1}, {48, 5}, {49, 5}, {50, 7}, {50, 8}, {51, 2}, {51, 0}, {52, 8}, {52, 1}, {52, 9}}
        << QList<int>{2, 4, 5, 7, 9} << 36;
    // All differences are 0, so 51 has a single request. 7 + 7 = 14 gives 5, and 5 + 5 = 10 gives
    // 1.
    QTest::newRow("one number nine times") << QList<int>{7, 7, 7, 7, 7, 7, 7, 7, 7}
        << Pairs{{46, 7}, {47, 7}, {48, 7}, {49, 7}, {50, 1}, {50, 2}, {50, 3}, {50, 4}, {50, 5}, {50, 6}, {50, 8}, {50, 9},
                 {51, 0}, {52, 5}, {52, 1}}
        << QList<int>{2, 3, 4, 12, 13} << 63;
    // Nine numbers tie for most picked, so 48 lists them all. The sums are 6, 14, 11 and 10; 11
    // goes on down to 2 here.
    QTest::newRow("all nine in order") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
        << Pairs{{46, 1}, {47, 5}, {48, 1}, {48, 2}, {48, 3}, {48, 4}, {48, 5}, {48, 6}, {48, 7}, {48, 8}, {48, 9},
                 {49, 9}, {51, 4}, {51, 0}, {51, 8}, {52, 6}, {52, 5}, {52, 2}, {52, 1}}
        << QList<int>{2, 11, 12, 12, 15} << 45;
    QTest::newRow("three pairs") << QList<int>{2, 2, 8, 8, 4, 6, 6, 1, 9}
        << Pairs{{46, 2}, {47, 4}, {48, 2}, {48, 6}, {48, 8}, {49, 9}, {50, 3}, {50, 5}, {50, 7},
                 {51, 2}, {51, 5}, {51, 3}, {51, 7}, {52, 6}, {52, 4}, {52, 1}, {52, 2}}
        << QList<int>{2, 5, 6, 9, 13} << 46;
}

void TestInnerReflectionPlan::plans()
{
    QFETCH(QList<int>, picks);
    QFETCH(Pairs, requests);
    QFETCH(QList<int>, starts);
    QFETCH(int, sum);
    const InnerReflectionPlan p = InnerReflectionPlan::Make(picks);
    QCOMPARE(pairs(p), requests);
    QCOMPARE((QList<int>{p.HP_Place, p.L_Place, p.KL_Place, p.CH_Place, p.PIN_Place}), starts);
    QCOMPARE(p.MasterSum, sum);
    // One step more than there are requests: 12 requests make 13 steps.
    QCOMPARE(p.TotalSteps, int(requests.size()) + 1);
}

void TestInnerReflectionPlan::headings()
{
    const InnerReflectionPlan repeats = InnerReflectionPlan::Make({3, 1, 4, 1, 5, 9, 2, 6, 5});
    QList<int> after;
    // k counts the texts already placed, so it starts at 1 and lines up with the zero-based group
    // starts: after 4 texts the L group begins, and 80 is due. 0 means no heading, which is also
    // the answer where the unpicked numbers begin (k = 5).
    for (int k = 1; k <= repeats.requestCount(); ++k)
        after << repeats.HeadingAfter(k);
    QCOMPARE(after, (QList<int>{79, 72, 0, 80, 0, 0, 74, 0, 75, 0, 0, 0}));
    // All nine picked: the differences come straight after the last pick's text, under 74.
    const InnerReflectionPlan all = InnerReflectionPlan::Make({1, 2, 3, 4, 5, 6, 7, 8, 9});
    QCOMPARE(all.HeadingAfter(11), 80);
    QCOMPARE(all.HeadingAfter(12), 74);
    QCOMPARE(all.HeadingAfter(15), 75);
    QCOMPARE(all.TotalSteps, 20);
}

void TestInnerReflectionPlan::storedPicks_data()
{
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QList<int>>("picks");
    QTest::newRow("nine digits") << "314159265" << QList<int>{3, 1, 4, 1, 5, 9, 2, 6, 5};
    QTest::newRow("a zero") << "314159260" << QList<int>{};
    QTest::newRow("eight") << "31415926" << QList<int>{};
    QTest::newRow("ten") << "3141592653" << QList<int>{};
    QTest::newRow("letter") << "31415926x" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestInnerReflectionPlan::storedPicks()
{
    QFETCH(QString, numbers);
    QFETCH(QList<int>, picks);
    QCOMPARE(InnerReflectionPlan::ParsePicks(numbers), picks);
    // An empty list is how ParsePicks reports a bad string, so Make has to turn it into an invalid
    // plan.
    QCOMPARE(InnerReflectionPlan::Make(picks).isValid(), !picks.isEmpty());
    // Make checks the digits itself: nine picks with a 0 among them are refused without
    // ParsePicks.
    QVERIFY(!InnerReflectionPlan::Make({1, 2, 3, 0, 5, 6, 7, 8, 9}).isValid());
}

void TestInnerReflectionPlan::documentOrder()
{
    const InnerReflectionPlan p = InnerReflectionPlan::Make({3, 1, 4, 1, 5, 9, 2, 6, 5});
    QStringList texts;
    for (int i = 0; i < p.requestCount(); ++i)
        texts << QStringLiteral("R%1-%2 <b>kept</b>\rline").arg(p.RefArray.at(i)).arg(p.ResultsArray.at(i));
    // Entry 3 is request 48-5; its block must hold the red note in the same place instead of
    // vanishing and shifting the rest.
    texts[3].clear();
    const QString name = QStringLiteral("Ann <script>");
    const QStringList blocks = InnerReflectionDocument::Blocks(p, chapters(), texts, "Closing for 36", name);
    QStringList order;
    // Reduces a block to a short label: a heading to its title, an empty text to "empty", anything
    // else to its first word, such as "R46-3".
    for (const QString &b : blocks) {
        if (b.startsWith("<hr/><h3>T") || b.startsWith("<h3>T"))
            order << b.section("<h3>", 1).section("</h3>", 0, 0);
        else if (b.contains("No Data Entered"))
            order << "empty";
        else
            order << b.section(' ', 0, 0);
    }
    QCOMPARE(order, (QStringList{"T78", "R46-3", "T79", "R47-5", "T72", "R48-1", "empty", "T80", "R49-5", "R50-7", "R50-8",
                                 "T74", "R51-2", "R51-0", "T75", "R52-8", "R52-1", "R52-9", "T81", "Closing"}));
    // Service markup stays, "\r" breaks, the name is escaped in texts and in chapter 81 only.
    QVERIFY(blocks.at(1).contains("<b>kept</b><br/>line"));
    // The placeholder stays as it is in chapter 79, while chapter 81 below has the name filled in.
    QVERIFY(blocks.at(2).contains("<i>D79 ~first~</i>"));
    QVERIFY(blocks.at(18).contains("D81 Ann &lt;script&gt;"));
    QVERIFY(blocks.at(6).contains("<font color=\"#ff0000\">No Data Entered</font>"));
    const QString doc = InnerReflectionDocument::Document(chapters(), blocks, false);
    QVERIFY(doc.startsWith("<table><tr><td style=\"padding-left:10px;padding-right:10px;font-size:56px\"><br/><br/><font color=\"#333333\">D76"));
    QVERIFY(doc.indexOf("D76") < doc.indexOf("<hr/><br/><h3>T78"));
    QVERIFY(doc.endsWith("Closing for 36<br/><br/><br/><br/><br/></td></tr></table>"));
    QVERIFY(!doc.contains("<script>"));
    QVERIFY(InnerReflectionDocument::Document(chapters(), blocks, true).contains("font-size:17px"));
    QVERIFY(InnerReflectionDocument::HasChapters(chapters()));
    // The first 80 chapters end at index 79, so chapter 81 is not among them.
    QVERIFY(!InnerReflectionDocument::HasChapters(chapters().mid(0, 80)));
}

QTEST_GUILESS_MAIN(TestInnerReflectionPlan)
#include "tst_innerreflectionplan.moc"
