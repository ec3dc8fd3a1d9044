// The scroll bar and the month picker on a real stage: the ratio, the thumb dragged with real
// pointer events to the end of its range, the wheel only while ACTIVE, finger scrolling driven
// by an owner, and a track that is not taller than its thumb; the month buttons pressed.
#include "EasyMonthSelector.h"
#include "PScroller.h"
#include "ScreenTestStage.h"

#include <QWheelEvent>

class TestPScroller : public QObject
{
    Q_OBJECT

private:
    ScreenTestStage t;

    // A bar on a 500-unit stage, where the thumb keeps its design size (48 high).
    PScroller *bar(qreal track, int *reports = nullptr)
    {
        t.open(500, 700);
        auto *b = new PScroller(track, t.root);
        b->setPos(200, 100);
        if (reports)
            b->addEventListener(CV_Event::GET_SCROLL, t.root, [reports](Event &) { ++*reports; });
        return b;
    }

    void wheel(int notches)
    {
        const QPointF at(50, 50);
        QWheelEvent e(at, t.stage->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(t.stage->viewport(), &e);
    }

private slots:
    void cleanup() { t.close(); }

    void ratioAndThumbDragToTheEndOfItsRange()
    {
        int reports = 0;
        PScroller *b = bar(300, &reports);
        QVERIFY(qIsNaN(b->movAmt)); // no ratio before SetScroll
        QCOMPARE(b->thumb()->height(), 48.0);
        QCOMPARE(b->MaxDrag(), 300.0 - 48 + 6); // the construction's range keeps its +6
        QCOMPARE(b->track()->height(), 300.0);

        b->SetScroll(516);
        QCOMPARE(b->movAmt, 516.0 / 258);
        QCOMPARE(b->ScrollAmnt, 0.0);

        // A real drag of the thumb far below the track stops at the end of its range.
        QVERIFY(SceneInput::swipe(t.stage.get(), QStringLiteral("PageScroller/scroller"), 0, 600));
        QCOMPARE(b->thumb()->y(), b->MaxDrag());
        QCOMPARE(b->thumb()->x(), 0.0); // only vertical
        QVERIFY(SceneInput::waitFor([&] { return reports > 0 && b->ScrollAmnt == 516; }));
        // The release ends the per-frame reports.
        const int after = reports;
        QVERIFY(SceneInput::waitFrames(t.stage.get(), 3));
        QCOMPARE(reports, after);

        // SetScroll puts the thumb back at the top.
        b->SetScroll(100);
        QCOMPARE(b->thumb()->y(), 0.0);
        QCOMPARE(b->ScrollAmnt, 0.0);
    }

    void setScrollZeroStillDragsButNeverMoves()
    {
        int reports = 0;
        PScroller *b = bar(300, &reports);
        b->SetScroll(0);
        QCOMPARE(b->movAmt, 0.0);
        QVERIFY(SceneInput::swipe(t.stage.get(), QStringLiteral("PageScroller/scroller"), 0, 120));
        QVERIFY(b->thumb()->y() > 100);
        QVERIFY(SceneInput::waitFor([&] { return reports > 0; }));
        QCOMPARE(b->ScrollAmnt, 0.0);
    }

    void wheelOnlyWhileActive()
    {
        int reports = 0;
        PScroller *b = bar(300, &reports);
        b->SetScroll(258);
        QVERIFY(SceneInput::swipe(t.stage.get(), QStringLiteral("PageScroller/scroller"), 0, 100));
        const qreal top = b->thumb()->y();
        QVERIFY(top > 90);
        QVERIFY(SceneInput::waitFrames(t.stage.get(), 1)); // a frame the drag had due is past
        reports = 0;

        wheel(-1); // not active: nothing moves, nothing is raised
        QCOMPARE(b->thumb()->y(), top);
        QCOMPARE(reports, 0);

        b->ACTIVE = true;
        wheel(1); // one notch away from the user: 3 lines × 9 units up
        QCOMPARE(b->thumb()->y(), top - 27);
        QCOMPARE(reports, 1);
        QCOMPARE(b->ScrollAmnt, double(qRound64(b->thumb()->y())));
        wheel(-100); // held at the end of the range
        QCOMPARE(b->thumb()->y(), b->MaxDrag());
        wheel(100);
        QCOMPARE(b->thumb()->y(), 0.0);
    }

    void fingerDragReportsEveryFrameUntilStopped()
    {
        int reports = 0;
        PScroller *b = bar(300, &reports);
        b->SetScroll(516); // ratio 2
        b->StartTouchScroll();
        b->onTouchScroll(-50); // the finger moved up by 50: the thumb moves down
        QCOMPARE(b->thumb()->y(), 50.0);
        QVERIFY(SceneInput::waitFor([&] { return reports >= 3; })); // every frame, moved or not
        QCOMPARE(b->ScrollAmnt, 100.0);
        b->onTouchScroll(-5000); // beyond the content's end
        QCOMPARE(b->thumb()->y(), b->MaxDrag());
        b->onTouchScroll(40); // down from the press: earlier content
        QCOMPARE(b->thumb()->y(), 0.0);
        b->StopTouchScroll();
        QVERIFY(SceneInput::waitFrames(t.stage.get(), 1));
        const int stopped = reports;
        QVERIFY(SceneInput::waitFrames(t.stage.get(), 3));
        QCOMPARE(reports, stopped);
    }

    void trackNotTallerThanItsThumbNeverDivides_data()
    {
        QTest::addColumn<qreal>("track");
        QTest::addColumn<bool>("viaSetSize");
        QTest::newRow("constructed shorter than the thumb") << 30.0 << false;
        QTest::newRow("constructed so the range is exactly empty") << 42.0 << false;
        QTest::newRow("resized to the thumb's height") << 48.0 << true;
        QTest::newRow("resized below the thumb") << 20.0 << true;
    }
    void trackNotTallerThanItsThumbNeverDivides()
    {
        QFETCH(qreal, track);
        QFETCH(bool, viaSetSize);
        int reports = 0;
        PScroller *b = bar(viaSetSize ? 300 : track, &reports);
        if (viaSetSize)
            b->SetSize(track);
        QCOMPARE(b->MaxDrag(), 0.0);
        b->SetScroll(400);
        QVERIFY(qIsFinite(b->movAmt));
        QCOMPARE(b->movAmt, 0.0);
        b->ACTIVE = true;
        wheel(-2);
        QCOMPARE(reports, 1);
        QCOMPARE(b->ScrollAmnt, 0.0);
        QCOMPARE(b->thumb()->y(), 0.0);
    }

    void setSizeUsesTheShownThumbWithoutTheSlack()
    {
        PScroller *b = bar(300);
        b->SetSize(400);
        QCOMPARE(b->track()->height(), 400.0);
        QCOMPARE(b->MaxDrag(), 400.0 - 48);
    }

    void monthButtonsReportTheirIndexOnEveryPress()
    {
        t.open(600, 800);
        auto *picker = new EasyMonthSelector(t.root);
        picker->setPos(50, 100);
        QVERIFY(qIsNaN(picker->SELECTED));
        QList<double> seen;
        picker->addEventListener(CV_Event::ITEM_SELECTED, t.root, [&](Event &) { seen << picker->SELECTED; });
        for (int i = 0; i < EasyMonthSelector::kMonths; ++i)
            QVERIFY2(ScenePath::find(t.stage.get(), QStringLiteral("EasyMonth_Selector/btn_%1").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(SceneInput::tap(t.stage.get(), QStringLiteral("EasyMonth_Selector/btn_4")));
        QVERIFY(SceneInput::tapText(t.stage.get(), QStringLiteral("December")));
        QVERIFY(SceneInput::tapText(t.stage.get(), QStringLiteral("December")));
        QCOMPARE(seen, QList<double>({4, 11, 11}));
        // The close button is the owner's: the panel raises nothing for it.
        QVERIFY(SceneInput::tap(t.stage.get(), QStringLiteral("EasyMonth_Selector/btn_close")));
        QCOMPARE(seen.size(), 3);
        QVERIFY(ScenePath::overlappingButtons(t.stage.get(), picker).isEmpty());
    }
};

QTEST_MAIN(TestPScroller)
#include "tst_pscroller.moc"
