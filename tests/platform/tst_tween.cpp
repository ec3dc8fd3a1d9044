// Tweens and one-shot timers: values reach their end with the end action run once, a new tween
// of the same property replaces the running one without its end action, and neither tweens
// nor timers outlive the object they belong to.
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
        Tween::to(&s, "alpha", 1, 200)->onComplete([&] { ++done; });
        QVERIFY(Tween::isTweening(&s, "alpha"));
        QTRY_COMPARE(done, 1);
        QCOMPARE(s.alpha(), 1.0);
        QVERIFY(!Tween::isTweening(&s));
        QTest::qWait(50);
        QCOMPARE(done, 1);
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
        Tween::to(&panel, "y", 500, 300)->onComplete([&] { log << QStringLiteral("first"); });
        QTest::qWait(30);
        Tween::to(&panel, "y", -100, 200)->onComplete([&] { log << QStringLiteral("second"); });
        // A tween of another property runs on beside them.
        Tween::to(&panel, "alpha", 0.5, 100)->onComplete([&] { log << QStringLiteral("alpha"); });
        QTRY_COMPARE(log.size(), 2);
        QTest::qWait(150); // past the first tween's own end
        QCOMPARE(log, QStringList({"alpha", "second"}));
        QCOMPARE(panel.y(), -100.0);
    }

    void uniformScaleReplacesTheSeparateScales()
    {
        Sprite s;
        bool first = false, second = false;
        Tween::to(&s, "scaleX", 4, 300)->onComplete([&] { first = true; });
        Tween::to(&s, "scale", 2, 100)->onComplete([&] { second = true; });
        QTRY_VERIFY(second);
        QTest::qWait(250);
        QVERIFY(!first);
        QCOMPARE(s.scaleX(), 2.0);
    }

    void killedTweenStopsWhereItIs()
    {
        Sprite s;
        bool done = false;
        Tween *t = Tween::to(&s, "x", 1000, 2000)->onComplete([&] { done = true; });
        QTRY_VERIFY(s.x() > 0);
        Tween::killTweensOf(&s);
        QVERIFY(!t->isRunning());
        const qreal stopped = s.x();
        QTest::qWait(60);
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
        QTest::qWait(30);
        delete s;
        QVERIFY(t.isNull());
        QTest::qWait(350);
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
