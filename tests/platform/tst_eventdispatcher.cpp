// Dispatch rules shared by every event source: order, duplicates, removal inside a handler,
// owners that die, bubbling, and the class-level source of a service.
#include "ClassEventSource.h"
#include "EventDispatcher.h"

#include <QtTest>
#include <memory>

namespace {

// A source whose container is set by hand, so that bubbling can be tested without a display tree.
// With parent left null the event has nowhere further to go.
class Source : public EventDispatcher
{
public:
    Source *parent = nullptr;

protected:
    EventDispatcher *bubbleParent() const override { return parent; }
};

// Receivers write to one shared log, which makes the order of calls between them visible. The log
// pointer must be set before an event arrives, as the handlers use it unchecked.
class Receiver : public QObject
{
public:
    QStringList *log = nullptr;
    QString name;
    Source *removeFrom = nullptr;

    void onEvent(Event &e) { log->append(name + QLatin1Char(':') + e.type()); }
    void onEventRemovingSelf(Event &e)
    {
        // A registration is matched by type, receiver and method together. It is removed while its
        // own call is still running, and the receiver itself stays alive, so the line after can
        // still use its members.
        removeFrom->removeEventListener(e.type(), this, &Receiver::onEventRemovingSelf);
        log->append(name + QStringLiteral(":self"));
    }
};

// The class passes itself as the template argument, so its base is a separate instantiation and
// events are sent from static functions without any object.
class TestService : public ClassEventSource<TestService>
{
public:
    static void Complete() { dispatchEvent(Event(QStringLiteral("Done"))); }
};

} // namespace

class TestEventDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void listenersRunInRegistrationOrderAndDuplicatesAreIgnored()
    {
        QStringList log;
        Source s;
        Receiver a, b;
        a.log = b.log = &log;
        a.name = QStringLiteral("a");
        b.name = QStringLiteral("b");
        s.addEventListener(QStringLiteral("x"), &a, &Receiver::onEvent);
        s.addEventListener(QStringLiteral("x"), &b, &Receiver::onEvent);
        // Repeats the first registration exactly. It must neither add a second call nor move a
        // behind b.
        s.addEventListener(QStringLiteral("x"), &a, &Receiver::onEvent);
        s.dispatchEvent(Event(QStringLiteral("x")));
        QCOMPARE(log, QStringList({QStringLiteral("a:x"), QStringLiteral("b:x")}));
    }

    void listenerRemovedInItsHandlerIsNotCalledAgain()
    {
        QStringList log;
        Source s;
        Receiver a;
        a.log = &log;
        a.name = QStringLiteral("a");
        a.removeFrom = &s;
        s.addEventListener(QStringLiteral("x"), &a, &Receiver::onEventRemovingSelf);
        s.dispatchEvent(Event(QStringLiteral("x")));
        s.dispatchEvent(Event(QStringLiteral("x")));
        QCOMPARE(log, QStringList({QStringLiteral("a:self")}));
        QVERIFY(!s.hasEventListener(QStringLiteral("x")));
    }

    void destroyedOwnerIsNeverCalled()
    {
        QStringList log;
        Source s;
        auto a = std::make_unique<Receiver>();
        a->log = &log;
        a->name = QStringLiteral("a");
        s.addEventListener(QStringLiteral("x"), a.get(), &Receiver::onEvent);
        QVERIFY(s.hasEventListener(QStringLiteral("x")));
        a.reset();
        // The registration has to be gone as soon as the owner dies, before any dispatch takes
        // place.
        QVERIFY(!s.hasEventListener(QStringLiteral("x")));
        s.dispatchEvent(Event(QStringLiteral("x")));
        QVERIFY(log.isEmpty());
    }

    void onlyBubblingEventsReachTheContainer()
    {
        QStringList log;
        Source top, child;
        child.parent = &top;
        Receiver r;
        r.log = &log;
        r.name = QStringLiteral("top");
        top.addEventListener(QStringLiteral("b"), &r, &Receiver::onEvent);
        top.addEventListener(QStringLiteral("n"), &r, &Receiver::onEvent);
        // The second argument says whether the event bubbles. The child has no listeners itself,
        // so whatever is logged came through its parent.
        child.dispatchEvent(Event(QStringLiteral("b"), true));
        child.dispatchEvent(Event(QStringLiteral("n"), false));
        QCOMPARE(log, QStringList({QStringLiteral("top:b")}));
    }

    void classLevelSourceForwardsToOneDispatcher()
    {
        int calls = 0;
        QObject owner;
        TestService::addEventListener(QStringLiteral("Done"), &owner, [&](Event &) { ++calls; });
        QVERIFY(TestService::hasEventListener(QStringLiteral("Done")));
        TestService::Complete();
        // The type and owner are enough to remove a lambda, which has no name to pass. The source
        // belongs to the class and outlives this test, so the listener must not stay behind with
        // its reference to a local counter.
        TestService::removeEventListener(QStringLiteral("Done"), &owner);
        TestService::Complete();
        QCOMPARE(calls, 1);
    }

    void dispatchToListenersRegisteredBeforeAMark()
    {
        QStringList log;
        Source s;
        Receiver a, b, c;
        a.log = b.log = c.log = &log;
        a.name = QStringLiteral("a");
        b.name = QStringLiteral("b");
        c.name = QStringLiteral("c");
        const QString x = QStringLiteral("x");
        s.addEventListener(x, &a, &Receiver::onEvent);
        s.addEventListener(x, &b, &Receiver::onEvent);
        // At this point a and b are registered and c is not. The mark stands for this moment and
        // stays valid while listeners come and go.
        const quint64 mark = s.registrationMark();
        s.addEventListener(x, &c, &Receiver::onEvent);
        // b registered again after the mark counts as a later registration.
        s.removeEventListener(x, &b, &Receiver::onEvent);
        s.addEventListener(x, &b, &Receiver::onEvent);
        s.addEventListener(x, &a, &Receiver::onEvent); // a duplicate keeps its first place
        Event e(x);
        s.dispatchEventRegisteredBefore(e, mark);
        QCOMPARE(log, QStringList({QStringLiteral("a:x")}));
        log.clear();
        s.dispatchEvent(Event(x));
        // A full dispatch ignores the mark and shows the order: a kept its place, c came next, and
        // b went to the end when it was registered again.
        QCOMPARE(log, QStringList({QStringLiteral("a:x"), QStringLiteral("c:x"), QStringLiteral("b:x")}));
    }
};

// Event dispatch needs no windows, so a main without a GUI is enough.
QTEST_GUILESS_MAIN(TestEventDispatcher)
#include "tst_eventdispatcher.moc"
