// The analyzers' reading documents without a scene: the name advisors' two variants and the
// ancestral influences, piece by piece, with names escaped and the service's markup kept.
#include "AncestralDocument.h"
#include "NameAdvisorVariant.h"
#include "NameReportDocument.h"

#include <QtTest>

// Lets the table of nameReport_data() hold pointers to a variant; it has to stand outside the
// unnamed namespace and before the first use as a column.
Q_DECLARE_METATYPE(const NameAdvisorVariant *)

namespace {

// Chapters "T<k>" / "D<k>" for positions 0 .. count-1.
QList<ChapterIntroPtr> chapters(int count)
{
    // The position is written into both texts, so the expected HTML shows which chapter was read:
    // "T90" can come from position 90 alone. Each call makes new objects, so a test may change its
    // chapters without touching another's.
    QList<ChapterIntroPtr> list;
    for (int k = 0; k < count; ++k) {
        auto c = std::make_shared<ChapterIntro>();
        c->Title = QStringLiteral("T%1").arg(k);
        c->Desc = QStringLiteral("D%1").arg(k);
        list.append(c);
    }
    return list;
}

// The document's opening for a droid value of false; kOpen17 is the one for true. The two differ
// in the font size alone.
const QString kOpen56 = QStringLiteral(
    "<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td>");
const QString kOpen17 = QStringLiteral(
    "<table style='padding-left:10px; padding-right:10px;font-size:17px'><tr><td>");
const QString kClose = QStringLiteral("<br/><br/><br/></td></tr></table>");

} // namespace

class TestAnalyzerDocuments : public QObject
{
    Q_OBJECT

private slots:
    void nameReport_data()
    {
        QTest::addColumn<const NameAdvisorVariant *>("variant");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("droid");
        QTest::addColumn<QString>("html");
        // People take their introduction from chapter 90, after two leading breaks. The name is
        // escaped in the heading and where it replaces ~name~, while the <b> of the reading is
        // kept and its \r turns into <br/>.
        QTest::newRow("people, ampersand escaped")
            << &NameAdvisorVariant::People() << "Ray & Sky" << "<b>~name~</b> is\rbright" << false
            << kOpen56 + "<br/><br/><h2 style='color:#303030'>T90</h2><font color='#333333'>D90"
                         "</font><br/><br/><h3>Ray &amp; Sky</h3><br/><b>Ray &amp; Sky</b> is"
                         "<br/>bright"
                   + kClose;
        // Business takes chapter 58 and has no leading breaks. The doubled placeholder checks that
        // each occurrence is replaced, not just the first, and droid being true brings the 17px
        // opening.
        QTest::newRow("business, no lead, handheld")
            << &NameAdvisorVariant::Business() << "Blue 7 Cafe" << "~name~~name~" << true
            << kOpen17 + "<h2 style='color:#303030'>T58</h2><font color='#333333'>D58</font>"
                         "<br/><br/><h3>Blue 7 Cafe</h3><br/>Blue 7 CafeBlue 7 Cafe"
                   + kClose;
        // With no reading the heading and the break after it still stand. Markup in a name comes
        // out as text, unlike markup in a reading.
        QTest::newRow("people, empty reading")
            << &NameAdvisorVariant::People() << "<i>Al</i>" << "" << false
            << kOpen56 + "<br/><br/><h2 style='color:#303030'>T90</h2><font color='#333333'>D90"
                         "</font><br/><br/><h3>&lt;i&gt;Al&lt;/i&gt;</h3><br/>"
                   + kClose;
    }
    void nameReport()
    {
        QFETCH(const NameAdvisorVariant *, variant);
        QFETCH(QString, name);
        QFETCH(QString, desc);
        QFETCH(bool, droid);
        QFETCH(QString, html);
        // A hundred chapters cover both positions in use, 58 and 90. The whole document is
        // compared, so a changed break or quote fails as well.
        QCOMPARE(NameReportDocument::Build(*variant, chapters(100), name, desc, droid), html);
    }

    // A chapter list too short for the introduction shows it empty; nothing fails.
    void nameReportShortChapterList()
    {
        // Positions 0 to 2 exist, so chapter 90 is missing: its heading and description come out
        // empty, and the name and reading follow as usual.
        const QString html = NameReportDocument::Build(NameAdvisorVariant::People(),
                                                       chapters(3), QStringLiteral("Al"),
                                                       QStringLiteral("text"), false);
        QVERIFY(html.contains(QStringLiteral("<h2 style='color:#303030'></h2>"
                                             "<font color='#333333'></font>")));
        QVERIFY(html.contains(QStringLiteral("<h3>Al</h3><br/>text")));
    }

