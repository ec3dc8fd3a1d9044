// The colour chart's canvas without a scene, on a fixed day (15 June 2026): the screen's own
// fills (rational thought, the whole life-path chain, the wave's first age), the wheels' years
// and personal years, and where every panel lands (scales, caps, right edges, "below" rules,
// the wave under the wheels, the diamond's place), for two people and for long names.
#include "PieceFixture.h"

#include "ColorChartCanvas.h"
#include "PersonalCycles.h"
#include "TextField.h"

#include <QDir>
#include <QtTest>
#include <cmath>

using namespace PieceFixture;

namespace {

// Names long enough to pass every cap.
PersonRecord longNames()
{
    return PersonFixture::record("Bartholomew", "Maximilian Alexander", "Vandenberghe Montgomery", "03/08/1979",
                                 "Christopherson", "Evangelina", "Wolfeschlegelstein");
}

std::unique_ptr<ColorChartCanvas> canvasFor(const PersonRecord &r)
{
    PersonFixture::build(r); // becomes the current person
    auto canvas = std::make_unique<ColorChartCanvas>();
    canvas->PlacePanels();
    canvas->PlaceWheelsAndWave(PersonFixture::kToday.year());
    return canvas;
}

QRectF box(const ColorChartCanvas &c, int n)
{
    return c.panel(n)->boundsIn(&c);
}

// Every visible text field with text inside `piece`, in canvas units.
QList<QRectF> textRects(const DisplayObject *piece, const ColorChartCanvas &c)
{
    QList<QRectF> out;
    for (const DisplayObject *child : piece->children()) {
        if (!child->isVisible())
            continue;
        if (const auto *t = qobject_cast<const TextField *>(child)) {
            if (!t->text().isEmpty())
                out << child->boundsIn(&c);
        }
        out += textRects(child, c);
    }
    return out;
}

} // namespace

class ColorChartCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(loadNumberColors(), "the menu data file's number colours");
        NumerologyClock::SetDefault(PersonFixture::clock());
    }
    void cleanupTestCase() { NumerologyClock::ResetDefault(); }

    // The boxes the screen fills itself: rational thought twice, the life path's whole chain
    // (not the profile's cut form) on the colour of two digit sums, the wave's first age.
    void screenFills_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("lifePath");
        QTest::addColumn<int>("lifePathColour");
        QTest::addColumn<QString>("firstAge");
        QTest::newRow("Amy Lynn Carter") << amy() << "29/11/2" << "11" << 2 << "33";
        QTest::newRow("Maximiliano De La Cruz Featherstone") << maxi() << "" << "" << -1 << "25";
    }
    void screenFills()
    {
        QFETCH(PersonRecord, person);
        QFETCH(QString, chain);
        QFETCH(QString, lifePath);
        QFETCH(int, lifePathColour);
        QFETCH(QString, firstAge);
        const auto canvas = canvasFor(person);
        const User &u = *GlobalVarContainer::USER;
        const DisplayObject *lp = canvas->findPart("life_path");
        QCOMPARE(textOf(lp, "lpdub_txt"), chain.isEmpty() ? u.LIFEPATH_VALUE_STRING : chain);
        QCOMPARE(textOf(lp, "lp_txt"), lifePath.isEmpty() ? QString::number(u.LIFEPATH_VALUE) : lifePath);
        const int colour = lifePathColour >= 0 ? lifePathColour : int(PersonalCycles::Reduce(u.LIFEPATH_VALUE));
        QCOMPARE(tintOf(lp, "back"), colourName(colour));
        QCOMPARE(tintOf(lp, "back2"), colourName(colour));
        const DisplayObject *rational = canvas->findPart("rational");
        QVERIFY(!u.RATIONAL_VALUE_STRING.isEmpty());
        QCOMPARE(textOf(rational, "num_text1"), u.RATIONAL_VALUE_STRING);
        QCOMPARE(textOf(rational, "num_text2"), u.RATIONAL_VALUE_STRING);
        QCOMPARE(tintOf(rational, "back"), colourName(int(u.RATIONAL_VALUE)));
        const DisplayObject *label = canvas->findPart("wave_label");
        QCOMPARE(textOf(label, "title_txt"), firstAge);
        QCOMPARE(firstAge, QString::number(u.REAL_AGE - 5));
        QVERIFY(!label->findPart("btn_up")->isVisible());
        QVERIFY(!label->findPart("btn_down")->isVisible());
        // The wave itself starts at that age.
        QCOMPARE(textOf(canvas->findPart("wave"), "age_1"), firstAge);
    }

    // Each wheel shows its own calendar year and that year's personal year, whatever the
    // person holds as today's personal year (none stored yet, or last year's after New Year).
    void wheels_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<double>("storedPersonalYear");
        QTest::addColumn<QList<int>>("years");
        QTest::addColumn<QList<int>>("personalYears");
        const double none = std::nan("");
        QTest::newRow("Amy") << amy() << QDate(2026, 6, 15) << 5.0 << QList<int>{2026, 2027, 2028} << QList<int>{5, 6, 7};
        QTest::newRow("Max") << maxi() << QDate(2026, 6, 15) << 4.0 << QList<int>{2026, 2027, 2028} << QList<int>{4, 5, 6};
        QTest::newRow("Amy, nothing stored yet") << amy() << QDate(2026, 6, 15) << none << QList<int>{2026, 2027, 2028} << QList<int>{5, 6, 7};
        QTest::newRow("Amy after New Year, last year's stored") << amy() << QDate(2027, 1, 2) << 5.0
                                                                   << QList<int>{2027, 2028, 2029} << QList<int>{6, 7, 8};
        QTest::newRow("Max, personal year 9 wraps to 1") << maxi() << QDate(2031, 3, 1) << 9.0
                                                         << QList<int>{2031, 2032, 2033} << QList<int>{9, 1, 2};
    }
    void wheels()
    {
        QFETCH(PersonRecord, person);
        QFETCH(QDate, today);
        QFETCH(double, storedPersonalYear);
        QFETCH(QList<int>, years);
        QFETCH(QList<int>, personalYears);
        NumerologyClock::SetDefault(NumerologyClock::Fixed(today));
        PersonFixture::build(person);
        GlobalVarContainer::USER->PERSONAL_YEAR_VALUE = storedPersonalYear;
        ColorChartCanvas canvas;
        canvas.PlacePanels();
        canvas.PlaceWheelsAndWave(PersonalCycles().Today().value(2));
        NumerologyClock::SetDefault(PersonFixture::clock());
        for (int i = 0; i < 3; ++i) {
            const DisplayObject *wheel = canvas.panel(10 + i);
            QCOMPARE(wheel->objectName(), QStringLiteral("wheel_%1").arg(i + 1));
            QCOMPARE(wheel->textPart("year_txt")->htmlText(),
                     QStringLiteral("%1<br/>%2").arg(years[i]).arg(personalYears[i]));
            QCOMPARE(tintOf(wheel, "centerBack"), colourName(personalYears[i]));
        }
    }

    // Scales, caps and edges measured after scaling; the wheels' boxes on their row, the wave
    // under the third wheel, the label beside it; the diamond's top just above the name numbers.
    void placement_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<bool>("birthCapped");
        QTest::addColumn<bool>("currentCapped");
        QTest::addColumn<bool>("planesCapped");
        QTest::newRow("Amy") << amy() << false << false << false;
        QTest::newRow("Max: both name charts capped") << maxi() << true << true << false;
        QTest::newRow("long names: every cap") << longNames() << true << true << true;
    }
    void placement()
    {
        QFETCH(PersonRecord, person);
        QFETCH(bool, birthCapped);
        QFETCH(bool, currentCapped);
        QFETCH(bool, planesCapped);
        const auto canvas = canvasFor(person);
        const ColorChartCanvas &c = *canvas;
        const auto near = [](qreal a, qreal b) { return std::abs(a - b) < 0.01; };
        // Panel n: its scale when uncapped, or its width at the cap.
        const auto scaled = [&](int n, qreal scale, qreal cap, bool capped) {
            const DisplayObject *p = c.panel(n);
            if (capped) {
                QVERIFY2(near(box(c, n).width(), cap), qPrintable(QString::number(box(c, n).width())));
                QVERIFY(p->scale() < scale);
            } else {
                QVERIFY2(p->scale() == scale, qPrintable(QStringLiteral("panel %1 at %2").arg(n).arg(p->scale())));
                if (cap > 0)
                    QVERIFY(box(c, n).width() <= cap);
            }
        };
        scaled(1, 1.4, 620, birthCapped);
        scaled(2, 1.4, 0, false);
        scaled(3, 1.4, 0, false);
        scaled(4, 1.4, 460, currentCapped);
        scaled(5, 0.6, 0, false);
        scaled(6, 1.4, 590, planesCapped);
        scaled(7, 1.6, 0, false);
        scaled(8, 1.6, 0, false);
        scaled(9, 1.4, 0, false);

        // Left edges and tops in canvas units are the panels' origins; edges found from other
        // panels are those of their boxes.
        const auto at = [&](int n, qreal x, qreal y) { return c.panel(n)->pos() == QPointF(x, y); };
        QVERIFY(at(1, 40, 20));
        QVERIFY(at(2, 850, 20));
        QVERIFY(near(box(c, 3).right(), 1670) && near(c.panel(3)->y(), 20));
        QVERIFY(near(box(c, 4).right(), box(c, 3).left() - 50) && near(c.panel(4)->y(), 20));
        QVERIFY(at(5, 85, 350));
        QVERIFY(near(box(c, 6).right(), 1670) && near(box(c, 6).top(), box(c, 3).bottom() + 40));
        QVERIFY(near(box(c, 7).right(), 1670) && near(box(c, 7).top(), box(c, 6).bottom() + 60));
        QVERIFY(at(8, 100, 720));
        QVERIFY(at(9, 100, 360));
        const qreal lefts[3] = {450, 1000, 1280};
        // A wheel's origin is its centre: half its size right of and below its left edge and top.
        for (int i = 0; i < 3; ++i) {
            const DisplayObject *wheel = c.panel(10 + i);
            QCOMPARE(wheel->scale(), 0.4);
            const QRectF own = wheel->localBounds();
            QVERIFY(own.contains(QPointF(0, 0)) && std::hypot(own.center().x(), own.center().y()) < 40);
            QVERIFY(at(10 + i, lefts[i] + wheel->width() / 2, 630 + wheel->height() / 2));
        }
        const DisplayObject *third = c.panel(12);
        QCOMPARE(c.panel(13)->scale(), 1.4);
        QVERIFY(at(13, 400, third->y() + third->height() - 100));
        QVERIFY(at(14, 50, third->y() + third->height()));
        QVERIFY(near(c.DiamondTop(), box(c, 2).bottom() - 15));

        // The sheet: its size is what lies on it, never less than 1700 x 1300, and here all of
        // it lies on the sheet.
        const QSizeF size = c.Measure();
        QVERIFY(size.width() >= 1700 && size.height() >= 1300);
        for (int n = 1; n <= 14; ++n) {
            const QRectF b = box(c, n);
            QVERIFY2(b.left() >= 0 && b.top() >= 0 && b.right() <= 1700 && b.bottom() <= 1300,
                     qPrintable(QStringLiteral("panel %1 at %2,%3 %4x%5").arg(n).arg(b.left()).arg(b.top())
                                    .arg(b.width()).arg(b.height())));
        }
        QCOMPARE(size, QSizeF(1700, 1300));

        // No panel lies over another's texts.
        for (int n = 1; n <= 14; ++n) {
            for (int m = 1; m <= 14; ++m) {
                if (m == n)
                    continue;
                for (const QRectF &t : textRects(c.panel(n), c)) {
                    QVERIFY2(!box(c, m).intersects(t),
                             qPrintable(QStringLiteral("panel %1 covers a text of panel %2").arg(m).arg(n)));
                }
            }
        }
    }

    // A child whose wave starts before birth: the label stays empty rather than negative.
    void firstAgeOfAChild()
    {
        QCOMPARE(ColorChartCanvas::FirstAgeText(3), QString());
        QCOMPARE(ColorChartCanvas::FirstAgeText(5), QStringLiteral("0"));
        QCOMPARE(ColorChartCanvas::FirstAgeText(std::nan("")), QString());
        const auto canvas = canvasFor(PersonFixture::record("Amy", "Lynn", "Carter", "01/05/2023"));
        QCOMPARE(textOf(canvas->findPart("wave_label"), "title_txt"), QString());
    }

    // With nobody current the sheet is still made, its boxes empty and untinted.
    void noCurrentPerson()
    {
        GlobalVarContainer::USER.reset();
        ColorChartCanvas canvas;
        canvas.PlacePanels();
        canvas.PlaceWheelsAndWave(2026);
        QCOMPARE(textOf(canvas.findPart("life_path"), "lpdub_txt"), QString());
        QCOMPARE(tintOf(canvas.findPart("life_path"), "back"), QStringLiteral("none"));
        QCOMPARE(textOf(canvas.findPart("rational"), "num_text1"), QString());
        QCOMPARE(canvas.panel(10)->textPart("year_txt")->htmlText(), QStringLiteral("2026<br/>"));
        QCOMPARE(tintOf(canvas.panel(10), "centerBack"), QStringLiteral("none"));
        QCOMPARE(textOf(canvas.findPart("wave_label"), "title_txt"), QString());
        QVERIFY(canvas.Measure().width() >= 1700);
    }

    // The whole sheet at one pixel per unit, as the screen's picture is made, for a look.
    void gallery()
    {
        const QString folder = colorChartFolder();
        QVERIFY(QDir().mkpath(folder));
        const struct { const char *name; PersonRecord record; } people[] = {
            {"amy", amy()}, {"max", maxi()}, {"long_names", longNames()}};
        for (const auto &p : people) {
            const auto canvas = canvasFor(p.record);
            const QImage image = canvas->renderToImage(1, Qt::white);
            QVERIFY(image.save(QStringLiteral("%1/canvas_%2.png").arg(folder, QLatin1String(p.name))));
            QCOMPARE(image.size(), QSize(1700, 1300));
        }
    }
};

QTEST_MAIN(ColorChartCanvasTest)
#include "tst_colorchartcanvas.moc"
