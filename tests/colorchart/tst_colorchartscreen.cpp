// The colour chart screen in a real scene, reached by taps as a person reaches it, against the
// real service behind a recording relay: what it holds and sends, its fit at phone and desktop
// sizes, drags, double-clicks, pinches and resizes delivered as real events with the positions
// read back, the header above a chart panned up, the information button, the close contract
// (also before the diamond's table has arrived). Whole-chart pictures go to gallery/colorchart/.
#include "AnalyticsClient.h"
#include "AnimationClock.h"
#include "ColorChartRun.h"
#include "PhpUtility.h"

#include "Bitmap.h"
#include "ChartWaveModule.h"
#include "Chart_Name_Module.h"
#include "ColorChartCanvas.h"
#include "DiamondChart.h"
#include "PersonalCycles.h"
#include "PieChart.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <cmath>

namespace {

bool near(qreal a, qreal b, qreal tolerance = 0.01)
{
    return std::abs(a - b) <= tolerance;
}

#define VERIFY_NEAR(a, b, tol)                                                                       \
    QVERIFY2(near((a), (b), (tol)), qPrintable(QStringLiteral("%1 is %2, expected %3")                \
                                                    .arg(QLatin1String(#a)).arg(a, 0, 'f', 3).arg(b, 0, 'f', 3)))

// The easing stops once a twelfth of what is left is below 0.2 units.
constexpr qreal kRestTolerance = 12 * 0.2;

qreal headerHeightAt(qreal stageWidth)
{
    return 92 * stageWidth / 700;
}

struct Fit
{
    qreal scale, x, y;
};

// The fitted chart on a w x h stage: by width or by height, whichever runs out first.
Fit fitOn(qreal w, qreal h, QSizeF canvas)
{
    const qreal hh = headerHeightAt(w);
    const qreal s = qMin(w / canvas.width(), (h - hh - 20) / canvas.height());
    return {s, (w - canvas.width() * s) / 2, hh + (h - hh - canvas.height() * s) / 2};
}

// No object of a panel's class stands anywhere in the scene.
QStringList panelsInScene(const Stage *stage)
{
    QStringList found;
    for (QGraphicsItem *item : stage->scene()->items()) {
        QObject *o = item->toGraphicsObject();
        if (qobject_cast<ColorChartCanvas *>(o) || qobject_cast<PieChart *>(o) || qobject_cast<ChartWaveModule *>(o)
            || qobject_cast<Chart_Name_Module *>(o))
            found << o->objectName();
    }
    return found;
}

// An application folder like the real one whose diamond table is not XML: links to every
// entry of the real folder, the table replaced.
bool brokenTableFolder(const QTemporaryDir &folder)
{
    const QDir real(qEnvironmentVariable("CORVANE_APP_DIR"));
    QDir into(folder.path());
    for (const QFileInfo &entry : real.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        if (entry.fileName() != QLatin1String("xml") && !QFile::link(entry.absoluteFilePath(), into.filePath(entry.fileName())))
            return false;
    }
    if (!into.mkdir("xml"))
        return false;
    for (const QFileInfo &entry : QDir(real.filePath("xml")).entryInfoList(QDir::Files)) {
        if (entry.fileName() != QLatin1String("diamond.xml")
            && !QFile::link(entry.absoluteFilePath(), into.filePath("xml/" + entry.fileName())))
            return false;
    }
    QFile table(into.filePath("xml/diamond.xml"));
    return table.open(QIODevice::WriteOnly) && table.write("<data><item><age>0</age>") > 0;
}

void clickAt(Stage *stage, const QPointF &p)
{
    // Sent at once, without a turn of the event loop in between.
    const QPoint at = stage->mapFromScene(p);
    QTest::mouseMove(stage->viewport(), at);
    QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class ColorChartScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void openedFromTheCarousel();
    void panAndZoomOnAPhone();
    void narrowFitAndHeaderOnADesktop();
};

// Amy on a phone: one picture and the diamond on top, nothing sent, fitted by width; the
// information button opens the explanation; the close button leaves the carousel.
void ColorChartScreenTest::openedFromTheCarousel()
{
    ColorChartRun run;
    QVERIFY2(run.start(1080, 1920, "Amy", "Lynn", "Carter", "1987-11-29", "Amy", "", "Brooks"),
             run.shell.service.output().constData());
    QVERIFY(run.showSlide());
    run.proxy.clear();
    QVERIFY(SceneInput::tap(run.stage(), "ReadingsSlider/Reading_Slide/btn_go"));
    ColorChartModule *chart = nullptr;
    QVERIFY(SceneInput::waitFor([&] {
        chart = qobject_cast<ColorChartModule *>(ScenePath::find(run.stage(), "ColorChart_Module"));
        return chart && chart->diamond();
    }));
    QCOMPARE(run.shell.text("ColorChart_Module/header/title_txt"), QStringLiteral("ORVIK CHART"));

    // The holder: the picture at its origin, then the diamond above it; nothing else.
    Sprite *holder = chart->chartHolder();
    QCOMPARE(holder->numChildren(), 2);
    QCOMPARE(holder->childAt(0), chart->chartBitmap());
    QCOMPARE(holder->childAt(1), chart->diamond());
    QCOMPARE(chart->chartBitmap()->pos(), QPointF(0, 0));
    QVERIFY(chart->chartBitmap()->smoothing());
    QVERIFY(chart->canvasSize().width() >= 1700 && chart->canvasSize().height() >= 1300);
    QCOMPARE(QSizeF(chart->chartBitmap()->image().size()), chart->canvasSize());
    // The picture is the person's canvas as drawn without the diamond, and no panel is left.
    {
        ColorChartCanvas canvas;
        canvas.PlacePanels();
        canvas.PlaceWheelsAndWave(PersonalCycles().Today().value(2));
        QVERIFY(canvas.renderToImage(1, Qt::white).convertToFormat(QImage::Format_RGB32) == chart->chartBitmap()->image());
    }
    QVERIFY2(panelsInScene(run.stage()).isEmpty(), qPrintable(panelsInScene(run.stage()).join(", ")));
    // The diamond: 0.7, centred on x 850, its top 15 above the name numbers' bottom.
    DiamondChart *d = chart->diamond();
    QCOMPARE(d->scale(), 0.7);
    const QRectF db = d->boundsIn(holder);
    VERIFY_NEAR(db.center().x(), 850.0, 0.01);
    QVERIFY(db.top() > 20 && db.top() < 1300);
    QCOMPARE(d->diamondName().size(), 9);

    // Fitted by width and centred in the space below the header.
    const Fit fit = fitOn(1080, 1920, chart->canvasSize());
    QCOMPARE(chart->fitScale(), fit.scale);
    QCOMPARE(holder->scale(), fit.scale);
    VERIFY_NEAR(holder->x(), 0.0, 0.01);
    VERIFY_NEAR(holder->y(), fit.y, 0.01);
    VERIFY_NEAR(chart->headerHeight(), headerHeightAt(1080), 0.01);
    QCOMPARE(chart->maxScale(), 1.2);

    // The information button: 60 % of the stage width, centred, 50 above the stage's foot.
    const QRectF info = ScenePath::find(run.stage(), "ColorChart_Module/BtnChartInfo")->boundsIn(nullptr);
    VERIFY_NEAR(info.width(), 0.6 * 1080, 0.01);
    VERIFY_NEAR(info.center().x(), 540.0, 0.01);
    VERIFY_NEAR(info.bottom(), 1920.0 - 50, 0.01);
    SystemBrowser::resetRequests();
    QVERIFY(SceneInput::tap(run.stage(), "ColorChart_Module/BtnChartInfo"));
    QCOMPARE(SystemBrowser::requestCount(), 1);
    QCOMPARE(SystemBrowser::lastRequest().toString(), Settings::value(Settings::PAGE_CHART_EXPLANATION));
    QVERIFY(!chart->dragging());

    QVERIFY(run.shot("chart_amy_1080x1920"));
    // Zoomed to the most on the middle of the chart, for a look at its legibility.
    SceneInput::doubleTapAt(run.stage(), QPointF(540, fit.y + 650 * fit.scale));
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), 1.2);
    QVERIFY(run.shot("chart_amy_1080x1920_zoomed"));

    // Nothing went to the service or the collector since "GET REPORT": neither client has a
    // request out, and the relay has seen none.
    AnalyticsClient *collector = run.shell.main->findChild<AnalyticsClient *>();
    QVERIFY(collector);
    QCOMPARE(collector->pendingCount(), 0);
    QCOMPARE(PhpUtility::pendingRequests(), 0);
    QStringList sent;
    for (const auto &r : run.proxy.requests())
        sent << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(", ")));

    QVERIFY(SceneInput::tap(run.stage(), "ColorChart_Module/header/btn_close"));
    QVERIFY(SceneInput::waitGone(run.stage(), "ColorChart_Module", 3000));
    QVERIFY(ScenePath::find(run.stage(), "ReadingsSlider/Reading_Slide/btn_go"));

    // With a diamond table that is no table, the chart comes without a diamond and still zooms.
    QTemporaryDir folder;
    QVERIFY(brokenTableFolder(folder));
    const QByteArray appDir = qgetenv("CORVANE_APP_DIR");
    qputenv("CORVANE_APP_DIR", folder.path().toUtf8());
    QVERIFY(SceneInput::tap(run.stage(), "ReadingsSlider/Reading_Slide/btn_go"));
    chart = qobject_cast<ColorChartModule *>(ScenePath::find(run.stage(), "ColorChart_Module"));
    QVERIFY(chart);
    QVERIFY(SceneInput::waitFor([] { return !XMLUtil::hasEventListener(XMLUtilityEvent::XML_LOADED); }));
    qputenv("CORVANE_APP_DIR", appDir);
    QVERIFY(!chart->diamond());
    QCOMPARE(chart->chartHolder()->numChildren(), 1);
    QVERIFY(run.shell.logged("the diamond table could not be read"));
    SceneInput::doubleTapAt(run.stage(), QPointF(540, fit.y + 650 * fit.scale));
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(chart->chartHolder()->scale(), 1.2);
    QVERIFY(SceneInput::tap(run.stage(), "ColorChart_Module/header/btn_close"));
    QVERIFY(SceneInput::waitGone(run.stage(), "ColorChart_Module", 3000));
}

// Max on a phone, then the same window made a desktop one: zoom anchored at the pointer, drags
// up to both edges with the height locked, double-click back, pinches past both limits and in
// between, a resize in the middle of a zoom.
void ColorChartScreenTest::panAndZoomOnAPhone()
{
    ColorChartRun run;
    QVERIFY2(run.start(1080, 1920, "Maximiliano", "", "De La Cruz Featherstone", "1995-07-14", "Max", "Oliver", "Stone"),
             run.shell.service.output().constData());
    ColorChartModule *chart = run.open();
    QVERIFY(chart);
    Stage *stage = run.stage();
    Sprite *holder = chart->chartHolder();
    const Fit fit = fitOn(1080, 1920, chart->canvasSize());
    QCOMPARE(holder->scale(), fit.scale);
    QVERIFY(run.shot("chart_max_1080x1920"));

    // A drag at the fit moves nothing: the chart is as wide as the stage and its height fits.
    SceneInput::swipeAt(stage, QPointF(540, 960), QPointF(-250, -200));
    QVERIFY(ColorChartRun::waitRest(chart));
    VERIFY_NEAR(holder->x(), 0.0, 0.01);
    VERIFY_NEAR(holder->y(), fit.y, 0.01);

    // Double-click: to 1.2 in half a second, the chart point under the pointer kept there
    // (850 canvas units across), the height still centred: 1.2 x 1300 fits below the header.
    // On a clock of the test's, the zoom is under way half-way through its time and done at its
    // end, never sooner.
    {
        AnimationClock clock;
        SceneInput::doubleTapAt(stage, QPointF(540, 960));
        QVERIFY(AnimationClock::waitUntilRunning(holder));
        QCOMPARE(holder->scale(), fit.scale);
        clock.advance(ColorChartModule::kZoomMs / 2);
        QVERIFY(Tween::isTweening(holder, "zoom"));
        QVERIFY(holder->scale() > fit.scale && holder->scale() < 1.2);
        clock.advance(ColorChartModule::kZoomMs / 2 - 1);
        QVERIFY(Tween::isTweening(holder, "zoom"));
        clock.advance(1);
        QVERIFY(!Tween::isTweening(holder, "zoom"));
    }
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), 1.2);
    const qreal hh = headerHeightAt(1080);
    const QSizeF canvas = chart->canvasSize();
    const qreal centred = hh + (1920 - hh - canvas.height() * 1.2) / 2;
    VERIFY_NEAR(holder->x(), 540 - 850 * 1.2, 0.01);
    VERIFY_NEAR(holder->y(), centred, 0.01);
    QVERIFY(run.shot("chart_max_1080x1920_zoomed"));

    // Drags: the chart follows across, never down; then stops at the right and left edges.
    const struct { qreal dx, dy, x; bool exact; } drags[] = {
        {-300, -200, -780, false}, {-600, 150, -(canvas.width() * 1.2 - 1080), true}, {2500, 0, 0, true}};
    for (const auto &drag : drags) {
        SceneInput::swipeAt(stage, QPointF(540, 960), QPointF(drag.dx, drag.dy));
        // Still easing after the release unless an edge already stopped it.
        QVERIFY(chart->panning() || drag.exact);
        QVERIFY(ColorChartRun::waitRest(chart));
        VERIFY_NEAR(holder->x(), drag.x, drag.exact ? 0.01 : kRestTolerance);
        VERIFY_NEAR(holder->y(), centred, 0.01);
    }

    // A second double-click goes back to the fit, bounds kept.
    SceneInput::doubleTapAt(stage, QPointF(300, 900));
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), fit.scale);
    VERIFY_NEAR(holder->x(), 0.0, 0.01);
    VERIFY_NEAR(holder->y(), fit.y, 0.01);

    // Pinches past both limits stop at them, the top-left corner staying put; one to a scale
    // in between, then a double-click, goes back to the fit.
    const QPointF corner = holder->pos();
    SceneInput::pinchAt(stage, QPointF(540, 960), 3);
    QCOMPARE(holder->scale(), 1.2);
    QCOMPARE(holder->pos(), corner);
    SceneInput::pinchAt(stage, QPointF(540, 960), 0.1);
    QCOMPARE(holder->scale(), fit.scale);
    QCOMPARE(holder->pos(), corner);
    SceneInput::pinchAt(stage, QPointF(540, 960), 1.25);
    VERIFY_NEAR(holder->scale(), fit.scale * 1.25, 1e-6);
    SceneInput::doubleTapAt(stage, QPointF(540, 960));
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), fit.scale);

    // A resize while zooming: the zoom stops, the chart fits the new stage, centred; the
    // information button follows.
    {
        AnimationClock clock;
        SceneInput::doubleTapAt(stage, QPointF(540, 960));
        QVERIFY(AnimationClock::waitUntilRunning(holder));
        clock.advance(ColorChartModule::kZoomMs / 5);
        QVERIFY(Tween::isTweening(holder, "zoom"));
        QVERIFY(holder->scale() > fit.scale && holder->scale() < 1.2);
        QVERIFY(run.resize(1280, 800));
        QVERIFY(!Tween::isTweening(holder, "zoom"));
    }
    QVERIFY(ColorChartRun::waitRest(chart));
    const Fit desk = fitOn(1280, 800, chart->canvasSize());
    QCOMPARE(chart->fitScale(), desk.scale);
    QCOMPARE(holder->scale(), desk.scale);
    VERIFY_NEAR(holder->x(), desk.x, 0.01);
    VERIFY_NEAR(holder->y(), desk.y, 0.01);
    QVERIFY(!chart->panning());
    const QRectF info = ScenePath::find(stage, "ColorChart_Module/BtnChartInfo")->boundsIn(nullptr);
    VERIFY_NEAR(info.width(), 0.6 * 1280, 0.01);
    VERIFY_NEAR(info.bottom(), 800.0 - 50, 0.01);
    QVERIFY(run.shot("chart_max_1280x800"));

    // A stage where the fit is more than 1.2: the fit is then the most, and neither a
    // double-click nor a pinch takes the chart below it.
    QVERIFY(run.resize(2400, 2200));
    QVERIFY(ColorChartRun::waitRest(chart));
    const Fit big = fitOn(2400, 2200, chart->canvasSize());
    QVERIFY(big.scale > 1.2);
    QCOMPARE(chart->fitScale(), big.scale);
    QCOMPARE(chart->maxScale(), big.scale);
    SceneInput::doubleTapAt(stage, QPointF(1200, 1100));
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), big.scale);
    SceneInput::pinchAt(stage, QPointF(1200, 1100), 0.5);
    QCOMPARE(holder->scale(), big.scale);
    SceneInput::pinchAt(stage, QPointF(1200, 1100), 2);
    QCOMPARE(holder->scale(), big.scale);
}

