// The talent scoring without a scene: number strengths from people whose fields are set by hand
// (master numbers and the life path's kept 19 counted as their digit, missing numbers counted
// for nothing), item values and scores, group levels at their edges, labels, and the reading of
// the service's talent list with its bad groups and characters.
#include "PersonFixture.h"
#include "TalentList.h"
#include "TalentScoring.h"

#include <QtTest>

namespace {

// Brace-initialised by position, so the order of these members is part of every initialiser below;
// moving one silently shifts numbers of the same type into the wrong field. The numbers are
// doubles so that a missing one can be given as NaN.
struct Fields
{
    double lp, day, exp, minorExp, hd, minorHd, pers, minorPers, maturity, balance, rational;
    QString cornerstone, vowel;
    double period1, period3;
    QList<double> pinnacles, passions;
    double challenge3;
};

// Overwrites the numbers of a person built from a fixed name, so the expected strengths follow
// from the given fields and not from that name.
std::shared_ptr<User> personWith(const Fields &f)
{
    auto u = PersonFixture::build("Ann", "Marie", "Lee");
    u->LIFEPATH_VALUE = f.lp;
    u->DAY_VALUE = f.day;
    u->EXPRESSION_VALUE = f.exp;
    u->MINOR_EXPRESSION_VALUE = f.minorExp;
    u->HEARTSDESIRE_VALUE = f.hd;
    u->MINOR_HEARTSDESIRE_VALUE = f.minorHd;
    u->PERSONALITY_VALUE = f.pers;
    u->MINOR_PERSONALITY_VALUE = f.minorPers;
    u->MATURITY_VALUE = f.maturity;
    u->BALANCE_VALUE = f.balance;
    u->RATIONAL_VALUE = f.rational;
    u->CORNERSTONE_VALUE_STRING = f.cornerstone;
    u->FIRST_VOWEL_STRING = f.vowel;
    // Only the first and third periods come from the case. The 99 is a filler for the middle slot,
    // and the 5s around the third challenge serve the same purpose: if they began to count, the
    // expected strengths would shift.
    u->PerCyclesArray = {f.period1, 99, f.period3};
    u->PinCyclesArray = f.pinnacles;
    u->HIDDENPASSION_VALUE = f.passions;
    u->chalArray = {5, 5, f.challenge3, 5};
    return u;
}

const Fields kFirst{7, 4, 3, 3, 9, 9, 3, 3, 1, 5, 2, "J", "O", 7, 8, {11, 3, 5, 6}, {5}, 1};
// Three hidden passions share one 7-point part, 7/3 each, which is where the fractions in the
// expected labels come from: digit 5 gets 2 + 7/3 = 4.33%. Digits 3 and 7 show 2% although none of
// these fields reduces to them.
const Fields kMasters{19, 22, 11, 33, 11, 0, 22, 4, 8, 1, 9, "", "", 11, 22, {22, 33, 1, 33}, {1, 5, 9}, 0};

double sum(const TalentScoring::Strengths &s)
{
    double t = 0;
    for (double v : s)
        t += v;
    return t;
}

// Sets the score alone, which is enough for the group level cases; codex, title and group stay
// unset.
TalentItem withPerc(double perc)
{
    TalentItem item;
    item.perc = perc;
    return item;
}

} // namespace

// QtTest pairs slots by name: strengths_data() fills the table and strengths() then runs once per
// row, so a renamed slot loses its rows. The class is declared in a .cpp file, so the .moc include
// at the end has to stay.
class TestTalentScoring : public QObject
{
    Q_OBJECT

private slots:
    void strengths_data();
    void strengths();
    void missingNumbersAddNothing();
    void reduction();
    void highestStrengthAndTie();
    void itemValuesAndScores();
    void groupLevels_data();
    void groupLevels();
    void labels_data();
    void labels();
    void talentList();
};

// The "fields" column holds no numbers of a person, only a selector: a first element of 0 picks
// kFirst, anything else kMasters. The labels run from digit 1 to digit 9.
void TestTalentScoring::strengths_data()
{
    QTest::addColumn<QList<double>>("fields");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("highest");
    QTest::newRow("single digits") << QList<double>{0} << QStringList{"10%", "5%", "24%", "10%", "13%", "5%", "16%", "3%", "14%"}
                                   << 100.0 << 24.0;
    // 19 and 10 go to 1, 11 to 2, 22 to 4, 33 to 6; the minor heart's desire 0, the missing
    // cornerstone and vowel add nothing (93); the challenge 0 goes to 9.
    QTest::newRow("masters and 19") << QList<double>{1}
                                    << QStringList{"21.33%", "22%", "2%", "20%", "4.33%", "7%", "2%", "6%", "8.33%"}
                                    << 93.0 << 22.0;
}

