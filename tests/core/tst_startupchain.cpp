// Steps 1 to 3 of the start-up against the real service: the order in which the start-up
// data fills, one listener at a time, the hand-over to step 4, and an unreachable service.
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReservedPort.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "StartupChain.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QtTest>

namespace {

// What the cover showed, and what of the start-up data was there at that moment.
struct CoverLog
{
    QStringList titles;
    QStringList details;
    QStringList filled; // one entry per title: "P M C H A" letters for the filled lists
    QList<int> listeners; // listeners for PXML_LOADED + XML_LOADED at each title
    QList<int> pendingAtDetail; // requests of the client not yet completed, at each detail

    static QString state()
    {
        QString s;
        s += GlobalVarContainer::PAGES_ARRAY.isEmpty() ? "-" : "P";
        s += GlobalVarContainer::MENU_ARRAY.isEmpty() ? "-" : "M";
        s += GlobalVarContainer::NUMBER_COLORS.isEmpty() ? "-" : "C";
        s += GlobalVarContainer::CHAPTERS.isEmpty() ? "-" : "H";
        s += GlobalVarContainer::ALL_CHAPTERS.isEmpty() ? "-" : "A";
        return s;
    }

    StartupChain::Cover cover()
    {
        return {[this](const QString &t) {
                    titles << t;
                    filled << state();
                    // Counted once the step has started its request or load.
                    QTimer::singleShot(0, [this] {
                        listeners << int(PhpUtility::hasEventListener(PhpUtilityEvent::PXML_LOADED))
                                + int(XMLUtil::hasEventListener(XMLUtilityEvent::XML_LOADED));
                    });
                },
                [this](const QString &d) {
                    details << d;
                    pendingAtDetail << PhpUtility::pendingRequests();
                }};
    }
};

} // namespace

class TestStartupChain : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        GlobalVarContainer::Reset();
        DebugLog::clear();
        PhpUtility::setPolicy(ServiceChannel::Policy());
    }

    void fillsTheStartUpDataInOrder()
    {
        ServiceProcess service;
        QVERIFY(service.start(0, QStringLiteral(CORVANE_TEST_CONTENT)));
        service.useForClient();

        CoverLog log;
        StartupChain chain(log.cover());
        int checks = 0;
        QString stateAtCheck;
        chain.setDatabaseCheckStep([&] {
            ++checks;
            stateAtCheck = CoverLog::state();
        });
        chain.start();
        chain.start(); // a second start does nothing
        QCOMPARE(log.titles, QStringList({StartupChain::LOADING_KNOWLEDGE}));
        QTRY_COMPARE(chain.step(), StartupChain::CheckingDatabase);
        QTRY_COMPARE(log.listeners.size(), 4);

        QCOMPARE(log.titles, QStringList({StartupChain::LOADING_KNOWLEDGE, StartupChain::LOADING_WISDOM,
                                          StartupChain::LOADING_INSIGHTS, StartupChain::CHECKING_DATABASE}));
        // Pages, then the menu with its colours, then the chapters.
        QCOMPARE(log.filled, QStringList({"-----", "P----", "PMC--", "PMCHA"}));
        QCOMPARE(checks, 1);
        QCOMPARE(stateAtCheck, QStringLiteral("PMCHA"));
        // One listener while a step waits, none once the chain is through.
        QCOMPARE(log.listeners, QList<int>({1, 1, 1, 0}));

        QCOMPARE(GlobalVarContainer::PAGES_ARRAY.size(), 3);
        QCOMPARE(GlobalVarContainer::MENU_ARRAY.at(1).subMenu.size(), 19);
        QVERIFY(GlobalVarContainer::NUMBER_COLORS.size() >= 34);
        QCOMPARE(GlobalVarContainer::CHAPTERS.size(), 2);
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 4);
        QCOMPARE(GlobalVarContainer::CHAPTERS.at(0)->subs.size(), 1);
        QCOMPARE(GlobalVarContainer::CHAPTERS.at(0)->Desc, QStringLiteral("Your road.<br/>Walk it."));
        QCOMPARE(GlobalVarContainer::PAGES_ARRAY.at(0).desc, QStringLiteral("First line\rSecond line"));
        QVERIFY(log.details.isEmpty() || log.details.last().isEmpty());
    }

    void shippedContentFillsTheStartUpData()
    {
        ServiceProcess service;
        QVERIFY(service.start(0, QString()));
        service.useForClient();
        CoverLog log;
        StartupChain chain(log.cover());
        chain.start();
        QTRY_COMPARE(chain.step(), StartupChain::CheckingDatabase);
        QCOMPARE(log.filled, QStringList({"-----", "P----", "PMC--", "PMCHA"}));
        // The about page, privacy policy and resources read pages by position.
        QVERIFY(GlobalVarContainer::PAGES_ARRAY.size() >= 9);
        for (const PageRecord &p : GlobalVarContainer::PAGES_ARRAY)
            QVERIFY(!p.title.isEmpty() && !p.desc.isEmpty());
        QVERIFY(!GlobalVarContainer::CHAPTERS.isEmpty());
        QVERIFY(GlobalVarContainer::ALL_CHAPTERS.size() > GlobalVarContainer::CHAPTERS.size());
        for (const ChapterIntroPtr &c : GlobalVarContainer::ALL_CHAPTERS)
            QVERIFY2(!c->Desc.contains(QLatin1Char('\r')), qPrintable(c->Title));
    }

    void keepsItsStepWhileTheServiceCannotBeReached()
    {
        PhpUtility::setPolicy({{20, 20}, 2000});
        ReservedPort down;
        QVERIFY(down.port() > 0);
        qputenv("CORVANE_SERVICE_BASE_ADDRESS", QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()).toUtf8());
        Settings::reload();
        PhpUtility::ReadSettings();

        CoverLog log;
        StartupChain chain(log.cover());
        chain.setUnreachableRetryDelay(300);
        bool checked = false;
        chain.setDatabaseCheckStep([&] { checked = true; });
        chain.start();
        // The cover keeps its text and says that it tries again from the first failed attempt,
        // while the client still has the request out, not only once it gave up.
        QTRY_VERIFY_WITH_TIMEOUT(!log.details.isEmpty(), 10000);
        QCOMPARE(log.details.first(), StartupChain::SERVICE_UNREACHABLE);
        QCOMPARE(log.pendingAtDetail.first(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(log.pendingAtDetail.contains(0), 10000); // the client gave up
        QCOMPARE(log.titles, QStringList({StartupChain::LOADING_KNOWLEDGE}));
        QCOMPARE(chain.step(), StartupChain::LoadingPages);
        QVERIFY(GlobalVarContainer::PAGES_ARRAY.isEmpty());
        // It asks again by itself.
        QTRY_VERIFY_WITH_TIMEOUT(DebugLog::recent().count("PhpUtility (general): posting pages_admin.php ui=getpages") >= 2, 10000);

        down.release();
        ServiceProcess late;
        QVERIFY(late.start(down.port(), QStringLiteral(CORVANE_TEST_CONTENT)));
        QTRY_VERIFY_WITH_TIMEOUT(checked, 15000);
        QCOMPARE(chain.step(), StartupChain::CheckingDatabase);
        QCOMPARE(log.titles.last(), StartupChain::CHECKING_DATABASE);
        QCOMPARE(log.details.last(), QString()); // the line is cleared once the service answers
        QCOMPARE(GlobalVarContainer::PAGES_ARRAY.size(), 3);
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestStartupChain)
#include "tst_startupchain.moc"
