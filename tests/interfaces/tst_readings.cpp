// The "Reports & Charts" list and its carousel in a real scene: rows and their icons, drag,
// flick and taps, the carousel's slides, swipes and "GET REPORT", at phone and desktop sizes.
#include "PagesScene.h"

#include "ListFlick.h"
#include "ReadingsInterface.h"
#include "ReadingsSlider.h"
#include "TextField.h"
#include "Tween.h"

#include <functional>

class TestReadings : public QObject
{
    Q_OBJECT

    PagesScene scene;
    ReadingHost host;
    QPointer<ReadingsInterface> tab;

    // A new list under a header-high top, as the main interface places it.
    void openTab(int w = 1080, int h = 1920)
    {
        scene.open(w, h);
        tab = new ReadingsInterface;
        tab->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(tab);
    }

    Stage *stage() const { return scene.stage.get(); }
    ReadingsSlider *slider() const { return tab->slider(); }
    bool carouselShown() const { return slider()->isOnStage(); }

    // Runs one step in each of the next stage frames, from within that frame's ENTER_FRAME and
    // after the listeners the application had on it then: every step sees exactly one frame of
    // the list's work before it, however slow or loaded the machine. Returns from the frame of
    // the last step, before any further frame; true once all have run.
    bool inFrames(const QList<std::function<void()>> &steps)
    {
        QEventLoop loop;
        int next = 0;
        stage()->addEventListener(Stage::ENTER_FRAME, &loop, [&](Event &) {
            if (next < steps.size())
                steps.at(next++)();
            if (next == steps.size())
                loop.quit();
        });
        QTimer::singleShot(SceneInput::kDefaultWaitMs, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0 && next == steps.size();
    }

    // A press at a stage point, then `steps` moves of (0, dy / steps) one per stage frame, and
    // the release in the frame after the last move: the list's per-frame drag sees every move in
    // a frame of its own, so the speed it keeps is one step per frame.
    bool dragAt(const QPointF &from, qreal dy, int steps = 6)
    {
        QWidget *vp = stage()->viewport();
        QTest::mouseMove(vp, from.toPoint());
        QTest::mousePress(vp, Qt::LeftButton, {}, from.toPoint());
        QList<std::function<void()>> script;
        for (int i = 1; i <= steps; ++i)
            script << [vp, to = (from + QPointF(0, dy * i / steps)).toPoint()] { QTest::mouseMove(vp, to); };
        script << [vp, to = (from + QPointF(0, dy)).toPoint()] { QTest::mouseRelease(vp, Qt::LeftButton, {}, to); };
        return inFrames(script);
    }

    // A flick: a drag that leaves the list coasting with the speed of its last frame, one step.
    bool flickAt(const QPointF &from, qreal dy, int steps)
    {
        const bool dragged = dragAt(from, dy, steps);
        return dragged && tab->state() == ReadingsInterface::State::Coasting && tab->dvy == dy / steps;
    }

    QPointF rowCentre(int i) const { return ScenePath::centre(tab->rows().at(i)); }

private slots:
    void initTestCase()
    {
        QVERIFY(PagesScene::loadMenu());
        GlobalVarContainer::MAIN_INTERFACE = &host;
    }
    void cleanup()
    {
        delete tab;
        scene.close();
        host.opened.clear();
    }

    void rowsFollowTheReadingsGroup()
    {
        openTab();
        const auto entries = GlobalVarContainer::MENU_ARRAY.at(1).subMenu;
        QCOMPARE(tab->rows().size(), 19);
        for (int i = 0; i < entries.size(); ++i) {
            DisplayObject *row = tab->rows().at(i);
            QCOMPARE(row->NUM, i);
            QCOMPARE(row->part("icon_color")->currentFrame(), entries.at(i).id);
            QCOMPARE(ScenePath::textOf(row->part("title_txt")), entries.at(i).ititle.toUpper());
            QCOMPARE(row->x(), 2.0);
            QVERIFY(qAbs(row->width() - (1080 - 2)) < 0.5);
        }
        // Row 5 is the monthly relationship forecast, id 14: its icon is frame 14, not 6.
        QCOMPARE(tab->rows().at(5)->part("icon_color")->currentFrame(), 14);
        QCOMPARE(tab->rows().at(1)->y(), tab->rows().at(0)->height());
        QVERIFY(tab->SLIDE_LENGTH > 0);
        DisplayObject *last = tab->rows().last();
        QVERIFY(qAbs(tab->SLIDE_LENGTH - (last->y() + last->height() - GlobalVarContainer::INTERFACE_HEIGHT)) < 0.5);
    }

    void dragOfEightPixelsOpensNothing()
    {
        openTab();
        QVERIFY(dragAt(rowCentre(1), 8, 4));
        QVERIFY(!carouselShown());
        QVERIFY(SceneInput::waitFor([&] { return tab->state() == ReadingsInterface::State::AtRest; }));
        QVERIFY(!carouselShown());
        QVERIFY(!tab->IS_DRAGGING);
        // A plain tap on the same row opens it.
        SceneInput::tapAt(stage(), rowCentre(1));
        QVERIFY(carouselShown());
        QCOMPARE(slider()->CURR_SLIDE, 1);
    }

    void flickClampsAtBothEnds()
    {
        openTab();
        QVERIFY(flickAt(rowCentre(3), -600, 4));
        QVERIFY(SceneInput::waitFor([&] { return tab->state() == ReadingsInterface::State::AtRest; }));
        QCOMPARE(tab->list()->y(), -tab->SLIDE_LENGTH);
        // The last row's bottom meets the area's bottom.
        DisplayObject *last = tab->rows().last();
        QVERIFY(qAbs(tab->list()->y() + last->y() + last->height() - GlobalVarContainer::INTERFACE_HEIGHT) < 0.5);
        QVERIFY(flickAt(QPointF(540, 900), 700, 4));
        QVERIFY(SceneInput::waitFor([&] { return tab->state() == ReadingsInterface::State::AtRest; }));
        QCOMPARE(tab->list()->y(), 0.0);
        QVERIFY(!carouselShown());
    }

    void tapOnACoastingListOpensItsRow()
    {
        openTab();
        QVERIFY(flickAt(rowCentre(2), -300, 3));
        QCOMPARE(tab->list()->y(), -300.0);
        // In the second frame of the coast, after the list's own step: at -300 - 90 - 81, still
        // coasting, the tap finds the row whose box holds the point then.
        const QPointF point(540, 700);
        const QList<DisplayObject *> rows = tab->rows();
        int under = -1;
        qreal y = 0;
        bool coasting = false;
        QVERIFY(inFrames({[] {}, [&] {
            coasting = tab->state() == ReadingsInterface::State::Coasting;
            y = tab->list()->y();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i)->boundsIn(nullptr).contains(point))
                    under = i;
            // Press and release go in at once: no turn of the event loop lets a frame in between.
            QTest::mouseClick(stage()->viewport(), Qt::LeftButton, {}, point.toPoint());
        }}));
        QVERIFY(coasting);
        QCOMPARE(y, -471.0);
        QVERIFY(under >= 0);
        QVERIFY(carouselShown());
        QCOMPARE(slider()->CURR_SLIDE, under);
        // The flick stopped where the tap found it.
        QVERIFY(SceneInput::waitFor([&] { return tab->state() == ReadingsInterface::State::AtRest; }));
        QCOMPARE(tab->list()->y(), y);
    }

    void carouselReopensAtTheTappedRowAtOnce()
    {
        openTab();
        SceneInput::tapAt(stage(), rowCentre(5));
        QVERIFY(carouselShown());
        QCOMPARE(slider()->strip()->x(), -5 * 1080.0);
        QVERIFY(SceneInput::tapText(stage(), "tap to close"));
        QVERIFY(!carouselShown());
        SceneInput::tapAt(stage(), rowCentre(2));
        QVERIFY(carouselShown());
        QCOMPARE(slider()->CURR_SLIDE, 2);
        QCOMPARE(slider()->strip()->x(), -2 * 1080.0);
        QVERIFY(!slider()->moving());
        // The carousel lies on the root above everything.
        QCOMPARE(slider()->parentObject(), scene.root);
        QCOMPARE(scene.root->childIndex(slider()), scene.root->numChildren() - 1);
        // The title of the shown slide is that of row 2.
        DisplayObject *title = slider()->slide(2)->findPart("Reading_Slide/title_txt");
        QVERIFY(ScenePath::isVisible(title, stage()));
        QCOMPARE(ScenePath::textOf(title), GlobalVarContainer::MENU_ARRAY.at(1).subMenu.at(2).ititle);
    }

    void swipes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("changesBeforeRelease");
        QTest::newRow("40 px left returns") << 3 << -40.0 << 3 << false;
        QTest::newRow("60 px left: next") << 3 << -60.0 << 4 << true;
        QTest::newRow("60 px right: previous") << 3 << 60.0 << 2 << true;
        QTest::newRow("right on the first") << 0 << 80.0 << 0 << false;
        QTest::newRow("left on the last") << 18 << -80.0 << 18 << false;
    }
    void swipes()
    {
        QFETCH(int, from);
        QFETCH(qreal, dx);
        QFETCH(int, to);
        QFETCH(bool, changesBeforeRelease);
        openTab();
        tab->list()->setY(-tab->SLIDE_LENGTH * (from > 9 ? 1 : 0));
        slider()->ShowSlide(from);
        scene.root->addChild(slider());
        const QPointF start(540, 1000);
        QWidget *vp = stage()->viewport();
        QTest::mouseMove(vp, start.toPoint());
        QTest::mousePress(vp, Qt::LeftButton, {}, start.toPoint());
        bool changedEarly = false;
        qreal extentMin = 0, extentMax = -18 * 1080.0;
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(SceneInput::waitFrames(stage(), 1));
            QTest::mouseMove(vp, (start + QPointF(dx * i / 10, 0)).toPoint(), -1);
            changedEarly = changedEarly || slider()->CURR_SLIDE != from;
            extentMin = qMin(extentMin, slider()->strip()->x());
            extentMax = qMax(extentMax, slider()->strip()->x());
        }
        QCOMPARE(changedEarly, changesBeforeRelease);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, (start + QPointF(dx, 0)).toPoint());
        QCOMPARE(slider()->CURR_SLIDE, to);
        // Never past either end of the strip.
        QVERIFY(extentMax <= 0 && extentMin >= -18 * 1080.0);
        QVERIFY(SceneInput::waitFor([&] { return !slider()->moving(); }));
        QCOMPARE(slider()->strip()->x(), -to * 1080.0);
    }

    void followsTheFingerBeyondTenPixels()
    {
        openTab();
        slider()->ShowSlide(4);
        scene.root->addChild(slider());
        QWidget *vp = stage()->viewport();
        QTest::mouseMove(vp, QPoint(500, 1000));
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(500, 1000));
        QTest::mouseMove(vp, QPoint(492, 1000));
        QCOMPARE(slider()->strip()->x(), -4 * 1080.0);
        QTest::mouseMove(vp, QPoint(470, 1000));
        QCOMPARE(slider()->strip()->x(), -4 * 1080.0 - 30);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(470, 1000));
        QVERIFY(slider()->moving());
        // A press during the return puts the strip at its slide at once.
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(470, 1000));
        QVERIFY(!slider()->moving());
        QCOMPARE(slider()->strip()->x(), -4 * 1080.0);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(470, 1000));
    }

    void getReportOpensTheSlidesReading()
    {
        openTab();
        SceneInput::tapAt(stage(), rowCentre(0));
        QVERIFY(SceneInput::tap(stage(), "ReadingsSlider/Reading_Slide/btn_go"));
        QCOMPARE(slider()->SELECTED, 1);
        QCOMPARE(host.opened, QList<int>{1});
        // The carousel stays on the root at the same slide.
        QVERIFY(carouselShown());
        QCOMPARE(slider()->CURR_SLIDE, 0);
        // Row 5 is id 14 wherever it stands.
        QVERIFY(SceneInput::tapText(stage(), "tap to close"));
        SceneInput::tapAt(stage(), rowCentre(5));
        QVERIFY(SceneInput::tap(stage(), "ReadingsSlider/Reading_Slide/btn_go"));
        QCOMPARE(host.opened, (QList<int>{1, 14}));
    }

    void luckyNumbersSlideShowsItsMessage()
    {
        openTab();
        SceneInput::tapAt(stage(), rowCentre(7));
        QCOMPARE(slider()->CURR_SLIDE, 7);
        QVERIFY(!ScenePath::find(stage(), "ReadingsSlider/Reading_Slide/btn_go"));
        QVERIFY(ScenePath::findTextContaining(stage(), ReadingsSlider::kTabletOnly));
        // Other slides keep their button and hide the message.
        DisplayObject *slide0 = slider()->slide(0);
        QVERIFY(slide0->findPart("Reading_Slide/btn_go")->isVisible());
        QVERIFY(!slide0->findPart("Reading_Slide/mssg_txt")->isVisible());
    }

    // At both sizes every slide's text ends above its button, and the message inside its panel;
    // the title's text is centred across the stage.
    void slidesFitTheirPanels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void slidesFitTheirPanels()
    {
        QFETCH(QSize, size);
        openTab(size.width(), size.height());
        const DisplayObject *title = slider()->findPart("TitleText/title_txt");
        QVERIFY(title);
        const QRectF titleBox = title->boundsIn(slider());
        QVERIFY(titleBox.width() > 0);
        QVERIFY2(qAbs(titleBox.center().x() - size.width() / 2.0) <= 1,
                 qPrintable(QStringLiteral("title spans x %1-%2").arg(titleBox.left()).arg(titleBox.right())));
        for (int i = 0; i < slider()->slideCount(); ++i) {
            DisplayObject *slide = slider()->slide(i);
            const QRectF panel = slide->boundsIn(slide->parentObject());
            DisplayObject *desc = slide->findPart("Reading_Slide/desc_txt");
            DisplayObject *go = slide->findPart("Reading_Slide/btn_go");
            DisplayObject *mssg = slide->findPart("Reading_Slide/mssg_txt");
            const QRectF d = desc->boundsIn(slide->parentObject());
            QVERIFY2(panel.contains(d), qPrintable(QString::number(i)));
            if (go->isVisible()) {
                const QRectF b = go->boundsIn(slide->parentObject());
                QVERIFY2(d.bottom() < b.top(), qPrintable(QString::number(i)));
                QVERIFY2(panel.contains(b), qPrintable(QString::number(i)));
            } else {
                QVERIFY(panel.contains(mssg->boundsIn(slide->parentObject())));
            }
        }
    }
};

QTEST_MAIN(TestReadings)
#include "tst_readings.moc"