    void ancestralReading_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("html");
        // Both names are escaped as they go in: & < > become entities and the apostrophe stays.
        // The service's own <b> is left alone.
        QTest::newRow("placeholders and breaks")
            << "~first~ of ~lastname~\rline <b>2</b>"
            << "Ann &amp; Bo of O'Hara &lt;x&gt;<br/>line <b>2</b>";
        QTest::newRow("empty") << "" << "";
    }
    void ancestralReading()
    {
        QFETCH(QString, desc);
        QFETCH(QString, html);
        QCOMPARE(AncestralDocument::PrepareReading(desc, QStringLiteral("Ann & Bo"),
                                                   QStringLiteral("O'Hara <x>")),
                 html);
    }

    void ancestralDocument()
    {
        // Positions 59 to 61 are the introductions and 62 to 68 the seven steps, so 69 chapters
        // are just enough.
        auto list = chapters(69);
        list[59]->Desc = QStringLiteral("intro ~first~\r"); // the introduction stays as written
        // Same placeholder and \r as in the introduction above, but a step's description is
        // prepared: it comes out as "step Ann<br/>one".
        list[62]->Desc = QStringLiteral("step ~first~\rone");
        const QStringList readings = {QStringLiteral("R1"), QStringLiteral("R2"),
                                      QStringLiteral("R3"), QStringLiteral("R4"),
                                      QStringLiteral("R5"), QStringLiteral("R6"),
                                      QStringLiteral("R7")};
        // Written out by hand up to the first step, whose description differs from the plain "D"
        // texts. The surname is escaped in its heading.
        QString expected = kOpen56
            + "<br/><h3 style='color:#303030'>T59</h3><font color='#333333'>intro ~first~\r"
              "</font><br/><br/>"
              "<h3 style='color:#303030'>T60</h3><font color='#333333'>D60</font>"
              "<h3 style='color:#303030'>T61</h3><font color='#333333'>D61</font>"
              "<br/><hr/><br/><h3>Mac &amp; Kay</h3><br/>"
              "<h3 style='color:#303030'>T62</h3><font color='#333333'><i>step Ann<br/>one"
              "</i></font><br/>R1<br/><hr/><br/>";
        // The middle steps share one form: step 2 gives T63, D63 and R2, step 6 gives T67, D67 and
        // R6.
        for (int step = 2; step <= 6; ++step)
            expected += QStringLiteral("<h3 style='color:#303030'>T%1</h3><font color='#333333'>"
                                       "<i>D%1</i></font><br/>R%2<br/><hr/><br/>")
                            .arg(61 + step)
                            .arg(step);
        // The last step stands outside the loop because two breaks, not one, come before its
        // reading.
        expected += "<h3 style='color:#303030'>T68</h3><font color='#333333'><i>D68</i></font>"
                    "<br/><br/>R7<br/><hr/><br/>"
            + kClose;
        const QString html = AncestralDocument::Build(list, QStringLiteral("Mac & Kay"),
                                                      QStringLiteral("Ann"), readings, false);
        // Finds the first position where the two differ, so that a failure shows up to 60
        // characters of each from there and not two whole documents. If one is the beginning of
        // the other, the position is the end of the shorter.
        qsizetype at = 0;
        while (at < html.size() && at < expected.size() && html.at(at) == expected.at(at))
            ++at;
        QVERIFY2(html == expected, qPrintable(QStringLiteral("differs at %1: %2 | %3")
                                                  .arg(at)
                                                  .arg(html.mid(at, 60), expected.mid(at, 60))));
    }

    // Too few chapters or readings leave their places empty; the sections stay in order.
    void ancestralDocumentShortLists()
    {
        // Positions 0 to 61 hold the three introductions but none of the steps, and a reading is
        // given for the first step alone.
        const QString html = AncestralDocument::Build(chapters(62), QStringLiteral("Ng"),
                                                      QStringLiteral("Ann"),
                                                      {QStringLiteral("R1")}, true);
        QVERIFY(html.startsWith(kOpen17));
        QVERIFY(html.endsWith(kClose));
        // One empty heading for each of the seven steps; the introductions keep their titles and
        // are not counted.
        QCOMPARE(html.count(QStringLiteral("<h3 style='color:#303030'></h3>")), 7);
        QVERIFY(html.contains(QStringLiteral("<br/>R1<br/><hr/><br/>")));
    }
};

// Needs no application object: the documents are built as plain strings.
QTEST_APPLESS_MAIN(TestAnalyzerDocuments)
#include "tst_analyzerdocuments.moc"
