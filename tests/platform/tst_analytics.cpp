// The usage-analytics client and the start-up tracking against the real service's collector.
#include "AnalyticsClient.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "UsageTracking.h"

#include <QTcpServer>
#include <QtTest>

// Sends analytics hits through the client and reads back what the collector recorded. One service
// runs for the whole class and its record grows from test to test, so tests that send note the
// count first and look only at what came after. init() puts settings, globals, tracking state and
// log back before each test, which lets every test expect its own launch hits and exact log
// counts.
class TestAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void launchEventAndDailyReachCollectorOncePerRun();
    void androidBuildWithoutExtensionKeepsAffiliateId();
    void pageViewsAndOddTextsArriveIntact();
    void emptyCollectorSendsNothingAndLogs();
    void refusedCollectorSendsNothing_data();
    void refusedCollectorSendsNothing();
    void allowedCollectors_data();
    void allowedCollectors();
    void unreachableCollectorIsLoggedAndQueueGoesOn();

private:
    // Callers index from the earlier count, so they rely on the oldest hit coming first.
    QList<QMap<QString, QString>> hits() { return m_service.get(QStringLiteral("/collect/recent")).textItems(); }
    QString collector() const { return m_service.address(QStringLiteral("/collect")).toString(); }

    ServiceProcess m_service;
};

// Runs once before the first init(), which already needs the service's port for the collector
// address. If the start fails here, Qt Test runs none of the test functions.
void TestAnalytics::initTestCase()
{
    QVERIFY2(m_service.start(), m_service.output().constData());
    qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
}

void TestAnalytics::init()
{
    // Both variables are set before the reload so that it picks them up. This also undoes the
    // empty collector that one test leaves behind.
    qputenv("CORVANE_ANALYTICS_COLLECTOR", collector().toUtf8());
    qputenv("CORVANE_ANALYTICS_PROPERTY_ID", "CV-TEST-7");
    Settings::reload();
    GlobalVarContainer::Reset();
    // Tracking sends its launch hits once per run; without this reset only the first test would
    // see them.
    UsageTracking::Reset();
    DebugLog::clear();
}

void TestAnalytics::launchEventAndDailyReachCollectorOncePerRun()
{
    const int before = hits().size();
    QObject main;
    AnalyticsClient *client = UsageTracking::SetupTracking(&main, false);
    QVERIFY(client);
    QCOMPARE(client->parent(), &main);
    // A second start-up in the same run sends nothing more.
    QCOMPARE(UsageTracking::SetupTracking(&main, false), client);
    // Hits leave asynchronously. This runs the event loop until the queue is empty, so the record
    // is complete when it is read.
    QTRY_COMPARE_WITH_TIMEOUT(client->pendingCount(), 0, 10000);

    const auto all = hits();
    QCOMPARE(all.size(), before + 2);
    const auto launch = all.at(before);
    QCOMPARE(launch.value("v"), QStringLiteral("1"));
    QCOMPARE(launch.value("tid"), QStringLiteral("CV-TEST-7"));
    QCOMPARE(launch.value("cid"), AnalyticsClient::clientId());
    QCOMPARE(launch.value("t"), QStringLiteral("event"));
    QCOMPARE(launch.value("ec"), QStringLiteral("App Actions"));
    QCOMPARE(launch.value("ea"), QStringLiteral("Launch"));
    QCOMPARE(launch.value("el"), QStringLiteral("App Launched"));
    // The event value carries the affiliate id: 9 after the reset in init(), and 31 in the Android
    // test, which sets it to 31.
    QCOMPARE(launch.value("ev"), QStringLiteral("9"));
    const auto daily = all.at(before + 1);
    QCOMPARE(daily.value("t"), QStringLiteral("pageview"));
    QCOMPARE(daily.value("dp"), QStringLiteral("/daily"));
    QCOMPARE(daily.value("tid"), QStringLiteral("CV-TEST-7"));
    QCOMPARE(daily.value("cid"), launch.value("cid"));

    // A root built anew in the same run still gets a client, and the launch is not sent again.
    QPointer<AnalyticsClient> first = client;
    {
        QObject gone;
        UsageTracking::SetupTracking(&gone, false);
    }
    // The client stayed with its first parent. Had the inner root taken it over, it would have
    // been deleted with that root and this pointer would be null.
    QVERIFY(first);
    // With the old client gone, the next set-up has to build one, now owned by the new root.
    delete first.data();
    QObject second;
    AnalyticsClient *again = UsageTracking::SetupTracking(&second, false);
    QVERIFY(again);
    QCOMPARE(again->parent(), &second);
    UsageTracking::TrackPage(again, QStringLiteral("Readings Interface"));
    QTRY_COMPARE_WITH_TIMEOUT(again->pendingCount(), 0, 10000);
    const auto later = hits();
    // Two start-up hits and one page view make three; a repeated launch would show up here as
    // more.
    QCOMPARE(later.size(), before + 3);
    QCOMPARE(later.last().value("dp"), QStringLiteral("/Readings Interface"));
}

