// The entry flow through the real Main against the real service and a real saved-login file:
// the licence agreement on the first run, the welcome screen's login, registration and reset,
// the automatic login of a saved login, and logout. Every step taps parts by name.
#include "AppQuit.h"
#include "CV_Event.h"
#include "EntryRun.h"
#include "EULA.h"
#include "User.h"
#include "WelcomeScreen.h"

#include <QFile>

namespace {

// Runs the whole application from start to person view and checks what the user sees, which logins
// are saved and which account is current. Each test owns one EntryRun and starts its service
// first; accounts and people that must already exist are posted to that service directly, before
// anyone signs in. run.start() launches the application, and a further start() on the same
// EntryRun acts as a restart that finds the database and saved logins of the earlier one. Since
// screens and replies arrive later, a test waits for a part or text before it checks what must be
// absent.
const QString kPassword = QStringLiteral("secret77");

} // namespace

// The tests share no members. What can reach from one to the next is process-wide: the handler and
// request counter of AppQuit, the CORVANE_APP_DIR variable and the fields of GlobalVarContainer.
class TestEntryFlow : public QObject
{
    Q_OBJECT

private:
    // A first run up to the welcome screen: the agreement, "I ACCEPT", the installed database.
    void acceptAgreement(EntryRun &run)
    {
        // This helper starts the application itself, so the service must be running by now. A
        // check that fails in a helper returns from the helper only; the calling test goes on with
        // the failure recorded.
        run.start();
        QVERIFY(run.waitText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(QFile::exists(DataManager::databaseFile()));
    }

    // Serves login and registration alike, as the button's part name is passed in. It returns
    // right after the tap, without waiting for the reply; the caller waits for the screen or
    // message it expects.
    void signIn(EntryRun &run, const QString &email, const QString &password, const char *button)
    {
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/email_txt"), email));
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/pass_txt"), password));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/") + QLatin1String(button)));
    }

    // Creates the account at the service without touching the application, so nothing is saved on
    // this side. The account has no people until addPerson() is called.
    void registerAccount(EntryRun &run, const QString &email)
    {
        const ServiceAnswer a = run.service.post(QStringLiteral("app_admin.php"),
            {{"ui", "add_account"}, {"email", email}, {"password", kPassword}, {"affiliate", "0"}});
        QCOMPARE(a.body.trimmed(), QByteArray("success"));
    }

    // Adds a person to an account that registerAccount() has created, with the same password.
    // Birth and current names are equal and the last name is fixed, so the first name "Ann" later
    // shows as "ANN MOSS".
    void addPerson(EntryRun &run, const QString &email, const QString &userName, const QString &first,
                   const QString &dob)
    {
        const ServiceAnswer a = run.service.post(QStringLiteral("app_admin.php"),
            {{"ui", "add_user"}, {"email", email}, {"password", kPassword}, {"user_name", userName},
             {"first_name", first}, {"middle_name", ""}, {"last_name", "Moss"},
             {"cfirst_name", first}, {"cmiddle_name", ""}, {"clast_name", "Moss"},
             {"dob", dob}, {"gender", "1"}, {"aid", "0"}, {"vendor", "9"}});
        QCOMPARE(a.body.trimmed(), QByteArray("success"));
    }

