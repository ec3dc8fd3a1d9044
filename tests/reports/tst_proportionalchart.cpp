// The proportional chart screen in a real scene on the real Main (start-up against the real
// service): the measures of the chart, the bars' rectangles after their growth and at once after
// a resize, a window too short for the chart, the learn-more address, and closing while the
// bars grow. Pictures of the grown bars at phone and desktop sizes.
#include "AnimationClock.h"
#include "ProfileScreenRun.h"
#include "ProportionalChartModule.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"
#include "SystemBrowser.h"
#include "TalentScoring.h"
#include "Tween.h"

namespace {

QRectF backRect(ProportionalChartModule *s, int n)
{
    DisplayObject *back = s->barArray.at(n - 1)->findPart("back");
    return back->isVisible() ? back->boundsIn(nullptr) : QRectF();
}

} // namespace

class TestProportionalChart : public QObject
{
    Q_OBJECT

private slots:
    void measures();
    void barsGrowAndFollowResizes_data();
    void barsGrowAndFollowResizes();
    void closeWhileGrowing();
};

void TestProportionalChart::measures()
{
    // The Part's own case, then a window too short for the chart: one unit per point, never less.
    auto m = ProportionalChartModule::Measure(600, 1000, 150, 30);
    QCOMPARE(m.chartStart, 350.0);
    QCOMPARE(m.unit, 21.0);
    QCOMPARE(30 * m.unit, 630.0);
    QCOMPARE(m.barWidth, 400.0 / 9);
    QCOMPARE(m.baseLine, 940.0);
    QCOMPARE(ProportionalChartModule::Measure(600, 360, 150, 30).unit, 1.0);
    QCOMPARE(ProportionalChartModule::Measure(600, 300, 150, 30).unit, 1.0);
    QCOMPARE(ProportionalChartModule::Measure(600, 1000, 150, 0).unit, 1.0);
}

void TestProportionalChart::barsGrowAndFollowResizes_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::newRow("phone then desktop") << QSize(1080, 1920) << QSize(1280, 800);
    QTest::newRow("desktop then phone") << QSize(1280, 800) << QSize(1080, 1920);
}

