// Times the colour chart screen as a person uses it, against the real service: from the tap on
// "GET REPORT" to the first painted frame of the fitted chart, then a drag at the most zoom with
// the diamond on top, each frame's pan step and repaint timed on its own. Figures only; nothing
// here passes or fails on a time.
#include "ColorChartRun.h"

#include "ChartWaveModule.h"
#include "Chart_Name_Module.h"
#include "ColorChartCanvas.h"
#include "PieChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <algorithm>
#include <cstdio>

namespace {

int panelsInScene(const Stage *stage)
{
    int n = 0;
    for (QGraphicsItem *item : stage->scene()->items()) {
        QObject *o = item->toGraphicsObject();
        n += qobject_cast<ColorChartCanvas *>(o) || qobject_cast<PieChart *>(o) || qobject_cast<ChartWaveModule *>(o)
            || qobject_cast<Chart_Name_Module *>(o);
    }
    return n;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype i = qMin(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5));
    return values.at(i);
}

bool runAt(int w, int h, int frames)
{
    ColorChartRun run;
    if (!run.start(w, h, "Amy", "Lynn", "Carter", "1987-11-29", "Amy", "", "Brooks") || !run.showSlide()) {
        std::fprintf(stderr, "%dx%d: could not reach the carousel\n%s\n", w, h, run.shell.service.output().constData());
        return false;
    }
    Stage *stage = run.stage();
    const QPoint go = stage->mapFromScene(run.goButton());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(stage->viewport(), go);
    QTest::mouseClick(stage->viewport(), Qt::LeftButton, {}, go);
    auto *chart = qobject_cast<ColorChartModule *>(ScenePath::find(stage, QStringLiteral("ColorChart_Module")));
    if (!chart) {
        std::fprintf(stderr, "%dx%d: the chart did not open\n", w, h);
        return false;
    }
    stage->viewport()->repaint();
    const double firstFrame = clock.nsecsElapsed() / 1e6;
    const int leftOver = panelsInScene(stage);
    if (!SceneInput::waitFor([chart] { return chart->diamond() != nullptr; }, 10000)) {
        std::fprintf(stderr, "%dx%d: no diamond\n", w, h);
        return false;
    }

    // The most zoom, then a slow drag across and down: each frame moves the pointer, runs the
    // stage's frame (the pan step) and repaints. Once with the diamond, once without it.
    const QPointF centre(w / 2.0, h / 2.0);
    SceneInput::doubleTapAt(stage, centre);
    ColorChartRun::waitRest(chart);
    std::printf("%dx%d: tap to first fitted frame %.1f ms; panel objects left after the picture %d\n", w, h,
                firstFrame, leftOver);
    for (const bool withDiamond : {true, false}) {
        chart->diamond()->setVisible(withDiamond);
        QWidget *vp = stage->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, stage->mapFromScene(centre));
        QList<double> steps, totals;
        for (int i = 0; i < frames; ++i) {
            const qreal t = qreal(i) / frames;
            const QPointF p = centre + QPointF(-0.4 * w * std::sin(t * 6.28), -0.3 * h * std::sin(t * 3.14));
            QTest::mouseMove(vp, stage->mapFromScene(p));
            QElapsedTimer f;
            f.start();
            Event frame(Stage::ENTER_FRAME);
            stage->dispatchEvent(frame);
            steps << f.nsecsElapsed() / 1e6;
            vp->repaint();
            totals << f.nsecsElapsed() / 1e6;
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, stage->mapFromScene(centre));
        ColorChartRun::waitRest(chart);
        std::printf("%dx%d: pan at %.2f %s the diamond, %d frames: step p50 %.3f ms p95 %.3f ms; "
                    "step + repaint p50 %.2f ms p95 %.2f ms max %.2f ms\n",
                    w, h, chart->chartHolder()->scale(), withDiamond ? "with" : "without", frames,
                    percentile(steps, 0.5), percentile(steps, 0.95), percentile(totals, 0.5),
                    percentile(totals, 0.95), percentile(totals, 1));
    }
    chart->diamond()->setVisible(true);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 300;
    bool ok = runAt(1080, 1920, frames);
    ok = runAt(1280, 800, frames) && ok;
    return ok ? 0 : 1;
}
