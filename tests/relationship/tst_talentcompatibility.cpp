// The talent comparison's rules without a scene: the worked people's strengths (a life path
// of 19 and a balance of 10 count at the number 1), the record of a typed-in person, item
// scores against every person, the charts' scale, the cut for the second chapter and the
// document around the pictures, exact to the character.
#include "RelationshipFixture.h"
#include "TalentCompatibility.h"

#include <QDomDocument>
#include <QtTest>

namespace {

QList<double> asList(const TalentScoring::Strengths &s)
{
    return QList<double>(s.begin(), s.end());
}

QList<QDomElement> reply(const QList<QPair<QString, QString>> &items, QDomDocument &doc)
{
    QString xml = "<response><data>";
    for (const auto &i : items)
        xml += QString("<item><title>%1</title><group>1</group><rank>1</rank><codex>%2</codex></item>").arg(i.first, i.second);
    xml += "</data></response>";
    doc.setContent(xml);
    QList<QDomElement> out;
    for (QDomElement e = doc.documentElement().firstChildElement("data").firstChildElement("item"); !e.isNull();
         e = e.nextSiblingElement("item"))
        out << e;
    return out;
}

QList<TalentCompatibility::Codex> codexOf(const QStringList &codes)
{
    QList<TalentCompatibility::Codex> out;
    for (const QString &c : codes)
        out << TalentCompatibility::Codex{"t", c, {}};
    return out;
}

} // namespace

class TestTalentCompatibility : public QObject
{
    Q_OBJECT

private slots:
    void workedStrengths();
    void masterAndKeptNumbersCountAtTheirDigit();
    void addedRecord_data();
    void addedRecord();
    void scoresForEveryPerson();
    void cutOff_data();
    void cutOff();
    void documentAroundThePictures();
    void unusableEntriesScoreNothing();
};

void TestTalentCompatibility::workedStrengths()
{
    const auto results = TalentCompatibility::GetResults({RelationshipFixture::mary(), RelationshipFixture::john()});
    QCOMPARE(results.size(), 2);
    QCOMPARE(asList(results.at(0)), (QList<double>{18, 20, 4, 5, 11, 5, 3, 20, 14}));
    QCOMPARE(asList(results.at(1)), (QList<double>{18, 4, 4, 2, 28, 8, 11, 9, 16}));
    double sum = 0;
    for (const double v : results.at(1))
        sum += v;
    QCOMPARE(sum, 100.0);
}

void TestTalentCompatibility::masterAndKeptNumbersCountAtTheirDigit()
{
    // A kept life path of 19 gives its 13 points to the number 1: with every attribute
    // landing, the nine strengths still make 100. (The engine reduces the balance fully, so a
    // balance of 10 never reaches the scoring; the rule would count it at 1 too.)
    std::shared_ptr<User> lifePath19;
    for (int year = 1950; year < 2000 && !lifePath19; ++year)
        for (int month = 1; month <= 12 && !lifePath19; ++month) {
            auto p = User::Create(RelationshipFixture::record("Ann", "", "Lee", "Ann", "Lee",
                                                              QString("%1/15/%2").arg(month).arg(year), 1),
                                  true, NumerologyClock::Fixed(RelationshipFixture::kToday));
            if (p->LIFEPATH_VALUE == 19)
                lifePath19 = p;
        }
    QVERIFY(lifePath19);
    const auto with19 = TalentCompatibility::GetResults({lifePath19}).first();
    double sum = 0;
    for (const double v : with19)
        sum += v;
    QCOMPARE(sum, 100.0);
    QCOMPARE(TalentScoring::ReduceToDigit(19), 1);
    QCOMPARE(TalentScoring::ReduceToDigit(10), 1);
    QCOMPARE(TalentScoring::ReduceToDigit(22), 4);
}

