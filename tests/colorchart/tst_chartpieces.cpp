// The chart classes on their real layout assets: the name chart's columns, rows, Y rule, sum
// lines, gaps and empty parts; the name-number boxes' "last two" chains and colours; the
// karmic-lesson counts and their colours, read back part by part.
#include "PieceFixture.h"

#include "ChartLessons_Module.h"
#include "ChartPrintName_Numbers.h"
#include "ChartText.h"
#include "DebugLog.h"
#include "Chart_Name_Module.h"
#include "NumberColor.h"

#include <QtTest>

using namespace PieceFixture;

namespace {

// One box, letter or line of the name chart as "symbol x,y text tint".
QStringList chartItems(const Chart_Name_Module &chart)
{
    QStringList items;
    for (DisplayObject *c : chart.children()) {
        items << QStringLiteral("%1 %2,%3 %4 %5")
                     .arg(c->objectName())
                     .arg(c->x())
                     .arg(c->y())
                     .arg(textOf(c, QStringLiteral("title_txt")),
                          c->findPart(QStringLiteral("back")) ? tintOf(c, QStringLiteral("back")) : QStringLiteral("-"));
    }
    return items;
}

// The sum lines of the chart: "y text centre" for each Chart_TextLine.
QStringList sumLines(const Chart_Name_Module &chart)
{
    QStringList lines;
    for (DisplayObject *c : chart.children()) {
        if (c->objectName() != QLatin1String("Chart_TextLine"))
            continue;
        const TextField *t = c->textPart(QStringLiteral("title_txt"));
        const qreal centre = c->x() + t->x() + t->width() / 2;
        lines << QStringLiteral("%1 %2 %3").arg(c->y()).arg(t->text()).arg(qRound(centre));
    }
    return lines;
}

} // namespace

class ChartPiecesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(loadNumberColors(), "the menu data file's number colours");
    }
    void init() { QVERIFY(loadNumberColors()); }

    void sumForm_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("7") << 7.0 << "7";
        QTest::newRow("9") << 9.0 << "9";
        QTest::newRow("12") << 12.0 << "12/3";
        QTest::newRow("19 drops the unreduced sum") << 19.0 << "10/1";
        QTest::newRow("25") << 25.0 << "25/7";
        QTest::newRow("29 no master kept") << 29.0 << "11/2";
        QTest::newRow("38") << 38.0 << "11/2";
        QTest::newRow("48") << 48.0 << "12/3";
        QTest::newRow("11") << 11.0 << "11/2";
    }
    void sumForm()
    {
        QFETCH(double, sum);
        QFETCH(QString, shown);
        QCOMPARE(ChartText::GetLineValueString(sum), shown);
    }

    void chainCuts_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("lastTwo");
        QTest::addColumn<QString>("firstAndLast");
        QTest::newRow("three stages") << "29/11/2" << "11/2" << "29/2";
        QTest::newRow("four stages") << "1999/28/10/1" << "10/1" << "28/1";
        QTest::newRow("two stages") << "11/2" << "11/2" << "11/2";
        QTest::newRow("one stage") << "7" << "7" << "7";
        QTest::newRow("empty") << "" << "" << "";
    }
    void chainCuts()
    {
        QFETCH(QString, chain);
        QFETCH(QString, lastTwo);
        QFETCH(QString, firstAndLast);
        QCOMPARE(ChartText::LastTwo(chain), lastTwo);
        QCOMPARE(ChartText::FirstAndLast(chain), firstAndLast);
    }

    // A, M, Y: A above (vowel), M below, Y after a consonant at the end above by the Y rule;
    // every value again under its letter, the first in a full box; the three sums centred.
    void nameChartColumnsAndRows()
    {
        auto u = PersonFixture::build("Amy", "", "Lee");
        Chart_Name_Module chart(*u, true, true);
        const QStringList items = chartItems(chart);
        const QString c1 = colourName(1), c4 = colourName(4), c7 = colourName(7);
        const QStringList expectedAmy = {
            "Chart_Box_Full 0,30 1 " + c1, "Chart_Box_Letter 0,60 A -", "Chart_Box_Full 0,89 1 " + c1,
            "Chart_Box_Full 18,150 4 " + c4, "Chart_Box_Letter 18,60 m -", "Chart_Box 18,89 4 " + c4,
            "Chart_Box_Full 36,30 7 " + c7, "Chart_Box_Letter 36,60 y -", "Chart_Box 36,89 7 " + c7,
        };
        QCOMPARE(items.mid(0, 9), expectedAmy);
        // Sums of "Amy": vowels 1 + 7, all 12, consonants 4, centred over columns 0-54.
        const QStringList lines = sumLines(chart);
        QCOMPARE(lines.mid(0, 3), QStringList({"0 8 27", "120 12/3 27", "180 4 27"}));
        // "Lee" starts one 40-unit gap after Amy's last column.
        QCOMPARE(items.at(12), "Chart_Box_Full 94,150 3 " + colourName(3));
        QCOMPARE(items.at(13), QStringLiteral("Chart_Box_Letter 94,60 L -"));
        // L3 E5 E5: vowels 10, all 13, consonants 3, centred over columns 94-148.
        QCOMPARE(lines.mid(3), QStringList({"0 10/1 121", "120 13/4 121", "180 3 121"}));
    }

    void yRule_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("yIndex");
        QTest::addColumn<bool>("vowel");
        QTest::newRow("Y after a consonant at the end") << "Amy" << 2 << true;
        QTest::newRow("Y at the start before a vowel") << "Yan" << 0 << false;
        QTest::newRow("Y between vowels") << "Maya" << 2 << false;
        QTest::newRow("Y between consonants") << "Lynn" << 1 << true;
        QTest::newRow("Y before an o") << "Ryo" << 1 << true;
        QTest::newRow("Y at the start before a consonant") << "Yves" << 0 << true;
    }
    void yRule()
    {
        QFETCH(QString, first);
        QFETCH(int, yIndex);
        QFETCH(bool, vowel);
        auto u = PersonFixture::build(first, "", "Lee");
        Chart_Name_Module chart(*u, true, true);
        // Each column adds three children (row box, letter, box below) in order.
        DisplayObject *rowBox = chart.children().at(yIndex * 3);
        QCOMPARE(rowBox->x(), yIndex * 18.0);
        QCOMPARE(rowBox->y(), vowel ? 30.0 : 150.0);
        QCOMPARE(textOf(rowBox, "title_txt"), QStringLiteral("7"));
    }

    // A blank inside a part keeps its column with empty, untinted value boxes and counts in
    // no sum; an empty middle name adds no columns, lines or gap; ip=false tints nothing.
    void nameChartEdges()
    {
        auto u = PersonFixture::build(PersonFixture::record("Mary Ann", "", "Ray", "07/04/1970", "Jo", "", "Li"));
        {
            Chart_Name_Module chart(*u, true, true);
            const QStringList items = chartItems(chart);
            QCOMPARE(items.at(12), QStringLiteral("Chart_Box_Full 72,150  none"));
            QCOMPARE(items.at(13), QStringLiteral("Chart_Box_Letter 72,60   -"));
            QCOMPARE(items.at(14), QStringLiteral("Chart_Box 72,89  none"));
            // M4 A1 R9 Y7 _ A1 N5 N5: vowels A, Y (after R, before a blank), A = 9; all 32.
            QCOMPARE(sumLines(chart).mid(0, 3), QStringList({"0 9 72", "120 32/5 72", "180 23/5 72"}));
            // "Ray" follows the eight columns and three sum lines after one gap; nothing for the
            // empty middle name.
            QCOMPARE(items.at(27).section(' ', 0, 1), QStringLiteral("Chart_Box_Full 184,150"));
            QCOMPARE(sumLines(chart).size(), 6);
        }
        {
            // The current name: "Jo" and "Li" side by side with one gap.
            Chart_Name_Module chart(*u, false, false);
            const QStringList items = chartItems(chart);
            QCOMPARE(items.size(), 2 * 3 + 3 + 2 * 3 + 3);
            QCOMPARE(items.at(0), QStringLiteral("Chart_Box_Full 0,150 1 none"));
            QCOMPARE(items.at(4), QStringLiteral("Chart_Box_Letter 18,60 o -"));
            QCOMPARE(items.at(9).section(' ', 0, 1), QStringLiteral("Chart_Box_Full 76,150"));
        }
    }

    void nameChartOfCurrentPerson()
    {
        auto u = PersonFixture::build("Amy", "", "Lee");
        QCOMPARE(GlobalVarContainer::USER.get(), u.get());
        Chart_Name_Module chart;
        QCOMPARE(chartItems(chart), chartItems(Chart_Name_Module(*u, true, true)));
        GlobalVarContainer::USER.reset();
        DebugLog::clear();
        Chart_Name_Module none;
        QCOMPARE(none.numChildren(), 0);
        QVERIFY(DebugLog::recent().join('\n').contains("no current person"));
    }

    // Each box shows its number and its chain cut to the last two stages, on the colour of the
    // number's one-pass digit sum (masters included).
    void printNameNumbers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("chainField");
        QTest::addColumn<QString>("valueField");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("colour");
        // Amy Lily Green: expression 29/11/2, heart's desire 16/7, personality 13/4.
        QTest::newRow("expression 29/11/2") << "exp" << "Expfull_txt" << "Expval_txt" << "11/2" << "11" << 2;
        QTest::newRow("heart's desire 16/7") << "hd" << "HDfull_txt" << "HDval_txt" << "16/7" << "7" << 7;
        QTest::newRow("personality 13/4") << "pers" << "Persfull_txt" << "Persval_txt" << "13/4" << "4" << 4;
    }
    void printNameNumbers()
    {
        QFETCH(QString, box);
        QFETCH(QString, chainField);
        QFETCH(QString, valueField);
        QFETCH(QString, chain);
        QFETCH(QString, value);
        QFETCH(int, colour);
        auto u = PersonFixture::build("Amy", "Lily", "Green", "11/29/1986");
        ChartPrintName_Numbers numbers(*u);
        QCOMPARE(textOf(&numbers, box + "/" + chainField), chain);
        QCOMPARE(textOf(&numbers, box + "/" + valueField), value);
        QCOMPARE(tintOf(&numbers, box + "/back"), colourName(colour));
    }

    void printNameNumbersGivenChains()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green");
        u->HEARTSDESIRE_VALUE = 11;
        u->HEARTSDESIRE_VALUE_STRING = QStringLiteral("29/11/2");
        u->PERSONALITY_VALUE = 22;
        u->PERSONALITY_VALUE_STRING = QStringLiteral("22/4");
        u->EXPRESSION_VALUE = User::NaN;
        u->EXPRESSION_VALUE_STRING.clear();
        ChartPrintName_Numbers numbers; // the current person
        QCOMPARE(textOf(&numbers, "hd/HDfull_txt"), QStringLiteral("11/2"));
        QCOMPARE(textOf(&numbers, "hd/HDval_txt"), QStringLiteral("11"));
        QCOMPARE(tintOf(&numbers, "hd/back"), colourName(2));
        QCOMPARE(textOf(&numbers, "pers/Persval_txt"), QStringLiteral("22"));
        QCOMPARE(tintOf(&numbers, "pers/back"), colourName(4));
        // A number that could not be computed shows nothing and stays untinted.
        QCOMPARE(textOf(&numbers, "exp/Expval_txt"), QString());
        QCOMPARE(tintOf(&numbers, "exp/back"), QStringLiteral("none"));
    }

    // Amy Lily Green: A1 M4 Y7 L3 I9 L3 Y7 G7 R9 E5 E5 N5.
    void lessonCounts()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green");
        ChartLessons_Module lessons;
        const QList<int> counts = {1, 0, 2, 1, 3, 0, 3, 0, 2};
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(textOf(&lessons, QStringLiteral("box_%1").arg(n)), QString::number(counts[n - 1]));
            QCOMPARE(tintOf(&lessons, QStringLiteral("back_%1").arg(n)), colourName(counts[n - 1]));
        }
        // The zeros are the person's karmic lessons.
        QCOMPARE(u->KARMICLESSONS_VALUE, QList<double>({2, 6, 8}));
        // The flag changes nothing.
        ChartLessons_Module print(*u, true);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(tintOf(&print, QStringLiteral("back_%1").arg(n)), tintOf(&lessons, QStringLiteral("back_%1").arg(n)));
    }

    // Non-letters are not counted; a count past the end of the colour list takes its last entry.
    void lessonEdges()
    {
        auto u = PersonFixture::build("Ann-Marie", "", "O Neal");
        ChartLessons_Module lessons(*u);
        // A1 N5 N5 M4 A1 R9 I9 E5 O6 N5 E5 A1 L3: value 5 five times, 1 three times.
        QCOMPARE(textOf(&lessons, "box_5"), QStringLiteral("5"));
        QCOMPARE(textOf(&lessons, "box_1"), QStringLiteral("3"));
        QCOMPARE(textOf(&lessons, "box_2"), QStringLiteral("0"));
        GlobalVarContainer::NUMBER_COLORS = GlobalVarContainer::NUMBER_COLORS.mid(0, 4);
        ChartLessons_Module shortList(*u);
        QCOMPARE(tintOf(&shortList, "back_5"), colourName(3));
        QCOMPARE(tintOf(&shortList, "back_1"), colourName(3));
        QCOMPARE(tintOf(&shortList, "back_4"), colourName(1));
    }

    void numberColours_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("entry"); // -1: no colour
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("9") << 9.0 << 9;
        QTest::newRow("33, the last entry") << 33.0 << 33;
        QTest::newRow("past the end") << 34.0 << 33;
        QTest::newRow("far past the end") << 1999.0 << 33;
        QTest::newRow("NaN") << User::NaN << -1;
        QTest::newRow("negative") << -1.0 << -1;
        QTest::newRow("fraction") << 2.5 << -1;
    }
    void numberColours()
    {
        QFETCH(double, n);
        QFETCH(int, entry);
        QCOMPARE(GlobalVarContainer::NUMBER_COLORS.size(), 34);
        Sprite part;
        part.graphics().beginFill(0x123456);
        part.graphics().drawRect(0, 0, 10, 10);
        part.setAlpha(0.5);
        const bool tinted = NumberColor::Apply(&part, n);
        QCOMPARE(tinted, entry >= 0);
        QCOMPARE(tintOf(&part), entry >= 0 ? colourName(entry) : QStringLiteral("none"));
        // A tint makes the part fully opaque; no colour leaves its opacity alone.
        QCOMPARE(part.alpha(), entry >= 0 ? 1.0 : 0.5);
    }

    void unreadableColourList()
    {
        GlobalVarContainer::NUMBER_COLORS = {QStringLiteral("0xzz0000"), QStringLiteral("#00ff00")};
        QVERIFY(!NumberColor::At(0));
        QCOMPARE(NumberColor::At(1), std::optional<quint32>(0x00ff00));
        QCOMPARE(NumberColor::At(7), std::optional<quint32>(0x00ff00));
        GlobalVarContainer::NUMBER_COLORS.clear();
        QVERIFY(!NumberColor::At(1));
    }
};

QTEST_MAIN(ChartPiecesTest)
#include "tst_chartpieces.moc"
