// Main runs the start-up chain on its loading cover: the first resize starts it against the
// real service, the cover shows each step's text and ends on "Checking Database".
#include "GlobalVarContainer.h"
#include "MainRun.h"
#include "PhpUtility.h"
#include "TextField.h"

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
        QTRY_COMPARE(main.startupChain()->step(), StartupChain::CheckingDatabase);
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
};

QTEST_MAIN(TestMainStartup)
#include "tst_mainstartup.moc"