// Amy on a desktop window: fitted by height, narrower than the stage; the first drag puts it at
// the left edge, still centred down. Zoomed and panned up, the header with its close button
// stays above the chart and closes it. Closed before its diamond table arrives, it builds
// nothing afterwards.
void ColorChartScreenTest::narrowFitAndHeaderOnADesktop()
{
    ColorChartRun run;
    QVERIFY2(run.start(1280, 800, "Amy", "Lynn", "Carter", "1987-11-29", "Amy", "", "Brooks"),
             run.shell.service.output().constData());
    ColorChartModule *chart = run.open();
    QVERIFY(chart);
    Stage *stage = run.stage();
    Sprite *holder = chart->chartHolder();
    const Fit fit = fitOn(1280, 800, chart->canvasSize());
    QCOMPARE(holder->scale(), fit.scale);
    QVERIFY(chart->canvasSize().width() * fit.scale < 1280);
    VERIFY_NEAR(holder->x(), fit.x, 0.01);
    VERIFY_NEAR(holder->y(), fit.y, 0.01);
    QVERIFY(run.shot("chart_amy_1280x800"));

    SceneInput::swipeAt(stage, QPointF(640, 450), QPointF(90, 60));
    QVERIFY(ColorChartRun::waitRest(chart));
    VERIFY_NEAR(holder->x(), 0.0, 0.01);
    VERIFY_NEAR(holder->y(), fit.y, 0.01);

    // Zoomed at the pointer, then within the bounds: taller than the space, so it pans down too.
    const QPointF p(640, 480);
    const QPointF local = (p - holder->pos()) / holder->scale();
    SceneInput::doubleTapAt(stage, p);
    QVERIFY(ColorChartRun::waitRest(chart));
    QCOMPARE(holder->scale(), 1.2);
    const qreal hh = headerHeightAt(1280);
    const qreal space = 800 - hh;
    const QPointF anchored = p - local * 1.2;
    const QSizeF canvas = chart->canvasSize();
    VERIFY_NEAR(holder->x(), qBound(-(canvas.width() * 1.2 - 1280), anchored.x(), 0.0), 0.01);
    VERIFY_NEAR(holder->y(), qBound(hh - (canvas.height() * 1.2 - space), anchored.y(), hh), 0.01);

    // Panned up: far enough and it stops with the chart's foot on the stage's foot.
    const qreal before = holder->y();
    SceneInput::swipeAt(stage, QPointF(640, 600), QPointF(0, -250));
    QVERIFY(ColorChartRun::waitRest(chart));
    VERIFY_NEAR(holder->y(), before - 250, kRestTolerance);
    SceneInput::swipeAt(stage, QPointF(640, 600), QPointF(0, -400));
    QVERIFY(ColorChartRun::waitRest(chart));
    // When the release point lies only a little past the foot, the easing's last steps are
    // small and it comes to rest up to the stop distance short of it.
    VERIFY_NEAR(holder->y() + canvas.height() * 1.2, 800.0, kRestTolerance);
    QVERIFY(holder->y() + canvas.height() * 1.2 >= 800.0 - 0.01);
    QVERIFY(holder->y() < 0);
    // The header lies above the chart: a point on its bar belongs to it.
    DisplayObject *header = ScenePath::find(stage, "ColorChart_Module/header");
    DisplayObject *hit = stage->targetAt(QPointF(300, hh / 2));
    QVERIFY(hit && header->contains(hit));
    QVERIFY(run.shot("chart_amy_1280x800_panned_up"));
    QVERIFY(SceneInput::tap(stage, "ColorChart_Module/header/btn_close"));
    QVERIFY(SceneInput::waitGone(stage, "ColorChart_Module", 3000));
    QVERIFY(ScenePath::find(stage, "ReadingsSlider/Reading_Slide/btn_go"));

    // "GET REPORT" and the close button at once, before the table can load: the close is
    // answered, every listener is gone and the late table builds nothing.
    run.proxy.clear();
    const int tableListenersBefore = XMLUtil::hasEventListener(XMLUtilityEvent::XML_LOADED);
    clickAt(stage, run.goButton());
    QPointer<ColorChartModule> late = qobject_cast<ColorChartModule *>(ScenePath::find(stage, "ColorChart_Module"));
    QVERIFY(late);
    QVERIFY(!late->diamond());
    QVERIFY(XMLUtil::hasEventListener(XMLUtilityEvent::XML_LOADED));
    int closes = 0;
    // Counted before the main interface takes the screen away.
    late->addEventListener(CV_Event::CLOSE_MODULE, this, [&closes](Event &) { ++closes; }, "count", false, 1);
    clickAt(stage, ScenePath::centre(late->findPart("header/btn_close")));
    QCOMPARE(closes, 1);
    QCOMPARE(int(XMLUtil::hasEventListener(XMLUtilityEvent::XML_LOADED)), tableListenersBefore);
    QVERIFY(!late || !late->panning());
    // The screen goes once the loop runs, and its diamond with it.
    auto noDiamond = [&] {
        for (QGraphicsItem *item : stage->scene()->items()) {
            if (qobject_cast<DiamondChart *>(item->toGraphicsObject()))
                return false;
        }
        return true;
    };
    QVERIFY(SceneInput::waitFor([&] { return !late && !ScenePath::find(stage, "ColorChart_Module") && noDiamond(); }));
    QVERIFY(run.proxy.requests().isEmpty());
}

QTEST_MAIN(ColorChartScreenTest)
#include "tst_colorchartscreen.moc"
