// A timed run of the readings list and carousel on a phone-sized real stage; it prints figures
// and asserts no times. Targets: the list with its 19-slide carousel built within 250 ms (fade
// excluded), a row tap to the carousel shown within 50 ms, a flick frame within 4 ms.
#include "PagesScene.h"

#include "ListFlick.h"
#include "ReadingsInterface.h"
#include "ReadingsSlider.h"

#include <QElapsedTimer>
#include <algorithm>

class TestReadingsTiming : public QObject
{
    Q_OBJECT

    PagesScene scene;

    static double median(QList<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? 0 : v.at(v.size() / 2);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PagesScene::loadMenu());
        scene.open(1080, 1920);
    }
    void cleanupTestCase() { scene.close(); }

    void listCarouselAndFlick()
    {
        QList<double> build, tap, frame, step;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            auto *tab = new ReadingsInterface;
            tab->setY(GlobalVarContainer::HEADER_HEIGHT);
            scene.root->addChild(tab);
            scene.stage->viewport()->repaint();
            build << t.nsecsElapsed() / 1e6;
            QCOMPARE(tab->slider()->slideCount(), 19);

            const QPointF row = ScenePath::centre(tab->rows().at(3));
            t.restart();
            SceneInput::tapAt(scene.stage.get(), row);
            scene.stage->viewport()->repaint();
            tap << t.nsecsElapsed() / 1e6;
            QVERIFY(tab->slider()->isOnStage());
            QVERIFY(SceneInput::tapText(scene.stage.get(), "tap to close"));

            // Flick frames: one step of the list and the stage drawn again.
            qreal y = 0, speed = -40;
            for (int i = 0; i < 60; ++i) {
                t.restart();
                const ListFlick::Step s = ListFlick::step(y, speed, tab->SLIDE_LENGTH);
                tab->list()->setY(ListFlick::shownY(s));
                step << t.nsecsElapsed() / 1e6;
                scene.stage->viewport()->repaint();
                frame << t.nsecsElapsed() / 1e6;
                y = s.y;
                speed = s.stopped ? -40 : s.speed;
            }
            delete tab;
        }
        qInfo("list + 19-slide carousel built and drawn: median %.1f ms (target 250 ms)", median(build));
        qInfo("row tap to carousel shown: median %.1f ms (target 50 ms)", median(tap));
        qInfo("flick frame, the list moved: median %.3f ms, worst %.3f ms (target 4 ms)", median(step),
              *std::max_element(step.begin(), step.end()));
        qInfo("flick frame with the whole %dx%d stage drawn again in software: median %.2f ms, worst %.2f ms",
              int(scene.stage->stageWidth()), int(scene.stage->stageHeight()), median(frame),
              *std::max_element(frame.begin(), frame.end()));
    }
};

QTEST_MAIN(TestReadingsTiming)
#include "tst_readingstiming.moc"
