// Tweens and one-shot timers: values reach their end with the end action run once, a new tween
// of the same property replaces the running one without its end action, and neither tweens
// nor timers outlive the object they belong to. Cases act on the tweens' own state and end
// actions: a tween is "under way" once its value has moved, "over" once its object is gone,
// and "past its time" once a sentinel tween of the same length, begun after it, has ended.
#include "AnimationClock.h"
#include "OneShotTimer.h"
#include "Sprite.h"
#include "Tween.h"

#include <QtTest>

class TestTween : public QObject
{
    Q_OBJECT

private slots:
    void reachesTheValueAndRunsTheEndActionOnce()
    {
        Sprite s;
        s.setAlpha(0);
        int done = 0;
        QPointer<Tween> t = Tween::to(&s, "alpha", 1, 200)->onComplete([&] { ++done; });
        QVERIFY(Tween::isTweening(&s, "alpha"));
        QTRY_COMPARE(done, 1);
        QCOMPARE(s.alpha(), 1.0);
        QVERIFY(!Tween::isTweening(&s));
        // Once the tween itself is gone nothing is left that could run the action again.
        QTRY_VERIFY(t.isNull());
        QCOMPARE(done, 1);
    }

    void aTweenIsAsFarAlongAsItsClock()
    {
        // One tween already under way on the real clock when the test's clock takes over.
        Sprite earlier;
        Tween::to(&earlier, "x", 1000, 100000);
        QTRY_VERIFY(earlier.x() > 0);
        AnimationClock clock;
        Sprite s;
        bool done = false;
        Tween::to(&s, "x", 100, 200)->setEasing(QEasingCurve::Linear)->onComplete([&] { done = true; });
        QVERIFY(AnimationClock::waitUntilRunning(&s));
        QCOMPARE(s.x(), 0.0);
        clock.advance(50);
        QCOMPARE(s.x(), 25.0);
        clock.advance(100);
        QCOMPARE(s.x(), 75.0);
        QVERIFY(!done);
        clock.advance(50);
        QCOMPARE(s.x(), 100.0);
        QVERIFY(done);

        // A second run of the clock starts afresh.
        Tween::to(&s, "x", 0, 100)->setEasing(QEasingCurve::Linear);
        QVERIFY(AnimationClock::waitUntilRunning(&s));
        clock.advance(40);
        QCOMPARE(s.x(), 60.0);
    }

