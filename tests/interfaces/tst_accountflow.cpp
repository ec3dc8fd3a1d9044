// Account settings inside the running application: opened from the header's "Account" row over
// the current person's main interface (real Main, header and home tab, real service). When the
// current person has left the account there, closing account settings leads to the person list
// without Cancel, and with nobody left to the wizard, instead of the home tab of a person the
// service no longer answers for; otherwise it returns to the home tab.
#include "AccountInterface.h"
#include "ShellScene.h"
#include "UserSelectScreen.h"

class TestAccountFlow : public QObject
{
    Q_OBJECT

private:
    static AccountInterface *openSettings(ShellScene &s)
    {
        if (!s.chooseRow(QStringLiteral("Account")))
            return nullptr;
        return qobject_cast<AccountInterface *>(SceneInput::waitForPart(s.stage.get(), QStringLiteral("Account_Screen"), 8000));
    }

    // Deletes the person of row `row` through the confirmation and waits for the rebuilt rows.
    static bool deleteRow(ShellScene &s, AccountInterface *screen, int row)
    {
        if (!screen || row >= screen->btnArray.size())
            return false;
        DisplayObject *button = screen->btnArray.at(row)->part(QStringLiteral("btnDelete"));
        SceneInput::tapAt(s.stage.get(), button->boundsIn(nullptr).center());
        if (!SceneInput::tapText(s.stage.get(), QStringLiteral("Delete")))
            return false;
        return SceneInput::waitFor([screen] { return screen && !screen->confirmPopup; }, 15000);
    }

private slots:
    void closingAfterTheCurrentPersonLeft()
    {
        ShellScene s;
        QVERIFY(s.start(1080, 1920));
        QVERIFY(s.signUp(ShellFixture::twoPeople()));
        QVERIFY(s.makeCurrent(0));
        Stage *stage = s.stage.get();

        // Nobody left the account: back to the home tab.
        AccountInterface *screen = openSettings(s);
        QVERIFY(screen);
        QVERIFY(SceneInput::tap(stage, "Account_Screen/btn_close"));
        QVERIFY(SceneInput::waitGone(stage, "Account_Screen"));
        QVERIFY(SceneInput::waitForPart(stage, "DailyInterface"));

        // The current person deleted: the person list, without Cancel.
        screen = openSettings(s);
        QVERIFY(screen);
        QVERIFY(deleteRow(s, screen, 0));
        QCOMPARE(screen->btnArray.size(), 1);
        QCOMPARE(GlobalVarContainer::USER->USER_NAME, QString("annie")); // current until another is chosen
        QVERIFY(SceneInput::tap(stage, "Account_Screen/btn_close"));
        QVERIFY(SceneInput::waitForPart(stage, "SelectUser_Screen"));
        QVERIFY(SceneInput::waitGone(stage, "Account_Screen"));
        QVERIFY(!s.mainInterface());
        QVERIFY(SceneInput::waitFor([&] { return ScenePath::findText(stage, "bo"); }));
        QVERIFY(!ScenePath::findText(stage, "annie"));
        QVERIFY(!ScenePath::find(stage, "SelectUser_Screen/btn_cancel"));
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + "/gallery/account";
        QDir().mkpath(dir);
        QVERIFY(SceneInput::waitStill(stage, "SelectUser_Screen")); // its fade-in ended
        QVERIFY(stage->viewport()->grab().save(dir + "/flow_list_after_delete_1080x1920.png"));

        // The last person deleted: the wizard.
        QVERIFY(s.makeCurrent(1));
        screen = openSettings(s);
        QVERIFY(screen);
        QVERIFY(deleteRow(s, screen, 0));
        QVERIFY(screen->btnArray.isEmpty());
        QVERIFY(SceneInput::tap(stage, "Account_Screen/btn_close"));
        QVERIFY(SceneInput::waitForPart(stage, "AddUser_Screen"));
        QVERIFY(!s.mainInterface());
    }
};

QTEST_MAIN(TestAccountFlow)
#include "tst_accountflow.moc"