void TestAnalytics::androidBuildWithoutExtensionKeepsAffiliateId()
{
    const int before = hits().size();
    // Set before the set-up, because the launch event takes its value from it.
    GlobalVarContainer::AFFILIATE_ID = 31;
    QObject main;
    AnalyticsClient *client = UsageTracking::SetupTracking(&main, true);
    QTRY_COMPARE_WITH_TIMEOUT(client->pendingCount(), 0, 10000);
    QCOMPARE(GlobalVarContainer::AFFILIATE_ID, 31.0);
    // The missing extension is logged once, and the two start-up hits still go out.
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("native analytics extension is not available")).size(), 1);
    const auto all = hits();
    QCOMPARE(all.size(), before + 2);
    QCOMPARE(all.at(before).value("ev"), QStringLiteral("31"));

    // Where a referrer does arrive, the rule sets the id for what follows.
    UsageTracking::ApplyInstallReferrer(QStringLiteral("utm_source=23"));
    QCOMPARE(GlobalVarContainer::AFFILIATE_ID, 23.0);
}

void TestAnalytics::pageViewsAndOddTextsArriveIntact()
{
    const int before = hits().size();
    QObject main;
    AnalyticsClient *client = UsageTracking::SetupTracking(&main, false);
    UsageTracking::TrackPage(client, QStringLiteral("Readings Interface"));
    // The characters &, =, % and + have a meaning of their own in form-encoded data, and the last
    // word is not ASCII. Any slip in escaping would cut or change the text.
    UsageTracking::TrackPage(client, QStringLiteral("Q&A = 100% + more/ünïcode"));
    client->event(QStringLiteral("Cat & Co"), QStringLiteral("a=b"), QStringLiteral("x+y z"), 2.5);
    QTRY_COMPARE_WITH_TIMEOUT(client->pendingCount(), 0, 10000);
    const auto all = hits();
    // Two start-up hits and three sent here make five, so the test's own hits sit at offsets 2, 3
    // and 4.
    QCOMPARE(all.size(), before + 5);
    QCOMPARE(all.at(before + 2).value("dp"), QStringLiteral("/Readings Interface"));
    QCOMPARE(all.at(before + 3).value("dp"), QStringLiteral("/Q&A = 100% + more/ünïcode"));
    QCOMPARE(all.at(before + 4).value("ec"), QStringLiteral("Cat & Co"));
    QCOMPARE(all.at(before + 4).value("ea"), QStringLiteral("a=b"));
    QCOMPARE(all.at(before + 4).value("el"), QStringLiteral("x+y z"));
    QCOMPARE(all.at(before + 4).value("ev"), QStringLiteral("2.5"));
}