private slots:
    void firstRunShowsTheAgreementAndAcceptInstallsTheDatabase()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        run.start();
        DisplayObject *accept = run.waitPart(QStringLiteral("Eula_Popup/btn_accept"));
        QVERIFY(accept);
        QVERIFY(run.waitText(EULA::TITLE));
        QCOMPARE(run.main->eula()->textPart(QStringLiteral("title_txt"))->text(), EULA::TITLE);
        QVERIFY(run.textAt(QStringLiteral("Eula_Popup/desc_txt")).contains(QStringLiteral("Corvane End User License Agreement")));
        // Checked before the tap on purpose: together with the same check after it, this shows
        // that accepting installs the file and that showing the agreement does not.
        QVERIFY(!QFile::exists(DataManager::databaseFile()));
        // The popup lies inside the stage, in the band below its top 150 units.
        const QRectF popup = run.main->eula()->boundsIn(nullptr);
        // Half a unit of tolerance absorbs rounding when the popup is scaled and placed.
        QVERIFY(popup.top() >= 150 - 0.5);
        QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), run.main->eula()).isEmpty());

        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(!run.main->eula());
        QVERIFY(QFile::exists(DataManager::databaseFile()));
        QCOMPARE(run.textAt(QStringLiteral("Welcome_Screen/btn_login")), QStringLiteral("Login"));
        QCOMPARE(run.textAt(QStringLiteral("Welcome_Screen/btn_reigster")), QStringLiteral("Register"));

        // The next start goes straight to the welcome screen.
        run.start();
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        // Means something only because the welcome screen was waited for first; right after
        // start() the popup could be absent simply because nothing is shown yet.
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("Eula_Popup")));
    }

    void decliningQuitsAndLeavesNoDatabase()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        // The counter belongs to the process, so requests of an earlier test would otherwise add
        // to the 1 expected below.
        AppQuit::resetRequests();
        // An empty handler takes the place of the real quit, which lets the test process live on
        // and count the request.
        AppQuit::setHandler([] {});
        run.start();
        QVERIFY(run.waitText(QStringLiteral("I DECLINE")));
        QVERIFY(run.tapText(QStringLiteral("I DECLINE")));
        QTRY_COMPARE(AppQuit::requests(), 1);
        // A second tap does nothing more: both buttons are disarmed. A tap is handled within
        // the call that makes it, so what it would do (quit, accept) has been done by then.
        QObject listening;
        int accepted = 0;
        // Added after the first tap, so it counts only what the two taps below cause. Both taps
        // must succeed as taps, which shows that the buttons are still there and merely do
        // nothing.
        run.main->eula()->addEventListener(CV_Event::EULA_ACCEPTED, &listening, [&](Event &) { ++accepted; });
        QVERIFY(run.tapText(QStringLiteral("I DECLINE")));
        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QCOMPARE(AppQuit::requests(), 1);
        QCOMPARE(accepted, 0);
        QVERIFY(!QFile::exists(DataManager::databaseFile()));
        AppQuit::setHandler({});
        // The agreement comes back on the next start.
        run.start();
        QVERIFY(run.waitPart(QStringLiteral("Eula_Popup/btn_accept")));
    }

    void anUnreadableAgreementOffersOnlyToDecline()
    {
        // An application folder whose agreement file is damaged.
        QTemporaryDir app;
        const QDir from(qEnvironmentVariable("CORVANE_APP_DIR"));
        // Copies the plain files beside the program but not the executables; the application under
        // test runs inside this process and only reads its data from the folder.
        for (const QString &file : from.entryList(QDir::Files))
            if (!QFileInfo(from.filePath(file)).isExecutable())
                QVERIFY(QFile::copy(from.filePath(file), app.filePath(file)));
        // Only the files directly inside these four folders are copied, not deeper levels. mkpath
        // comes first because QFile::copy does not create folders.
        for (const QString &dir : {"layout", "sounds", "xml", "CV_db"}) {
            QDir(app.path()).mkpath(dir);
            for (const QString &file : QDir(from.filePath(dir)).entryList(QDir::Files))
                QVERIFY(QFile::copy(from.filePath(dir) + "/" + file, app.filePath(dir) + "/" + file));
        }
        QFile eula(app.filePath(QStringLiteral("xml/EULA.xml")));
        // Truncate drops the whole copied agreement, leaving just the short text below, whose two
        // elements are never closed. The original file is not touched, as this is the copy.
        QVERIFY(eula.open(QIODevice::WriteOnly | QIODevice::Truncate));
        eula.write("<data><eula>unfinished");
        // Closing flushes the text to disk before the application reads it.
        eula.close();
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        // The application reads that folder; the real one comes back however the test ends.
        struct AppFolder
        {
            // Takes the current value when the object is created, so the object has to exist
            // before the variable is changed below. Its destructor also runs when a failed check
            // returns early.
            QByteArray real = qgetenv("CORVANE_APP_DIR");
            ~AppFolder() { qputenv("CORVANE_APP_DIR", real); }
        } restore;
        qputenv("CORVANE_APP_DIR", app.path().toUtf8());
        AppQuit::resetRequests();
        AppQuit::setHandler([] {});
        run.start();
        // Waiting for this text first makes sure the popup is up, so that the missing accept
        // button below is a real absence.
        QVERIFY(run.waitText(EULA::NOT_LOADED));
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("Eula_Popup/btn_accept")));
        QVERIFY(run.tapText(QStringLiteral("I DECLINE")));
        QTRY_COMPARE(AppQuit::requests(), 1);
        AppQuit::setHandler({});
        QVERIFY(!QFile::exists(DataManager::databaseFile()));
        // Stops the application while its folder is still in force. Locals are destroyed in
        // reverse order, so without this call the variable would be put back before run is torn
        // down.
        run.stop();
    }

    void refusalsShowTheirMessageAndReArmTheButtons_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString known = QStringLiteral("known@example.com");
        // This row and the next expect the same text, so the message does not tell a wrong
        // password from an unknown address.
        QTest::newRow("wrong password") << known << QStringLiteral("wrongpass") << "btn_login"
                                        << WelcomeScreen::LOGIN_REFUSED.text;
        QTest::newRow("unknown e-mail") << QStringLiteral("nobody@example.com") << kPassword << "btn_login"
                                        << WelcomeScreen::LOGIN_REFUSED.text;
        // The password is the right one here; registering is refused because the address is
        // already taken.
        QTest::newRow("duplicate registration") << known << kPassword << "btn_reigster"
                                                << WelcomeScreen::DUPLICATE.text;
    }
    void refusalsShowTheirMessageAndReArmTheButtons()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, button);
        QFETCH(QString, message);
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        registerAccount(run, QStringLiteral("known@example.com"));
        acceptAgreement(run);
        signIn(run, email, password, button.toLatin1().constData());
        QVERIFY(run.waitText(message));
        // Nothing was saved, the account fields stay empty, and the buttons work again.
        QCOMPARE(run.savedLogins().size(), 0);
        // The account fields are filled by a successful login, so after a refusal they must not
        // carry the address that was typed.
        QVERIFY(GlobalVarContainer::ACCOUNT_EMAIL.isEmpty());
        QVERIFY(run.main->welcomeScreen());
        QCOMPARE(run.main->welcomeScreen()->findPart(QStringLiteral("btn_login"))->alpha(), 1.0);
        // A one-character password draws a different message from the one on show, so seeing it
        // proves that the button handled a new tap.
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/pass_txt"), QStringLiteral("x")));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(run.waitText(WelcomeScreen::BAD_PASSWORD.text));
    }

    // The closes column picks the branch at the end of the test: a sent reset closes the popup by
    // itself, an unknown address leaves it open for another try.
    void passwordResetSucceedsOrNamesAnUnknownAddress_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("success") << QStringLiteral("known@example.com") << WelcomeScreen::RESET_SENT.text << true;
        QTest::newRow("invalid") << QStringLiteral("stranger@example.com") << WelcomeScreen::RESET_UNKNOWN.text << false;
    }
    void passwordResetSucceedsOrNamesAnUnknownAddress()
    {
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        registerAccount(run, QStringLiteral("known@example.com"));
        acceptAgreement(run);
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_forgot")));
        QVERIFY(run.waitPart(QStringLiteral("RetrievePassword_Popup/btn_submit")));
        // The dimming cover takes taps aimed at the screen while the popup is open.
        // (A tap is handled within the call, the empty e-mail checked at once.)
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_reigster")));
        // Had the tap reached Register, the empty e-mail field would have put a text with "valid
        // email" here.
        QVERIFY(!run.textAt(QStringLiteral("Welcome_Screen/desc_txt")).contains(QStringLiteral("valid email")));
        QVERIFY(run.typeInto(QStringLiteral("RetrievePassword_Popup/email_txt"), email));
        QVERIFY(run.tapText(QStringLiteral("SUBMIT")));
        QVERIFY(run.waitText(message));
        WelcomeScreen *screen = run.main->welcomeScreen();
        // In both cases the popup is still up when its message appears; a success closes it only
        // later.
        QVERIFY(screen->popup()->isOnStage());
        if (!closes) {
            // Armed again: CANCEL closes the popup and empties its field.
            QVERIFY(run.tapText(QStringLiteral("CANCEL")));
            QVERIFY(SceneInput::waitGone(run.stage.get(), QStringLiteral("RetrievePassword_Popup")));
            QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_forgot")));
            QVERIFY(run.waitPart(QStringLiteral("RetrievePassword_Popup/btn_submit")));
            QCOMPARE(run.textAt(QStringLiteral("RetrievePassword_Popup/email_txt")), QString());
        } else {
            // The service recorded the reset in its outbox (no mail leaves the machine); the
            // popup closes by itself 10 s + 1 s after the reply.
            QVERIFY(SceneInput::waitGone(run.stage.get(), QStringLiteral("RetrievePassword_Popup"), 13000));
        }
    }

    void loginWithTheBoxTickedThenRestartLogsStraightInToTheFirstPerson()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("ann@example.com");
        registerAccount(run, email);
        // Ann is added first although Bert is the elder (1975 against 1980), so the restart below,
        // which opens on Ann, can't be going by age.
        addPerson(run, email, QStringLiteral("annie"), QStringLiteral("Ann"), QStringLiteral("1980-3-7"));
        addPerson(run, email, QStringLiteral("bert"), QStringLiteral("Bert"), QStringLiteral("1975-11-21"));
        acceptAgreement(run);
        signIn(run, email, kPassword, "btn_login");
        // The list after a login: 50 units below the top, centred, and no Cancel (nobody of
        // this account is current yet).
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
        // The rows are waited for separately, as the screen can be up before its people have
        // arrived.
        QVERIFY(run.waitText(QStringLiteral("bert")));
        QCOMPARE(run.main->userSelectScreen()->y(), 50.0);
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("SelectUser_Screen/btn_cancel")));
        QCOMPARE(run.main->cover()->textPart(QStringLiteral("title_txt"))->text(), QStringLiteral("LOADING CONTENT"));
        // Each pair is an e-mail and its mark for automatic login, 1 or 0. The row may be written
        // after the list appears, hence the retry for up to 10 seconds; the restart below depends
        // on it.
        QTRY_COMPARE_WITH_TIMEOUT(run.savedLogins(), (QList<QPair<QString, int>>{{email, 1}}), 10000);
        QCOMPARE(GlobalVarContainer::ACCOUNT_EMAIL, email);
        QVERIFY(GlobalVarContainer::ACCOUNT_ID > 0);

        // Restart: the saved login opens the account on its first person, without the list.
        run.start();
        // The name is shown in capitals and the date with a two-digit day: "1980-3-7" becomes
        // "MARCH 07, 1980".
        QVERIFY(run.waitText(QStringLiteral("ANN MOSS")));
        QVERIFY(run.waitText(QStringLiteral("MARCH 07, 1980")));
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("Welcome_Screen")));
        // The earlier login went through the list, so its absence here shows that the saved login
        // picked the person itself.
        QVERIFY(!run.main->userSelectScreen());
        QVERIFY(GlobalVarContainer::USER);
        // simplified() collapses runs of blanks, so a gap left by the empty middle name does not
        // matter.
        QCOMPARE(GlobalVarContainer::USER->FULL_NAME_STRING.simplified(), QStringLiteral("Ann Moss"));

        // Logout clears every mark; the next start shows the welcome screen.
        QVERIFY(run.chooseMenuRow(QStringLiteral("Log Out")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        // Logging out keeps the row and only turns its mark from 1 to 0.
        QCOMPARE(run.savedLogins(), (QList<QPair<QString, int>>{{email, 0}}));
        // Signing in again in the same run: the person of the earlier login is not current,
        // so the list offers no Cancel.
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/savebox")));
        // The box was switched off by the tap above, so this login must leave the saved row as it
        // is, still with mark 0.
        signIn(run, email, kPassword, "btn_login");
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
        QVERIFY(SceneInput::waitFor([&] { return ScenePath::findText(run.stage.get(), QStringLiteral("annie")); }));
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("SelectUser_Screen/btn_cancel")));
        QCOMPARE(run.savedLogins(), (QList<QPair<QString, int>>{{email, 0}}));
        // A row with mark 0 does not log in, so this start ends on the welcome screen with no
        // current person.
        run.start();
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(!GlobalVarContainer::USER);
    }

    void anAccountWithoutPeopleGoesThroughTheWizardAndTheListToThePerson()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("zoe@example.com");
        acceptAgreement(run);
        signIn(run, email, kPassword, "btn_reigster");
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_next")));
        // Compared at once, without a retry: a registration has saved its row by the time the
        // wizard is up.
        QCOMPARE(run.savedLogins(), (QList<QPair<QString, int>>{{email, 1}}));

        // The wizard's four pages, then submit.
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/setup_fields/username_txt"), QStringLiteral("zoe")));
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_next")));
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/birth_fields/firstname_txt"), QStringLiteral("Zoe")));
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/birth_fields/lastname_txt"), QStringLiteral("Lane")));
        // Day and year are typed but the month is left as it stands, which gives "JANUARY 09,
        // 1988" further down.
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/birth_fields/day_txt"), QStringLiteral("9")));
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/birth_fields/year_txt"), QStringLiteral("1988")));
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_next")));
        // The first name alone gets past this page; the person still appears as "ZOE LANE"
        // afterwards.
        QVERIFY(run.typeInto(QStringLiteral("AddUser_Screen/current_fields/firstname_int_txt"), QStringLiteral("Zoe")));
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_next")));
        // Nothing is typed on the fourth page, so submit has to work with what the page offers by
        // default.
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_submit")));

        // The list without Cancel, centred on the stage, with the new person.
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
        // The user name is what the list shows, so "zoe" is sought here and the full name only
        // after the tap.
        QVERIFY(SceneInput::waitFor([&] { return ScenePath::findText(run.stage.get(), QStringLiteral("zoe")); }));
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("AddUser_Screen")));
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("SelectUser_Screen/btn_cancel")));
        QVERIFY(run.tapText(QStringLiteral("zoe")));
        QVERIFY(run.waitText(QStringLiteral("ZOE LANE")));
        QVERIFY(run.waitText(QStringLiteral("JANUARY 09, 1988")));
        QVERIFY(SceneInput::waitGone(run.stage.get(), QStringLiteral("SelectUser_Screen")));
        // Retried because the cover can outlast the list by a moment; the menu is used next and
        // has to be uncovered.
        QTRY_VERIFY(!run.main->cover()->isVisible());

        // "Switch/Add User": the list with Cancel at the top-left corner; Cancel goes back to
        // the same person.
        QVERIFY(run.chooseMenuRow(QStringLiteral("Switch/Add User")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen/btn_cancel")));
        // With a person already current the list sits at the corner, unlike the list right after a
        // login, which stands at y = 50.
        QCOMPARE(run.main->userSelectScreen()->pos(), QPointF(0, 0));
        QVERIFY(run.tap(QStringLiteral("SelectUser_Screen/btn_cancel")));
        QVERIFY(SceneInput::waitGone(run.stage.get(), QStringLiteral("SelectUser_Screen")));
        QTRY_VERIFY(!run.main->cover()->isVisible());
        QVERIFY(run.waitText(QStringLiteral("ZOE LANE")));

        // "Add User" from the list, then the wizard's return: a new list with Cancel.
        QVERIFY(run.chooseMenuRow(QStringLiteral("Switch/Add User")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen/btn_cancel")));
        QVERIFY(run.tapText(QStringLiteral("Add User")));
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_return")));
        // The list is taken off the stage when the wizard opens, so the one found after the return
        // is newly shown.
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("SelectUser_Screen")));
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_return")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen/btn_cancel")));
    }

    // The wizard's return depends on who is current: with a person open it leads to the list, but
    // here the account has nobody to list and it leads back to the welcome screen.
    void theWizardOfAnAccountWithoutPeopleReturnsToTheWelcomeScreen()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        registerAccount(run, QStringLiteral("empty@example.com"));
        acceptAgreement(run);
        signIn(run, QStringLiteral("empty@example.com"), kPassword, "btn_login");
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_return")));
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_return")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        // Goes beyond the stage check: Main must also have let go of the wizard, not just covered
        // it.
        QVERIFY(!run.main->addUserScreen());
    }

    void anAutomaticLoginToAnAccountWithoutPeopleOpensTheWizard()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("nobody-yet@example.com");
        registerAccount(run, email);
        acceptAgreement(run);
        signIn(run, email, kPassword, "btn_login"); // "Remember me" is ticked
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_return")));
        // The restart below logs in from this marked row, so the row has to be stored before the
        // application is started again.
        QTRY_COMPARE(run.savedLogins(), (QList<QPair<QString, int>>{{email, 1}}));

        run.start();
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_next")));
        // The wizard is reached straight from the saved login, with no stop at the welcome screen.
        QVERIFY(!ScenePath::find(run.stage.get(), QStringLiteral("Welcome_Screen")));
        // Its return leads to the welcome screen.
        QVERIFY(run.tap(QStringLiteral("AddUser_Screen/btn_return")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
    }

    void loginWithTheBoxUntickedSavesNothing()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("cy@example.com");
        registerAccount(run, email);
        acceptAgreement(run);
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/savebox")));
        QVERIFY(!run.main->welcomeScreen()->SAVE_LOGIN);
        // Frame 2 is the picture of the unticked box, so the display is checked along with the
        // SAVE_LOGIN flag.
        QCOMPARE(run.main->welcomeScreen()->findPart(QStringLiteral("savebox"))->currentFrame(), 2);
        signIn(run, email, kPassword, "btn_login");
        // The welcome screen disappearing marks the login as done; only then do the account and
        // the saved rows say anything about its result.
        QTRY_VERIFY_WITH_TIMEOUT(!run.main->welcomeScreen(), 15000);
        QCOMPARE(GlobalVarContainer::ACCOUNT_EMAIL, email);
        QCOMPARE(run.savedLogins().size(), 0);
    }

    void registrationWithTheBoxUntickedSavesTheLoginUnmarked()
    {
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("eve@example.com");
        acceptAgreement(run);
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/savebox")));
        signIn(run, email, kPassword, "btn_reigster");
        QVERIFY(run.waitPart(QStringLiteral("AddUser_Screen/btn_next")));
        // Here a registration differs from a login: with the box unticked a login stores no row,
        // while a registration stores one with mark 0.
        QCOMPARE(run.savedLogins(), (QList<QPair<QString, int>>{{email, 0}}));
        QCOMPARE(GlobalVarContainer::ACCOUNT_ID, 0.0); // a registration does not change it
        // The unmarked row must not log in by itself, so the restart shows the welcome screen.
        run.start();
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
    }

    void automaticLoginRefusedOrUnknownEndsOnTheWelcomeScreen_data()
    {
        QTest::addColumn<bool>("accountExists");
        QTest::addColumn<int>("rowsAfter");
        // The password was changed elsewhere: the row stays, unmarked.
        QTest::newRow("incorrect") << true << 1;
        // The account is gone: its saved login is deleted.
        QTest::newRow("none") << false << 0;
    }
    void automaticLoginRefusedOrUnknownEndsOnTheWelcomeScreen()
    {
        QFETCH(bool, accountExists);
        QFETCH(int, rowsAfter);
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const QString email = QStringLiteral("dee@example.com");
        // In the "none" case nothing is posted, so the service has no account for the address in
        // the saved login.
        if (accountExists) {
            registerAccount(run, email);
            addPerson(run, email, QStringLiteral("dee"), QStringLiteral("Dee"), QStringLiteral("1990-1-2"));
        }
        acceptAgreement(run);
        // A saved login marked for automatic login whose password the service refuses.
        run.main->dataManager()->onSaveNewAccountToDB(email, QStringLiteral("oldpass1"), QString(), true);
        // The row must be on disk before the restart, or there would be no automatic login to
        // refuse.
        QTRY_COMPARE(run.savedLogins().size(), 1);

        run.start();
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        // A refused login must not be taken for an account without people, which would open the
        // wizard.
        QVERIFY(!run.main->addUserScreen());
        QVERIFY(!GlobalVarContainer::USER);
        // In the "none" case this waits for the row to go from 1 to 0. In the "incorrect" case the
        // count is 1 from the start, so the mark checked below is what shows the refusal.
        QTRY_COMPARE(run.savedLogins().size(), rowsAfter);
        // With no rows left the loop does nothing, so it bears on the "incorrect" case alone: its
        // row was saved with mark 1 and must now have 0.
        for (const auto &row : run.savedLogins())
            QCOMPARE(row.second, 0);
    }
};

QTEST_MAIN(TestEntryFlow)
#include "tst_entryflow.moc"