void TestTalentScoring::strengths()
{
    QFETCH(QList<double>, fields);
    QFETCH(QStringList, labels);
    QFETCH(double, total);
    QFETCH(double, highest);
    const auto u = personWith(fields.first() == 0 ? kFirst : kMasters);
    const TalentScoring::Strengths s = TalentScoring::GetNumberStrengths(*u);
    QStringList got;
    for (double v : s)
        got << TalentScoring::StrengthLabel(v);
    QCOMPARE(got, labels);
    // Compared with a tolerance because the thirds of a split hidden passion have no exact binary
    // value.
    QVERIFY(qAbs(sum(s) - total) < 1e-9);
    QCOMPARE(TalentScoring::HighestStrength(s), highest);
}

void TestTalentScoring::missingNumbersAddNothing()
{
    Fields f = kFirst;
    f.lp = PersonFixture::NaN;            // 13 points gone from the 7
    f.pinnacles = {11, 3};                // the third and fourth pinnacle missing
    f.passions = {5, PersonFixture::NaN}; // half of the 7 for the 5, the other half nowhere
    // Index is digit minus one. Against the full person, digit 7 falls from 16 to 16 - 13 = 3,
    // digit 5 from 13 to 13 - 1 - 3.5 = 8.5, and digit 6 from 5 to 5 - 1 = 4. The lost points are
    // not spread over the other digits, so the total drops to 81.5.
    const TalentScoring::Strengths s = TalentScoring::GetNumberStrengths(*personWith(f));
    QCOMPARE(s[6], 3.0);
    QCOMPARE(s[4], 2 + 3 + 3.5);
    QCOMPARE(s[5], 4.0);
    QVERIFY(qAbs(sum(s) - (100 - 13 - 2 - 3.5)) < 1e-9);
}

void TestTalentScoring::reduction()
{
    // Zero, negative, fractional and NaN input all give 0, meaning no digit. The challenge's 0
    // counting as 9 is therefore a rule of the strengths and must not move into this reduction.
    const QList<QPair<double, int>> cases = {{1, 1}, {9, 9}, {10, 1}, {11, 2}, {13, 4}, {14, 5}, {16, 7},
                                             {19, 1}, {22, 4}, {33, 6}, {0, 0}, {-3, 0}, {2.5, 0}, {PersonFixture::NaN, 0}};
    for (const auto &c : cases)
        QVERIFY2(TalentScoring::ReduceToDigit(c.first) == c.second, qPrintable(QString::number(c.first)));
}

void TestTalentScoring::highestStrengthAndTie()
{
    // On a tie the shared value comes back once, not added up, and nine zeros give 0.
    TalentScoring::Strengths s{3, 17.5, 9, 17.5, 2, 2, 2, 2, 2};
    QCOMPARE(TalentScoring::HighestStrength(s), 17.5);
    s.fill(0);
    QCOMPARE(TalentScoring::HighestStrength(s), 0.0);
}

void TestTalentScoring::itemValuesAndScores()
{
    const TalentScoring::Strengths s = TalentScoring::GetNumberStrengths(*personWith(kFirst));
    // Digits 1, 3, 7 and 9 have strengths 10 + 24 + 16 + 14 = 64. Four characters divide by 190.
    TalentItem a = TalentScoring::MakeItem("1379", "A", 1);
    TalentScoring::Score(a, s);
    QCOMPARE(a.value, 64.0);
    QVERIFY(qAbs(a.perc - 64.0 / 190) < 1e-12);
    QVERIFY(qAbs(a.perc - 0.33684) < 1e-5);
    // A repeated digit counts each time: 2 x (10 + 5 + 24 + 10) = 98, and eight characters divide
    // by 250.
    TalentItem b = TalentScoring::MakeItem("11223344", "B", 1);
    TalentScoring::Score(b, s);
    QCOMPARE(b.value, 98.0);
    QCOMPARE(b.perc, 0.392);
    // A character that is no digit 1-9 adds nothing and still counts: 8 characters -> / 250.
    TalentItem c = TalentScoring::MakeItem("1x3790 9", "C", 1);
    QCOMPARE(c.numberArray, (QList<int>{1, 0, 3, 7, 9, 0, 0, 9}));
    TalentScoring::Score(c, s);
    QCOMPARE(c.value, 64.0 + 14);
    QCOMPARE(c.perc, 78.0 / 250);
    QCOMPARE(TalentScoring::HighestScore({a, b, c}), 0.392);
    QCOMPARE(TalentScoring::HighestScore({}), 0.0);

    // Group 1 of the service's list for this person: mean 26.32, level 2.
    QList<TalentItem> group;
    for (const char *codex : {"1813", "1417", "1153", "1375", "1819"}) {
        TalentItem item = TalentScoring::MakeItem(codex, codex, 1);
        TalentScoring::Score(item, s);
        group << item;
    }
    // The five values are 47, 46, 57, 63 and 37, together 250; 250 / 190 / 5 gives 26.32%, just
    // over the edge of level 2.
    double mean = 0;
    for (const TalentItem &item : group)
        mean += item.perc * 100 / group.size();
    QCOMPARE(TalentScoring::TwoDecimals(mean), QStringLiteral("26.32"));
    QCOMPARE(TalentScoring::GetGroupLevel(group), 2);
}

