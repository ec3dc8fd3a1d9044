// The connectivity monitor against a local HTTP endpoint that the test starts and stops:
// false before the first answer, one CONNECTION_CHANGED per change and none while the state
// holds, HEAD requests only.
#include "LocalHttpServer.h"

#include "CV_Event.h"
#include "InternetMonitor.h"
#include "ReservedPort.h"

#include <QtTest>

namespace {

class ChangeListener : public QObject
{
public:
    QList<bool> states;
    ChangeListener()
    {
        InternetMonitor::addEventListener(CV_Event::CONNECTION_CHANGED, this,
                                          [this](Event &) { states << InternetMonitor::NET_AVAILABLE; });
    }
    ~ChangeListener() override { InternetMonitor::removeEventListener(CV_Event::CONNECTION_CHANGED, this); }
};

} // namespace

class TestInternetMonitor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InternetMonitor::stop(); }

    void reportsOnlyChanges()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        server.serve("/probe", {200, "text/html", "<html></html>"});
        const quint16 port = server.port();
        const QString address = server.url(QStringLiteral("/probe"));

        ChangeListener changes;
        QVERIFY(!InternetMonitor::NET_AVAILABLE);
        InternetMonitor::init(address, 20, 2000);
        QVERIFY(!InternetMonitor::NET_AVAILABLE); // nothing is known before the first answer
        QVERIFY(changes.states.isEmpty());
        QTRY_COMPARE(changes.states, QList<bool>{true});
        QVERIFY(InternetMonitor::NET_AVAILABLE);

        // While the state holds, probes go on and nothing is reported.
        const int probes = InternetMonitor::probesDone();
        QTRY_VERIFY(InternetMonitor::probesDone() >= probes + 3);
        QCOMPARE(changes.states, QList<bool>{true});
        QVERIFY(!server.methods.isEmpty());
        for (const QByteArray &m : std::as_const(server.methods))
            QCOMPARE(m, QByteArray("HEAD"));

        server.close();
        QTRY_COMPARE(changes.states, QList<bool>({true, false}));
        QVERIFY(!InternetMonitor::NET_AVAILABLE);
        const int downProbes = InternetMonitor::probesDone();
        QTRY_VERIFY(InternetMonitor::probesDone() >= downProbes + 3);
        QCOMPARE(changes.states.size(), 2);

        LocalHttpServer again;
        QVERIFY(again.listen(port));
        QTRY_COMPARE(changes.states, QList<bool>({true, false, true}));
    }

    void anErrorStatusStillMeansReachable()
    {
        LocalHttpServer server;
        QVERIFY(server.listen()); // answers 404 for every path
        ChangeListener changes;
        InternetMonitor::init(server.url(QStringLiteral("/missing")), 20, 2000);
        QTRY_COMPARE(changes.states, QList<bool>{true});
    }

    void anUnreachableAddressAtStartIsReportedOnce()
    {
        ReservedPort down; // nothing answers there, and nothing started beside can take it
        QVERIFY(down.port() > 0);
        ChangeListener changes;
        InternetMonitor::init(QStringLiteral("http://127.0.0.1:%1/").arg(down.port()), 20, 2000);
        QTRY_VERIFY(InternetMonitor::probesDone() >= 3);
        // The first verdict is a report of its own, even though it matches the initial state;
        // the later ones, unchanged, raise nothing.
        QCOMPARE(changes.states, QList<bool>{false});
        QVERIFY(!InternetMonitor::NET_AVAILABLE);
    }

    void aSilentServerTimesOutAsUnreachable()
    {
        LocalHttpServer good;
        QVERIFY(good.listen());
        ChangeListener changes;
        // Answers are waited for as long as a loaded machine may need ...
        InternetMonitor::init(good.url(QStringLiteral("/")), 20, 10000);
        QTRY_COMPARE(changes.states, QList<bool>{true});
        // ... while a server that accepts and never answers runs each probe out of its time.
        good.silent = true;
        InternetMonitor::init(good.url(QStringLiteral("/")), 20, 200);
        QTRY_COMPARE(changes.states, QList<bool>({true, false}));
        QVERIFY(!InternetMonitor::NET_AVAILABLE);
    }

    void aBadAddressDoesNotStart()
    {
        InternetMonitor::init(QStringLiteral("not an address"), 20);
        QVERIFY(!InternetMonitor::running());
        InternetMonitor::init(QStringLiteral("ftp://127.0.0.1/"), 20);
        QVERIFY(!InternetMonitor::running());
    }
};

QTEST_GUILESS_MAIN(TestInternetMonitor)
#include "tst_internetmonitor.moc"