void TestAnalytics::emptyCollectorSendsNothingAndLogs()
{
    qputenv("CORVANE_ANALYTICS_COLLECTOR", "");
    // The client is given its collector from the settings, so the changed variable counts only
    // after a reload.
    Settings::reload();
    const int before = hits().size();
    QObject main;
    AnalyticsClient *client = UsageTracking::SetupTracking(&main, false);
    QVERIFY(client->collector().isEmpty());
    // No waiting is needed: without a collector nothing is ever queued.
    QCOMPARE(client->pendingCount(), 0);
    const QStringList logged = DebugLog::recent().filter(QStringLiteral("Analytics hit (not sent)"));
    QCOMPARE(logged.size(), 2);
    QVERIFY(logged.at(0).contains(QStringLiteral("ea=Launch")));
    QVERIFY(logged.at(0).contains(QStringLiteral("ev=9")));
    QVERIFY(logged.at(1).contains(QStringLiteral("dp=/daily")));
    // hits() asks the service directly and does not depend on the collector setting, so the count
    // can still be read.
    QCOMPARE(hits().size(), before);
}

void TestAnalytics::refusedCollectorSendsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http to another host") << QStringLiteral("http://collector.example/collect");
    // %1 becomes the running service's port, so a hit sent by mistake would reach the real
    // collector and raise the count.
    QTest::newRow("host name, not an address") << QStringLiteral("http://localhost:%1/collect");
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1:%1/collect");
    QTest::newRow("not an address") << QStringLiteral("::not a url::");
}

void TestAnalytics::refusedCollectorSendsNothing()
{
    QFETCH(QString, address);
    const int before = hits().size();
    // Built directly, without the settings. A refused address leaves the collector empty, and the
    // hit is then logged as not sent, just as with an empty setting.
    AnalyticsClient client(QStringLiteral("CV-TEST-7"), address.arg(m_service.port()));
    client.pageView(QStringLiteral("/daily"));
    QVERIFY(client.collector().isEmpty());
    QCOMPARE(client.pendingCount(), 0);
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("refused")).size(), 1);
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("Analytics hit (not sent)")).size(), 1);
    QCOMPARE(hits().size(), before);
}

void TestAnalytics::allowedCollectors_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://collector.example/collect" << true;
    QTest::newRow("http loopback") << "http://127.0.0.1:8787/collect" << true;
    QTest::newRow("http other loopback") << "http://127.4.5.6/collect" << true;
    QTest::newRow("http ipv6 loopback") << "http://[::1]:8787/collect" << true;
    // A private network address is still another machine, so plain http is not allowed there.
    QTest::newRow("http private address") << "http://192.168.1.10/collect" << false;
    QTest::newRow("http public host") << "http://collector.example/collect" << false;
    QTest::newRow("file") << "file:///tmp/collect" << false;
    QTest::newRow("no host") << "https:///collect" << false;
}

void TestAnalytics::allowedCollectors()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    // Only the rule itself is checked; no client is built and nothing is sent.
    QCOMPARE(AnalyticsClient::isAllowedCollector(QUrl(address)), allowed);
}

void TestAnalytics::unreachableCollectorIsLoggedAndQueueGoesOn()
{
    // A loopback port nobody listens on: each hit fails on its own and the next one still goes.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // Read while the server still listens, since serverPort() returns 0 after close().
    const quint16 port = closed.serverPort();
    closed.close();
    AnalyticsClient client(QStringLiteral("CV-TEST-7"), QStringLiteral("http://127.0.0.1:%1/collect").arg(port));
    // Attached before the first hit so that no signal is missed.
    QSignalSpy finished(&client, &AnalyticsClient::hitFinished);
    client.pageView(QStringLiteral("/one"));
    client.pageView(QStringLiteral("/two"));
    // The event loop has not run since the two calls, so both hits still count as pending.
    QCOMPARE(client.pendingCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
    // The signal's first argument tells whether the hit succeeded.
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    QCOMPARE(DebugLog::recent().filter(QStringLiteral("failed")).size(), 2);
}

// The client needs an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