void TestTalentCompatibility::addedRecord_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("dob");
    QTest::addColumn<QString>("userName");
    QTest::newRow("March 7, 1980, first added") << 3 << "7" << "1980" << 1 << "3/7/1980" << "other_1";
    QTest::newRow("numbers as typed") << 12 << "07" << "1999" << 3 << "12/07/1999" << "other_3";
    QTest::newRow("nothing typed") << 1 << "" << "" << 4 << "1//" << "other_4";
}

void TestTalentCompatibility::addedRecord()
{
    QFETCH(int, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(int, before);
    QFETCH(QString, dob);
    QFETCH(QString, userName);
    const TalentCompatibility::Names n{"John", "Michael", "Doe", "Johnny", "", "Doe"};
    const PersonRecord r = TalentCompatibility::AddedRecord(n, month, day, year, before);
    QCOMPARE(r.value("dob").toString(), dob);
    QCOMPARE(r.value("user_name").toString(), userName);
    QCOMPARE(r.value("id").toInt(), -1);
    QVERIFY(!r.contains("gender"));
    QCOMPARE(r.value("first_name").toString(), QStringLiteral("John"));
    QCOMPARE(r.value("cfirst_name").toString(), QStringLiteral("Johnny"));
    QCOMPARE(r.value("cmiddle_name").toString(), QString());
    // Whatever was typed builds a person without failing.
    QVERIFY(User::Create(r, true));
}

void TestTalentCompatibility::scoresForEveryPerson()
{
    const auto results = TalentCompatibility::GetResults({RelationshipFixture::mary(), RelationshipFixture::john()});
    QDomDocument doc;
    const auto items = reply({{"Leadership", "1813"}, {"Long one", "11223344"}, {"Seven", "1234567"}}, doc);
    const auto codex = TalentCompatibility::ReadCodex(items, results);
    QCOMPARE(codex.size(), 3);
    QCOMPARE(codex.at(0).title, QStringLiteral("Leadership"));
    // 1813: Mary 18 + 20 + 18 + 4 = 60, John 18 + 9 + 18 + 4 = 49, over 190.
    QCOMPARE(codex.at(0).perc, (QList<double>{60.0 / 190, 49.0 / 190}));
    // Eight characters: each of 1 to 4 twice, over 250.
    QCOMPARE(codex.at(1).perc, (QList<double>{2 * (18 + 20 + 4 + 5) / 250.0, 2 * (18 + 4 + 4 + 2) / 250.0}));
    // Seven characters stay over 190.
    QCOMPARE(codex.at(2).perc.at(0), (18 + 20 + 4 + 5 + 11 + 5 + 3) / 190.0);
    // The scale: the highest of all items and people, John's seven-character item.
    QCOMPARE(TalentCompatibility::HighestValue(codex), (18 + 4 + 4 + 2 + 28 + 8 + 11) / 190.0);
    // Two people with equal strengths score alike everywhere.
    const auto twins = TalentCompatibility::ReadCodex(items, {results.at(0), results.at(0)});
    for (const auto &c : twins)
        QCOMPARE(c.perc.at(0), c.perc.at(1));
    QCOMPARE(TalentCompatibility::PictureName(0), QStringLiteral("codex_0.jpg"));
    QCOMPARE(TalentCompatibility::PictureName(112), QStringLiteral("codex_112.jpg"));
}

void TestTalentCompatibility::cutOff_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("cut");
    QStringList forty;
    for (int i = 0; i < 60; ++i)
        forty << (i >= 40 ? "12345678" : "1234");
    QTest::newRow("none long") << QStringList{"1", "1234567", "12"} << 0;
    QTest::newRow("only the first long") << QStringList{"12345678", "12", "123"} << 0;
    QTest::newRow("first and third long: the third") << QStringList{"12345678", "12", "123456789"} << 2;
    QTest::newRow("long from position 40") << forty << 40;
    QTest::newRow("no items") << QStringList{} << 0;
}

void TestTalentCompatibility::cutOff()
{
    QFETCH(QStringList, codes);
    QFETCH(int, cut);
    QCOMPARE(TalentCompatibility::CutOff(codexOf(codes)), cut);
}