    void eachDisplayPropertyCanBeTweened_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<qreal>("value");
        QTest::newRow("x") << QByteArray("x") << 120.0;
        QTest::newRow("y") << QByteArray("y") << -40.0;
        QTest::newRow("scaleX") << QByteArray("scaleX") << 2.0;
        QTest::newRow("scaleY") << QByteArray("scaleY") << 0.5;
        QTest::newRow("scale") << QByteArray("scale") << 3.0;
        QTest::newRow("width") << QByteArray("width") << 25.0;
    }

    void eachDisplayPropertyCanBeTweened()
    {
        QFETCH(QByteArray, property);
        QFETCH(qreal, value);
        Sprite s;
        s.graphics().beginFill(0);
        s.graphics().drawRect(0, 0, 10, 10);
        bool done = false;
        Tween::to(&s, property, value, 100)->onComplete([&] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(s.property(property.constData()).toReal(), value);
    }

    void replacedTweenNeverRunsItsEndAction()
    {
        Sprite panel;
        QStringList log;
        QPointer<Tween> first = Tween::to(&panel, "y", 500, 300)->onComplete([&] { log << QStringLiteral("first"); });
        QTRY_VERIFY(panel.y() > 0); // under way
        Tween::to(&panel, "y", -100, 200)->onComplete([&] { log << QStringLiteral("second"); });
        // A tween of another property runs on beside them.
        Tween::to(&panel, "alpha", 0.5, 100)->onComplete([&] { log << QStringLiteral("alpha"); });
        QTRY_COMPARE(log.size(), 2);
        // The first tween is gone (killed, or ended on its own had it not been replaced).
        QTRY_VERIFY(first.isNull());
        QCOMPARE(log, QStringList({"alpha", "second"}));
        QCOMPARE(panel.y(), -100.0);
    }

    void uniformScaleReplacesTheSeparateScales()
    {
        Sprite s;
        bool first = false, second = false;
        QPointer<Tween> separate = Tween::to(&s, "scaleX", 4, 300)->onComplete([&] { first = true; });
        Tween::to(&s, "scale", 2, 100)->onComplete([&] { second = true; });
        QTRY_VERIFY(second);
        QTRY_VERIFY(separate.isNull());
        QVERIFY(!first);
        QCOMPARE(s.scaleX(), 2.0);
    }

    void killedTweenStopsWhereItIs()
    {
        Sprite s;
        bool done = false;
        Tween *t = Tween::to(&s, "x", 1000, 2000)->onComplete([&] { done = true; });
        // A second tween beside it counts the animation frames that pass after the kill.
        Sprite clock;
        int frames = 0;
        Tween::to(&clock, "frames", [&] { return clock.x(); }, [&](qreal v) { ++frames; clock.setX(v); }, 1000, 2000);
        QTRY_VERIFY(s.x() > 0);
        Tween::killTweensOf(&s);
        QVERIFY(!t->isRunning());
        const qreal stopped = s.x();
        const int killedAt = frames;
        QTRY_VERIFY(frames >= killedAt + 3);
        QCOMPARE(s.x(), stopped);
        QVERIFY(!done);
    }

    void delayedTweenStartsFromTheValueAtItsStart()
    {
        Sprite s;
        bool done = false;
        QList<qreal> seen;
        Tween::to(&s, "cover", [&] { return s.x(); }, [&](qreal v) { seen << v; s.setX(v); }, 100, 100)
            ->setDelay(100)
            ->onComplete([&] { done = true; });
        s.setX(50); // changed during the delay: the tween starts from here
        QTRY_VERIFY(done);
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.first() >= 50);
        QCOMPARE(s.x(), 100.0);
    }

    void tweenDiesWithItsObject()
    {
        QObject context;
        bool done = false;
        auto *s = new Sprite;
        QPointer<Tween> t = Tween::to(s, "alpha", 0, 300)->onComplete(&context, [&] { done = true; });
        Sprite other;
        bool sentinel = false;
        Tween::to(&other, "alpha", 0, 300)->onComplete([&] { sentinel = true; });
        QTRY_VERIFY(s->alpha() < 1); // under way
        delete s;
        QVERIFY(t.isNull());
        QTRY_VERIFY(sentinel);
        QVERIFY(!done);
    }

    void endActionWithAContextThatWentAwayDoesNotRun()
    {
        Sprite s;
        bool done = false;
        bool finished = false;
        auto *context = new QObject;
        Tween::to(&s, "x", 10, 100)->onComplete(context, [&] { done = true; });
        Tween::to(&s, "y", 10, 100)->onComplete([&] { finished = true; });
        delete context;
        QTRY_VERIFY(finished);
        QCOMPARE(s.x(), 10.0);
        QVERIFY(!done);
    }

    void oneShotTimerRunsOnceAndDiesWithItsOwner()
    {
        QObject owner;
        int runs = 0;
        QPointer<OneShotTimer> t = OneShotTimer::start(&owner, 20, [&] { ++runs; });
        QTRY_COMPARE(runs, 1);
        QTRY_VERIFY(t.isNull());

        bool ran = false;
        auto *screen = new QObject;
        OneShotTimer::start(screen, 30, [&] { ran = true; });
        delete screen;
        bool cancelledRan = false;
        QPointer<OneShotTimer> cancelled = OneShotTimer::start(&owner, 30, [&] { cancelledRan = true; });
        cancelled->cancel();
        bool sentinel = false;
        OneShotTimer::start(&owner, 80, [&] { sentinel = true; });
        QTRY_VERIFY(sentinel);
        QVERIFY(!ran);
        QVERIFY(!cancelledRan);
        QVERIFY(!OneShotTimer::start(nullptr, 10, [] {}));
    }
};

QTEST_MAIN(TestTween)
#include "tst_tween.moc"