// Scores are fractions while the edges are percentages of the mean: below 26 is level 1, from 26
// level 2, from 71 level 3. Both edges belong to the higher level. An empty group gets 0, which
// keeps it apart from a low score.
void TestTalentScoring::groupLevels_data()
{
    QTest::addColumn<QList<double>>("percs");
    QTest::addColumn<int>("level");
    QTest::newRow("25.99") << QList<double>{0.2599} << 1;
    QTest::newRow("26") << QList<double>{0.26} << 2;
    QTest::newRow("70.99") << QList<double>{0.7099} << 2;
    QTest::newRow("71") << QList<double>{0.71} << 3;
    QTest::newRow("mean of two") << QList<double>{0.5, 1.0} << 3;
    QTest::newRow("no items") << QList<double>{} << 0;
}

void TestTalentScoring::groupLevels()
{
    QFETCH(QList<double>, percs);
    QFETCH(int, level);
    QList<TalentItem> group;
    for (double p : percs)
        group << withPerc(p);
    QCOMPARE(TalentScoring::GetGroupLevel(group), level);
}

// Two decimals at most, with trailing zeros dropped. The double nearest to 2.675 lies slightly
// below it, so plain rounding of the stored value would give 2.67; this row holds the label to
// 2.68.
void TestTalentScoring::labels_data()
{
    QTest::addColumn<double>("strength");
    QTest::addColumn<QString>("label");
    QTest::newRow("whole") << 12.0 << "12%";
    QTest::newRow("one decimal") << 9.5 << "9.5%";
    QTest::newRow("thirds") << 7.0 / 3 + 5 << "7.33%";
    QTest::newRow("two thirds") << 2 + 14.0 / 3 << "6.67%";
    QTest::newRow("half up") << 2.675 << "2.68%";
    QTest::newRow("small half up") << 0.005 << "0.01%";
    QTest::newRow("zero") << 0.0 << "0%";
}

void TestTalentScoring::labels()
{
    QFETCH(double, strength);
    QFETCH(QString, label);
    QCOMPARE(TalentScoring::StrengthLabel(strength), label);
}

// Six items go in and three come out: groups 19, 0 and "x" are dropped, while " 18 " is accepted
// despite its spaces and the last item despite its missing rank. The escaped title arrives as
// literal tags because the XML parser resolves the entities.
void TestTalentScoring::talentList()
{
    QDomDocument reply;
    QVERIFY(reply.setContent(QStringLiteral(
        "<response><data>"
        "<item><codex>1379</codex><title>Leadership</title><rank>1</rank><group>3</group></item>"
        "<item><codex>11223344</codex><title>Kept</title><rank>2</rank><group> 18 </group></item>"
        "<item><codex>12</codex><title>Group 19</title><rank>3</rank><group>19</group></item>"
        "<item><codex>12</codex><title>Group 0</title><rank>3</rank><group>0</group></item>"
        "<item><codex>12</codex><title>No group</title><rank>3</rank><group>x</group></item>"
        "<item><codex>1</codex><title>&lt;b&gt;Bold&lt;/b&gt;</title><group>3</group></item>"
        "</data></response>")));
    const TalentScoring::Strengths s = TalentScoring::GetNumberStrengths(*personWith(kFirst));
    const QList<TalentItem> items = TalentList::Read(reply, s);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).title, QStringLiteral("Leadership"));
    QCOMPARE(items.at(0).value, 64.0);
    QCOMPARE(items.at(1).group, 18);
    QCOMPARE(items.at(1).perc, 0.392);
    QCOMPARE(items.at(2).title, QStringLiteral("<b>Bold</b>"));
    // There are 18 lists even when most are empty, with group n at index n - 1, so both items of
    // group 3 sit at index 2 in the order of the reply.
    const auto groups = TalentList::Groups(items);
    QCOMPARE(groups.size(), 18);
    QCOMPARE(groups.at(2).size(), 2);
    QCOMPARE(groups.at(2).at(1).title, QStringLiteral("<b>Bold</b>"));
    QCOMPARE(groups.at(17).size(), 1);
    QCOMPARE(groups.at(0).size(), 0);
    // A reply without any content gives an empty list.
    QVERIFY(TalentList::Read(QDomDocument(), s).isEmpty());
}

// Runs on a QCoreApplication, so these tests need no display; code that needs a GUI application
// cannot be used here.
QTEST_GUILESS_MAIN(TestTalentScoring)
#include "tst_talentscoring.moc"