void TestTalentCompatibility::documentAroundThePictures()
{
    auto chapters = RelationshipFixture::chapters(88);
    chapters[86]->Desc = "First line\rsecond <b>line</b>";
    const QString folder = "/store/CV_db/images/folder_57";
    const QString img = "<img src='file:///store/CV_db/images/folder_57/codex_%1.jpg' /><br/><br/><br/><br/><hr>";
    const QString ch86 = "<h2 style='color:#303030'>T86</h2><font color='#333333'><i>First line<br/>second <b>line</b></i></font><br/><br/><br/>";
    const QString ch87 = "<hr/><h2 style='color:#303030'>T87</h2><font color='#333333'><i>D87</i></font><br/><br/><br/>";
    const QString open = "<table style='padding-left:40px; padding-right:40px'><tr><td><br/><br/>";
    const QString close = "</td></tr></table>";

    QCOMPARE(TalentCompatibility::CreateDocument(chapters.at(86).get(), chapters.at(87).get(), folder, 3, 2),
             open + ch86 + img.arg(0) + img.arg(1) + ch87 + img.arg(2) + close);
    // No cut: the second chapter right before the first picture.
    QCOMPARE(TalentCompatibility::CreateDocument(chapters.at(86).get(), chapters.at(87).get(), folder, 2, 0),
             open + ch86 + ch87 + img.arg(0) + img.arg(1) + close);
    // Missing chapters: empty headings and texts; no pictures, no second chapter.
    const QString empty = "<h2 style='color:#303030'></h2><font color='#333333'><i></i></font><br/><br/><br/>";
    QCOMPARE(TalentCompatibility::CreateDocument(nullptr, nullptr, folder, 1, 0),
             open + empty + "<hr/>" + empty + img.arg(0) + close);
    QCOMPARE(TalentCompatibility::CreateDocument(chapters.at(86).get(), chapters.at(87).get(), folder, 0, 0),
             open + ch86 + close);
    // With the pictures' sizes: each picture carries them, those after the first screen load lazily.
    const QList<QSize> sizes{{600, 200}, {600, 205}, {610, 200}};
    QCOMPARE(TalentCompatibility::PicturesOnFirstScreen(sizes, 300), 2);
    QCOMPARE(TalentCompatibility::PicturesOnFirstScreen(sizes, 2000), 3);
    QCOMPARE(TalentCompatibility::PicturesOnFirstScreen({}, 300), 0);
    const QString sized = TalentCompatibility::CreateDocument(chapters.at(86).get(), chapters.at(87).get(), folder, 3, 2, sizes, 1);
    QCOMPARE(sized, open + ch86 + QString(img.arg(0)).replace("' />", "' width='600' height='200' />")
                        + QString(img.arg(1)).replace("' />", "' width='600' height='205' loading='lazy' />") + ch87
                        + QString(img.arg(2)).replace("' />", "' width='610' height='200' loading='lazy' />") + close);
}

void TestTalentCompatibility::unusableEntriesScoreNothing()
{
    // A person with no names and no birth date: every attribute is no number, nothing crashes,
    // the strengths stay at their start and every score is a plain number.
    const auto p = User::Create(TalentCompatibility::AddedRecord({}, 1, "", "", 1), true);
    QVERIFY(p);
    const auto s = TalentCompatibility::GetResults({p}).first();
    for (const double v : s)
        QVERIFY(std::isfinite(v) && v >= 2);
    QDomDocument doc;
    const auto codex = TalentCompatibility::ReadCodex(reply({{"x", "1x9"}, {"y", ""}}, doc), {s});
    QCOMPARE(codex.at(0).perc.at(0), (s[0] + s[8]) / 190.0);
    QCOMPARE(codex.at(1).perc.at(0), 0.0);
}

QTEST_APPLESS_MAIN(TestTalentCompatibility)
#include "tst_talentcompatibility.moc"