void TestProportionalChart::barsGrowAndFollowResizes()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    ProfileScreenRun run;
    QVERIFY2(run.start(first.width(), first.height()), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    QList<QUrl> opened;
    SystemBrowser::setOpener([&opened](const QUrl &u) { opened << u; return true; });
    ReadingScreenHost<ProportionalChartModule> host;
    ProportionalChartModule *s = host.open(run.main.get());
    const auto strengths = TalentScoring::GetNumberStrengths(*GlobalVarContainer::USER);
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "Message_Module/header/title_txt")), QStringLiteral("PROPORTIONAL CHART"));
    QVERIFY(ScenePath::findText(run.stage.get(), ProportionalChartModule::DESCRIPTION));

    auto check = [&](const QString &when) {
        const qreal w = GlobalVarContainer::ScreenW, h = GlobalVarContainer::ScreenH;
        const QRectF desc = s->findPart("desc_holder")->boundsIn(nullptr);
        const auto m = ProportionalChartModule::Measure(w, h, desc.bottom(), s->HIGHEST);
        QVERIFY(m.unit >= 1);
        qreal tallest = 0;
        for (int n = 1; n <= 9; ++n) {
            const QRectF r = backRect(s, n);
            const QString at = QStringLiteral("%1, bar %2: ").arg(when).arg(n);
            QVERIFY2(qAbs(r.height() - strengths[n - 1] * m.unit) < 0.5, qPrintable(at + QString::number(r.height())));
            QVERIFY2(qAbs(r.bottom() - m.baseLine) < 0.5, qPrintable(at + QString::number(r.bottom())));
            QVERIFY2(qAbs(r.width() - m.barWidth) < 0.5, qPrintable(at + QString::number(r.width())));
            QVERIFY2(qAbs(r.left() - (20 + (n - 1) * (m.barWidth + 20))) < 0.5, qPrintable(at + QString::number(r.left())));
            QVERIFY2(r.top() > desc.bottom(), qPrintable(at + "reaches the description"));
            const DisplayObject *number = s->barArray.at(n - 1)->findPart("title_txt");
            QVERIFY(qAbs(number->boundsIn(nullptr).top() - (r.top() - 100)) < 0.5);
            QCOMPARE(ScenePath::textOf(s->barArray.at(n - 1)->findPart("perc_txt")), TalentScoring::StrengthLabel(strengths[n - 1]));
            const DisplayObject *perc = s->barArray.at(n - 1)->findPart("perc_txt");
            QVERIFY2(perc->boundsIn(nullptr).width() <= m.barWidth + 20, qPrintable(at + "label wider than its pitch"));
            QVERIFY(perc->boundsIn(nullptr).bottom() <= h);
            tallest = qMax(tallest, r.height());
        }
        QCOMPARE(tallest, s->HIGHEST * m.unit);
        QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), s).isEmpty());
    };

    // Every bar grows from nothing, one after another: the 9 never has a height while a bar
    // before it with a height to reach has none. Checked on every pass of the loop until every
    // growth has ended.
    auto back = [&](int n) { return s->barArray.at(n - 1)->findPart("back"); };
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(backRect(s, n).height(), 0.0);
        QVERIFY(Tween::isTweening(back(n)));
    }
    bool nineEarly = false;
    QVERIFY(SceneInput::waitFor([&] {
        bool growing = false;
        for (int n = 1; n <= 9; ++n) {
            growing = growing || Tween::isTweening(back(n));
            if (n < 9 && strengths[n - 1] > 0 && backRect(s, n).height() == 0 && backRect(s, 9).height() > 0)
                nineEarly = true;
        }
        return !growing;
    }, 20000, 1));
    QVERIFY(!nineEarly);
    check("grown");
    saveShot(run.stage.get(), QStringLiteral("proportional_%1x%2").arg(first.width()).arg(first.height()));

    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), second)); // no animation follows
    check("resized");
    saveShot(run.stage.get(), QStringLiteral("proportional_%1x%2").arg(second.width()).arg(second.height()));

    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/Btn_LearnMore"));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(), Settings::value(Settings::PAGE_PROPORTIONAL_CHART_EXPLANATION));
    QVERIFY(opened.first().toString().startsWith("https://"));

    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/btn_close"));
    QCOMPARE(host.closes, 1);
    QVERIFY(!ScenePath::find(run.stage.get(), "Message_Module"));
    SystemBrowser::setOpener({});
    run.stop();
}

void TestProportionalChart::closeWhileGrowing()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    ReadingScreenHost<ProportionalChartModule> host;
    // On a clock of the test's, a growth moves only as far as the test moves it: once the first
    // bar's growth has begun and been moved one frame on, every later bar still waits for its
    // turn or has barely begun, however long the machine took to get here.
    AnimationClock clock;
    QPointer<ProportionalChartModule> s = host.open(run.main.get());
    QList<QPointer<DisplayObject>> backs;
    for (const auto &bar : s->barArray)
        backs << bar->findPart("back");
    QVERIFY(AnimationClock::waitUntilRunning(backs.at(0)));
    QCOMPARE(backRect(s, 1).height(), 0.0);
    clock.advance(16);
    QVERIFY(backRect(s, 1).height() > 0);
    for (int n = 2; n <= 9; ++n)
        QVERIFY(Tween::isTweening(backs.at(n - 1)));
    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/btn_close"));
    QCOMPARE(host.closes, 1);
    // Nothing grows on: every tween stopped, and the screen is gone once the loop runs.
    for (const auto &b : backs)
        QVERIFY(!b || !Tween::isTweening(b));
    QVERIFY(SceneInput::waitFor([&] { return !s; }));
    QVERIFY(!ScenePath::find(run.stage.get(), "Message_Module"));
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProportionalChart)
#include "tst_proportionalchart.moc"
