// Main runs the start-up chain on its loading cover: the first resize starts it against the
// real service, the cover shows each step's text and ends on "Checking Database"; the launch
// event and the page view "/daily" reach the service's analytics collector once per run.
#include "GlobalVarContainer.h"
#include "AnalyticsClient.h"
#include "MainRun.h"
#include "PhpUtility.h"
#include "Settings.h"
#include "TextField.h"
#include "UsageTracking.h"

#include <QTemporaryDir>
#include <QtTest>

class TestMainStartup : public QObject
{
    Q_OBJECT

private slots:
    void coverFollowsTheChainToTheDatabaseCheck()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        QTemporaryDir storage; // step 4 looks for the saved-login database here
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
        MainRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        Main &main = run.showMain();
        QTRY_VERIFY(main.initialised());
        QVERIFY(main.startupChain());
        TextField *title = main.cover()->textPart(QStringLiteral("title_txt"));
        QVERIFY(title);
        QTRY_COMPARE_WITH_TIMEOUT(main.startupChain()->step(), StartupChain::CheckingDatabase, 20000);
        QCOMPARE(title->text(), StartupChain::CHECKING_DATABASE);
        QCOMPARE(GlobalVarContainer::PAGES_ARRAY.size(), 3);
        QCOMPARE(GlobalVarContainer::MENU_ARRAY.at(1).subMenu.size(), 19);
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 4);

        // A later resize does not start a second chain.
        StartupChain *chain = main.startupChain();
        run.stage->resize(700, 1000);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, 700.0);
        QCOMPARE(main.startupChain(), chain);
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 4);
    }

    void launchAndDailyReachTheCollectorOncePerRun()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        QTemporaryDir storage;
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
        MainRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        qputenv("CORVANE_ANALYTICS_COLLECTOR", run.service.address(QStringLiteral("/collect")).toString().toUtf8());
        Settings::reload();
        UsageTracking::Reset(); // an earlier Main of this process has already set tracking up

        Main &main = run.showMain();
        QTRY_VERIFY(main.initialised());
        const QList<AnalyticsClient *> clients = main.findChildren<AnalyticsClient *>();
        QCOMPARE(clients.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(clients.first()->pendingCount(), 0, 10000);

        // A second resize re-lays the screen and sends nothing more.
        run.stage->resize(700, 1000);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, 700.0);
        QCOMPARE(main.findChildren<AnalyticsClient *>(), clients);
        QTRY_COMPARE_WITH_TIMEOUT(clients.first()->pendingCount(), 0, 10000);

        const ServiceAnswer recent = run.service.get(QStringLiteral("/collect/recent"));
        QCOMPARE(recent.status, 200);
        int launches = 0;
        int dailies = 0;
        for (const auto &hit : recent.textItems()) {
            if (hit.value("t") == QLatin1String("event") && hit.value("ec") == QLatin1String("App Actions")
                && hit.value("ea") == QLatin1String("Launch")) {
                ++launches;
                QCOMPARE(hit.value("el"), QStringLiteral("App Launched"));
                QCOMPARE(hit.value("ev"), QStringLiteral("9"));
            }
            if (hit.value("t") == QLatin1String("pageview") && hit.value("dp") == QLatin1String("/daily"))
                ++dailies;
        }
        QCOMPARE(launches, 1);
        QCOMPARE(dailies, 1);
        qunsetenv("CORVANE_ANALYTICS_COLLECTOR");
        qunsetenv("CORVANE_STORAGE_DIR");
        Settings::reload();
    }
};

QTEST_MAIN(TestMainStartup)
#include "tst_mainstartup.moc"
