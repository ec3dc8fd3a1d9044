// Main runs the start-up chain on its loading cover: the first resize starts it against the
// real service, the cover shows each step's text and ends on "Checking Database".
#include "GlobalVarContainer.h"
#include "Main.h"
#include "PhpUtility.h"
#include "ServiceProcess.h"
#include "Stage.h"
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
        GlobalVarContainer::Reset();
        ServiceProcess service;
        QVERIFY(service.start(0, QStringLiteral(CORVANE_TEST_CONTENT)));
        service.useForClient();

        Stage stage;
        stage.resize(600, 900);
        Main main(&stage);
        stage.show();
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
        stage.resize(700, 1000);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, 700.0);
        QCOMPARE(main.startupChain(), chain);
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 4);
    }
};

QTEST_MAIN(TestMainStartup)
#include "tst_mainstartup.moc"
