// Account settings in a real scene against the real corvane-service: the rows of the account's
// people, the person editor reached from a row (names and login moves), deletes through the
// confirmation, the account's login change and the readings reset, scrolling, and pictures of
// every state at a phone and a desktop size. Taps go to parts by name or to a row's own
// buttons; texts are read back from the scene.
#include "AccountInterface.h"
#include "AccountScene.h"
#include "DataManager.h"
#include "EditUserScreen.h"
#include "MemoryKeyStore.h"
#include "PScroller.h"
#include "ReadingsReset.h"
#include "StartupDecisions.h"
#include "StoreTestSupport.h"
#include "Tween.h"
#include "User.h"
#include "UserSelectScreen.h"
#include "VirtualTimerSource.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// The password the tests use to read an account back from the service, so it must stay equal to
// the one accountWith() signs its accounts up with.
const QString kPass = QStringLiteral("sesame-1");

// Hands out the shared record itself, not a copy, so a test that keeps the pointer sees what the
// editor writes into it later. An unknown name gives null, and most callers dereference at once,
// so ask for people who were just signed up.
PersonRecordPtr personNamed(const QString &userName)
{
    for (const PersonRecordPtr &r : GlobalVarContainer::USERS_ARRAY)
        if (r && r->value("user_name").toString() == userName)
            return r;
    return nullptr;
}

// Reads the names from the row texts and not from USERS_ARRAY, so a comparison checks what the
// screen shows. Null rows are skipped; a position in the result is therefore a row number only
// while btnArray holds no null.
QStringList rowNames(AccountInterface *screen)
{
    QStringList names;
    for (const auto &row : screen->btnArray)
        if (row)
            names << row->textPart("uname_txt")->text();
    return names;
}
} // namespace

// Drives one AccountInterface per scene, with the service shared by all the tests and accounts
// made anew in each. Two clocks are at work: message delays run on the virtual timers and pass
// through advance(), while replies and fades need the real event loop and are waited for. A test
// that mixes them up either hangs until its wait ends or checks too early.
class TestAccountSettings : public QObject
{
    Q_OBJECT

private:
    AccountScene s;
    VirtualTimerSource timers;
    // A QPointer turns null when the screen is deleted, so cleanup() may run after a test that
    // already deleted it, or twice.
    QPointer<AccountInterface> screen;

    // The rows come from the people loaded at this moment, so sign the account up before calling
    // this. The virtual timers go in right after construction, before a tap can start a delay.
    AccountInterface *open(int w = 1080, int h = 1920)
    {
        s.t.open(w, h);
        screen = new AccountInterface(s.t.root);
        screen->setTimerSource(&timers);
        return screen;
    }

    // Gives null for a row past the end or a part that is not there.
    DisplayObject *rowButton(int row, const char *name)
    {
        if (!screen || row >= screen->btnArray.size() || !screen->btnArray.at(row))
            return nullptr;
        return screen->btnArray.at(row)->part(QLatin1String(name));
    }

    bool openEditorFor(const QString &userName)
    {
        // indexOf gives -1 for a name without a row. That has to be caught here, because
        // rowButton() checks just the upper end of the range.
        const int row = rowNames(screen).indexOf(userName);
        return row >= 0 && s.tapOn(rowButton(row, "btnEdit"))
            && SceneInput::waitForPart(s.stage(), "EditUser_Screen/btn_save", 2000);
    }

    // A click at the part's centre delivered at once, with no turn of the event loop, so no
    // reply can come in between two of them.
    void clickNow(const QString &path)
    {
        DisplayObject *part = ScenePath::find(s.stage(), path);
        // QVERIFY in a helper returns from the helper alone: the calling test is marked as failed
        // but runs on.
        QVERIFY(part);
        const QPoint at = s.stage()->mapFromScene(part->boundsIn(nullptr).center());
        QTest::mouseClick(s.stage()->viewport(), Qt::LeftButton, {}, at);
    }

    // Waits for the confirmation to say something containing `text`.
    bool popupSays(const QString &text)
    {
        // The popup is looked up afresh on each try, since it can close or be replaced while the
        // event loop runs.
        return SceneInput::waitFor([&] {
            if (!screen || !screen->confirmPopup)
                return false;
            return screen->confirmPopup->textPart("desc_txt")->text().contains(text);
        });
    }

    // The first row whose middle lies inside the visible list.
    int visibleRow()
    {
        for (int i = 0; i < screen->btnArray.size(); ++i) {
            // A row's y counts from the holder, which moves as the list scrolls, so the holder's y
            // is added to compare with listTop(). With the holder at -500, a row at 600 and 100
            // high has its middle at 150; for a list from 100 with MaxH 800 that lies between 100
            // and 900 and counts as visible.
            const qreal mid = screen->holder->y() + screen->btnArray.at(i)->y() + screen->btnArray.at(i)->height() / 2;
            if (mid > screen->listTop() && mid < screen->listTop() + screen->MaxH)
                return i;
        }
        // Reached when the list is empty or no row's middle is inside it.
        return -1;
    }

    // Waits for the editor's message to read `text`.
    bool editorSays(const QString &text, int ms = 10000)
    {
        // Compares the whole text, unlike popupSays(). A message that already stands there passes
        // at once, so this proves a new reply only when the text differs from the one before.
        return SceneInput::waitFor([&] { return screen && screen->editScreen && screen->editScreen->message()->text() == text; }, ms);
    }

private slots:
    // The service is started once and serves every test, so a test that stops it has to bring it
    // back before it ends.
    void initTestCase() { QVERIFY2(s.start(), s.svc.service.output().constData()); }
    void init()
    {
        // Each test starts with nobody current, and those that need a current person call
        // User::Create. The policy is put back because two tests replace it before stopping the
        // service, and theirs would otherwise carry over.
        GlobalVarContainer::USER.reset();
        PhpUtility::setPolicy(ServiceChannel::Policy());
    }
    void cleanup()
    {
        // The screen goes before the scene it stands on. The first test also calls this halfway,
        // to open a second size on the same account.
        delete screen.data();
        s.t.close();
    }

    void buildsTheRowsOfThePeople()
    {
        // The second name holds markup and an entity, which a field reading HTML would show as
        // bold text and a bare ampersand. The third is long, which puts the width of the row to
        // the test in the checks for parts off the stage.
        QVERIFY(!s.accountWith({"ann", "<b>bob</b> &amp;", "Maximiliana Theodora Wolkenstein-Rheinfeld"}).isEmpty());
        open();
        QCOMPARE(s.fieldText("Account_Screen/header/title_txt"), QString("ACCOUNT SETTINGS"));
        QCOMPARE(rowNames(screen), QStringList({"ann", "<b>bob</b> &amp;", "Maximiliana Theodora Wolkenstein-Rheinfeld"}));
        // Names show as typed, dates as the record holds them.
        QVERIFY(ScenePath::findText(s.stage(), "<b>bob</b> &amp;"));
        QVERIFY(ScenePath::findText(s.stage(), "07/02/1985"));
        const auto &rows = screen->btnArray;
        // Rows follow each other at their own height plus 20, so rows 150 high start 170 apart.
        QCOMPARE(rows.at(1)->y() - rows.at(0)->y(), rows.at(0)->height() + 20);
        QCOMPARE(rows.at(0)->scale(), screen->rowSC);
        // Three rows fit the list, and then the scroll bar and the mask are both off. The test
        // with twelve people covers the opposite state.
        QVERIFY(!screen->SCROLLING);
        QVERIFY(!screen->pScroller->isVisible());
        QVERIFY(!screen->holder->mask());
        QVERIFY(!screen->cover->isVisible());
        QVERIFY(ScenePath::partsOutsideStage(s.stage(), screen).isEmpty());
        QVERIFY2(ScenePath::overlappingButtons(s.stage(), screen).isEmpty(), qPrintable(ScenePath::overlappingButtons(s.stage(), screen).join(", ")));
        QVERIFY(s.shot("settings_rows_1080x1920"));
        cleanup();
        open(1280, 800);
        QVERIFY(ScenePath::partsOutsideStage(s.stage(), screen).isEmpty());
        QVERIFY(s.shot("settings_rows_1280x800"));
        QVERIFY(s.tapOn(rowButton(1, "btnDelete")));
        QVERIFY(screen->confirmPopup);
        QVERIFY(ScenePath::partsOutsideStage(s.stage(), screen->confirmPopup).isEmpty());
        QVERIFY(s.shot("delete_confirm_1280x800"));
        QVERIFY(SceneInput::tapText(s.stage(), "Cancel"));
        QVERIFY(!screen->confirmPopup && !screen->cover->isVisible());

        int closes = 0;
        // Nothing here removes the screen on CLOSE_PAGE, so the second tap still finds the button.
        // The event must go out once all the same, or a host would close twice.
        screen->addEventListener(CV_Event::CLOSE_PAGE, s.t.root, [&](Event &) { ++closes; });
        QVERIFY(SceneInput::tap(s.stage(), "Account_Screen/btn_close"));
        QVERIFY(SceneInput::tap(s.stage(), "Account_Screen/btn_close"));
        QCOMPARE(closes, 1);
    }

    void namesEditOfAnotherPersonSavesAndResetsTheReadings()
    {
        const QString email = s.accountWith({"ann", "bob"});
        QVERIFY(!email.isEmpty());
        // Ann is current and bob is edited. Which of the two is edited decides the message:
        // another person's save reports success, the current person's asks for a restart.
        User::Create(*personNamed("ann"));
        // Puts cached reports and a chart picture into the storage, which the checks after the
        // save look for.
        s.fillStorage();
        open();
        QVERIFY(openEditorFor("bob"));
        QVERIFY(screen->cover->isVisible());
        QCOMPARE(s.fieldText("EditUser_Screen/header/title_txt"), QString("EDIT USER"));
        QCOMPARE(s.fieldText("EditUser_Screen/name_txt"), QString("Ada Stone"));
        QCOMPARE(s.fieldText("EditUser_Screen/dob_txt"), QString("07/02/1985"));
        QVERIFY(s.shot("editor_names_1080x1920"));
        QVERIFY(s.typeInto("name_fields/firstname_txt", "Mary"));
        QVERIFY(s.typeInto("name_fields/middlename_txt", "Ann"));
        QVERIFY(s.typeInto("name_fields/lastname_txt", "O'Neil"));
        QVERIFY(s.typeInto("name_fields/firstname_int_txt", "Mae"));
        QVERIFY(s.typeInto("name_fields/middlename_int_txt", ""));
        QVERIFY(s.typeInto("name_fields/lastname_int_txt", "Quinn"));
        // Clicked without a turn of the event loop, so the dimmed state is read before the reply
        // can lift it.
        clickNow("EditUser_Screen/btn_save");
        // Save and Cancel wait for the reply, dimmed.
        QCOMPARE(ScenePath::find(s.stage(), "EditUser_Screen/btn_save")->alpha(), 0.6);
        QVERIFY(editorSays("User saved Success."));
        // A successful save makes the cached .html reports go, as they were made with the old
        // names, while the picture in CV_db/7 stays.
        QVERIFY(SceneInput::waitFor([&] { return !s.storageEntries().contains("profile_1_0_7.html"); }));
        QCOMPARE(s.storageEntries().filter(".html"), QStringList());
        QVERIFY(QFile::exists(s.storage.path() + "/CV_db/7/chart.png"));
        QCOMPARE(ScenePath::find(s.stage(), "EditUser_Screen/btn_save")->alpha(), 1.0);
        // The service and the shared record hold the new names.
        const auto people = s.servicePeople(email, kPass);
        QCOMPARE(people.size(), 2);
        QCOMPARE(people.at(1).value("first_name"), QString("Mary"));
        QCOMPARE(people.at(1).value("last_name"), QString("O'Neil"));
        // An emptied field has to reach the service as an empty name; if it were left out of the
        // request, the old middle name would remain.
        QCOMPARE(people.at(1).value("cmiddle_name"), QString(""));
        QCOMPARE(people.at(1).value("clast_name"), QString("Quinn"));
        QCOMPARE(personNamed("bob")->value("cfirst_name").toString(), QString("Mae"));
        // The current person was not edited: its reports keep caching.
        QVERIFY(ReadingsReset::MayCacheCurrentPerson());
        QVERIFY(s.shot("editor_names_saved_1080x1920"));

        // Cancel goes back to the rows, unchanged; the reopened editor shows the new names.
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_cancel"));
        QVERIFY(SceneInput::waitGone(s.stage(), "EditUser_Screen"));
        QVERIFY(!screen->cover->isVisible());
        QCOMPARE(rowNames(screen), QStringList({"ann", "bob"}));
        QVERIFY(openEditorFor("bob"));
        QCOMPARE(s.fieldText("name_fields/firstname_txt"), QString("Mary"));
        QCOMPARE(s.fieldText("name_fields/lastname_txt"), QString("O'Neil"));
        QCOMPARE(s.fieldText("name_fields/firstname_int_txt"), QString("Mae"));
    }

    // A User takes its names from the record when it is created and does not follow later edits.
    // After this save the record and USER disagree, and caching stays off until User::Create runs
    // again.
    void namesEditOfTheCurrentPersonAsksForARestart()
    {
        QVERIFY(!s.accountWith({"ann"}).isEmpty());
        const PersonRecordPtr ann = personNamed("ann");
        User::Create(*ann);
        open(1280, 800);
        QVERIFY(openEditorFor("ann"));
        QVERIFY(ScenePath::partsOutsideStage(s.stage(), screen->editScreen).isEmpty());
        QVERIFY(s.shot("editor_names_1280x800"));
        QVERIFY(s.typeInto("name_fields/firstname_int_txt", "Annie"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_save"));
        QVERIFY(editorSays("Name changed.\nClose and re-open the app for the changes to take effect."));
        // The message stays; USER keeps the old names until the person is built again, and
        // no report of that User may be kept under its cached name.
        timers.advance(60000);
        // A minute of virtual time brings no fade, whereas the message of a failed save starts
        // fading after 4000.
        QVERIFY(!screen->editScreen->message()->fading());
        QCOMPARE(GlobalVarContainer::USER->FULL_CURR_NAME_STRING.contains("Annie"), false);
        QVERIFY(!ReadingsReset::MayCacheCurrentPerson());
        QVERIFY(s.shot("editor_names_current_1280x800"));
        // Built from the same record, which now holds the new name, so USER agrees with it again
        // and its reports may be cached.
        User::Create(*ann);
        QVERIFY(GlobalVarContainer::USER->FULL_CURR_NAME_STRING.contains("Annie"));
        QVERIFY(ReadingsReset::MayCacheCurrentPerson());
    }

    void refusedOrFailedNamesSaveRestoresTheNames_data()
    {
        // The two rows fail in different ways, one with a refusal that is answered and one with no
        // answer at all. Both must end in the same message and the old names.
        QTest::addColumn<bool>("serviceDown");
        QTest::newRow("person deleted meanwhile on the service") << false;
        QTest::newRow("service unreachable") << true;
    }
    void refusedOrFailedNamesSaveRestoresTheNames()
    {
        QFETCH(bool, serviceDown);
        const QString email = s.accountWith({"ann", "bob"});
        QVERIFY(!email.isEmpty());
        s.fillStorage();
        open();
        QVERIFY(openEditorFor("bob"));
        // Kept from before the save, so the checks below follow the very record the editor writes
        // to and puts back.
        const PersonRecordPtr bob = personNamed("bob");
        if (serviceDown) {
            // The policy is set before the service stops, so the save below already goes out under
            // it.
            PhpUtility::setPolicy({{100}, 2000});
            s.svc.service.stop();
        } else {
            // Deletes bob straight at the service while the application still lists him, so that
            // the save is refused.
            QVERIFY(s.svc.app("deleteuser", PeopleService::login(email, kPass) + FieldList{{"id", bob->value("id").toString()}}).isWord("success"));
        }
        QVERIFY(s.typeInto("name_fields/firstname_txt", "Zed"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_save"));
        QCOMPARE(bob->value("first_name").toString(), QString("Zed")); // written as the request goes
        QVERIFY(editorSays("The names could not be saved. Please try again."));
        // The record was changed before the reply came, so a failure has to undo it: Ada became
        // Zed with the request and is Ada again now.
        QCOMPARE(bob->value("first_name").toString(), QString("Ada"));
        QCOMPARE(ScenePath::find(s.stage(), "EditUser_Screen/btn_save")->alpha(), 1.0);
        // With no request left, nothing can still remove files, so the check that the cached
        // report survived is not made too early.
        QVERIFY(SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }));
        QVERIFY(s.storageEntries().contains("profile_1_0_7.html")); // no purge
        timers.advance(4000);
        QVERIFY(screen->editScreen->message()->fading());
        if (serviceDown) {
            // The service is shared with the tests that follow, so it comes back here, and the
            // client is pointed at it again.
            QVERIFY(s.svc.service.restart());
            s.svc.service.useForClient();
            // Save is armed again: a second try goes through.
            QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_save"));
            QVERIFY(editorSays("User saved Success."));
        }
    }

    void editLoginCases_data()
    {
        // The words OWN and TAKEN and an empty e-mail are replaced in the test, since those
        // addresses exist only once the accounts are made. An empty e-mail thus means a fresh one
        // here, and a case for a missing e-mail needs a blank, as in the second row.
        QTest::addColumn<QString>("email"); // "OWN" the account's own in capitals, "TAKEN" another account's
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("message");
        // The delay after which the message starts to fade, checked to the last unit.
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("moved");
        QTest::newRow("empty password") << "new@example.org" << "" << "Please be sure both the email and password fields have been filled out" << 4000 << false;
        QTest::newRow("single blank e-mail") << " " << "secret-9" << "Please be sure both the email and password fields have been filled out" << 4000 << false;
        // The same address in capitals must count as the account's own, so the comparison has to
        // ignore case.
        QTest::newRow("own e-mail in other case") << "OWN" << "secret-9" << "You cannot use the same email" << 4000 << false;
        // One character below the limit; the last row has exactly six and is accepted.
        QTest::newRow("5-character password") << "five@example.org" << "abcde" << "The new password must be atleast 6 characters" << 4000 << false;
        QTest::newRow("taken") << "TAKEN" << "secret-9" << "This email address is already in use. Please select a different one." << 6000 << false;
        QTest::newRow("free, 6-character password") << "" << "abcdef" << "User Login Info Updated" << 2000 << true;
    }
    void editLoginCases()
    {
        QFETCH(QString, email);
        QFETCH(QString, pass);
        QFETCH(QString, message);
        QFETCH(int, ms);
        QFETCH(bool, moved);
        // The order matters: the account made last is the one whose people the screen lists, so
        // the other account has to come first.
        const QString other = s.accountWith({"otto"});
        const QString own = s.accountWith({"ann", "bob"});
        QVERIFY(!own.isEmpty() && !other.isEmpty());
        if (email == "OWN")
            email = own.toUpper();
        else if (email == "TAKEN")
            email = other;
        else if (email.isEmpty())
            email = QStringLiteral("moved%1@example.org").arg(s.accounts);
        open();
        QVERIFY(openEditorFor("bob"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/tab_login"));
        QVERIFY(!screen->editScreen->EDITTING_NAME);
        QVERIFY(!ScenePath::find(s.stage(), "name_fields/firstname_txt"));
        auto *pass_field = qobject_cast<TextField *>(ScenePath::find(s.stage(), "login_fields/pass_txt"));
        // The password must be masked as it is typed.
        QVERIFY(pass_field && pass_field->displayAsPassword());
        QVERIFY(s.typeInto("login_fields/email_txt", email));
        QVERIFY(s.typeInto("login_fields/pass_txt", pass));
        int completes = 0;
        screen->editScreen->addEventListener(CV_Event::SAVE_COMPLETE, s.t.root, [&](Event &) { ++completes; });
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_save"));
        QVERIFY(editorSays(message));
        if (QTest::currentDataTag() == QByteArray("taken"))
            QVERIFY(s.shot("editor_login_taken_1080x1920"));
        if (!moved) {
            QCOMPARE(ScenePath::find(s.stage(), "EditUser_Screen/btn_save")->alpha(), 1.0);
            // Brackets the delay from both sides: with 4000, no fade at 3999 and a fade at 4000.
            // Checking the end alone would also pass for a message that fades too soon.
            timers.advance(ms - 1);
            QVERIFY(!screen->editScreen->message()->fading());
            timers.advance(1);
            QVERIFY(screen->editScreen->message()->fading());
            QCOMPARE(rowNames(screen), QStringList({"ann", "bob"}));
            // Both people still answer under the old login, so the refused change moved nobody.
            QCOMPARE(s.servicePeople(own, kPass).size(), 2);
            return;
        }
        QVERIFY(s.shot("editor_login_moved_1080x1920"));
        // For a move the delay also holds back the handover. The fade begins after it,
        // SAVE_COMPLETE follows when the fade has ended, and then the editor goes.
        timers.advance(ms - 1);
        QVERIFY(!screen->editScreen->message()->fading());
        timers.advance(1);
        QCOMPARE(completes, 0); // not before the fade has ended
        // The editor hands over; the rows are rebuilt without the person.
        QVERIFY(SceneInput::waitGone(s.stage(), "EditUser_Screen"));
        QCOMPARE(rowNames(screen), QStringList({"ann"}));
        // The moved person has to leave the shared list too, or a later rebuild would bring the
        // row back.
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 1);
        QVERIFY(!screen->cover->isVisible());
        // Signing in with the new login finds the person alone.
        const auto mine = s.servicePeople(email, pass);
        QCOMPARE(mine.size(), 1);
        QCOMPARE(mine.at(0).value("user_name"), QString("bob"));
        QCOMPARE(s.servicePeople(own, kPass).size(), 1);
    }

    void loginCheckWithoutTheServiceSaysSo()
    {
        const QString own = s.accountWith({"ann", "bob"});
        open(1280, 800);
        QVERIFY(openEditorFor("bob"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/tab_login"));
        QVERIFY(s.typeInto("login_fields/email_txt", "nowhere@example.org"));
        QVERIFY(s.typeInto("login_fields/pass_txt", "secret-9"));
        PhpUtility::setPolicy({{100}, 2000});
        s.svc.service.stop();
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/btn_save"));
        // Set as the save starts, before any reply, so it can be read right after the tap.
        QCOMPARE(screen->editScreen->message()->text(), QString("Verifying Email Address"));
        QVERIFY(editorSays("The Corvane service could not be reached. Please try again."));
        QVERIFY(s.shot("editor_login_unreachable_1280x800"));
        QCOMPARE(ScenePath::find(s.stage(), "EditUser_Screen/btn_save")->alpha(), 1.0);
        QVERIFY(s.svc.service.restart());
        s.svc.service.useForClient();
        // The service keeps its accounts across a restart, so this shows that the failed check
        // changed nothing there.
        QCOMPARE(s.servicePeople(own, kPass).size(), 2);
        QCOMPARE(rowNames(screen), QStringList({"ann", "bob"}));
    }

    void closingTheEditorMidCheckSendsNoMove()
    {
        const QString own = s.accountWith({"ann", "bob"});
        open();
        QVERIFY(openEditorFor("bob"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/tab_login"));
        QVERIFY(s.typeInto("login_fields/email_txt", "late@example.org"));
        QVERIFY(s.typeInto("login_fields/pass_txt", "secret-9"));
        // Tabs keep both pages' entries.
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/tab_name"));
        QCOMPARE(s.fieldText("name_fields/firstname_txt"), QString("Ada"));
        QVERIFY(SceneInput::tap(s.stage(), "EditUser_Screen/tab_login"));
        QCOMPARE(s.fieldText("login_fields/email_txt"), QString("late@example.org"));
        // Save, then close before the event loop runs again: the check's reply comes later.
        clickNow("EditUser_Screen/btn_save");
        // One request is out, the check of the e-mail address. The move would be a second one,
        // sent on the check's reply, and closing the editor has to prevent it.
        QCOMPARE(PhpUtility::pendingRequests(), 1);
        clickNow("EditUser_Screen/btn_close");
        QVERIFY(SceneInput::waitGone(s.stage(), "EditUser_Screen"));
        // The late reply was handled, and it asked for nothing more.
        QVERIFY(SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }));
        // Checked from both sides: the old login still finds two people and the new one finds
        // nobody.
        QCOMPARE(s.servicePeople(own, kPass).size(), 2);
        QVERIFY(s.servicePeople("late@example.org", "secret-9").isEmpty());
        QCOMPARE(rowNames(screen), QStringList({"ann", "bob"}));
    }

    // The counterpart of closing during the e-mail check: here the change itself is already on its
    // way, so its reply must take effect although the editor is gone.
    void closingTheEditorMidNamesSaveStillAppliesTheReply()
    {
        const QString own = s.accountWith({"ann", "bob"});
        s.fillStorage();
        open();
        QVERIFY(openEditorFor("bob"));
        QVERIFY(s.typeInto("name_fields/lastname_txt", "Late"));
        clickNow("EditUser_Screen/btn_save");
        QCOMPARE(PhpUtility::pendingRequests(), 1);
        clickNow("EditUser_Screen/btn_close");
        QVERIFY(!screen->editScreen);
        // The cached reports go when the reply is handled, so their absence shows that it was.
        QVERIFY(SceneInput::waitFor([&] { return s.storageEntries().filter(".html").isEmpty(); }));
        QCOMPARE(personNamed("bob")->value("last_name").toString(), QString("Late"));
        QCOMPARE(s.servicePeople(own, kPass).at(1).value("last_name"), QString("Late"));
    }

    void deleteRefusedAcceptedAndTheLastPerson()
    {
        const QString own = s.accountWith({"ann", "bob", "cleo"});
        // Cleo is current, which matters further down, where the current person is deleted.
        User::Create(*personNamed("cleo"));
        open();
        // Refused: the person was deleted meanwhile on the service.
        const PersonRecordPtr bob = personNamed("bob");
        QVERIFY(s.svc.app("deleteuser", PeopleService::login(own, kPass) + FieldList{{"id", bob->value("id").toString()}}).isWord("success"));
        QVERIFY(s.tapOn(rowButton(1, "btnDelete")));
        QVERIFY(ScenePath::findText(s.stage(), "Are you sure you would like to delete the user:\nbob\n\nWARNING: THIS CANNOT BE UNDONE."));
        QVERIFY(screen->cover->isVisible());
        // One overlay at a time: the login panel stays shut under the popup.
        SceneInput::tap(s.stage(), "settings_text/btn_global");
        QVERIFY(!screen->editFields->isVisible());
        QVERIFY(s.shot("delete_confirm_1080x1920"));
        QVERIFY(SceneInput::tapText(s.stage(), "Delete"));
        // No second request from the same confirmation.
        QVERIFY(!ScenePath::findText(s.stage(), "Delete"));
        QVERIFY(!ScenePath::findText(s.stage(), "Cancel"));
        QVERIFY(SceneInput::waitForText(s.stage(), "There was a problem deleting the user.  Please try again at a later time."));
        QVERIFY(s.shot("delete_refused_1080x1920"));
        timers.advance(4000);
        QVERIFY(SceneInput::waitFor([&] { return !screen->confirmPopup; }));
        QVERIFY(!screen->cover->isVisible());
        // A refusal leaves the list as it was, so bob keeps his row although the service has
        // already lost him.
        QCOMPARE(rowNames(screen), QStringList({"ann", "bob", "cleo"}));
        QCOMPARE(screen->holder->numChildren(), 4); // three rows and the plate, each once

        // Cancel sends nothing.
        QVERIFY(s.tapOn(rowButton(0, "btnDelete")));
        QVERIFY(SceneInput::tapText(s.stage(), "Cancel"));
        QVERIFY(!screen->confirmPopup);
        // The two are ann and cleo. Bob was deleted directly at the service above, so this count
        // shows that cancelling removed nobody else.
        QCOMPARE(s.servicePeople(own, kPass).size(), 2);

        // Accepted: the current person goes from the list and stays current.
        QVERIFY(s.svc.loadPeople(own, kPass));
        // The people were just loaded again without bob, and a new screen is built to take its
        // rows from that list.
        delete screen.data();
        open();
        QCOMPARE(rowNames(screen), QStringList({"ann", "cleo"}));
        QVERIFY(s.tapOn(rowButton(1, "btnDelete")));
        QVERIFY(SceneInput::tapText(s.stage(), "Delete"));
        QVERIFY(SceneInput::waitForText(s.stage(), "User: cleo has been deleted."));
        QVERIFY(s.shot("delete_done_1080x1920"));
        QVERIFY(screen->btnArray.isEmpty()); // the old rows are taken away at once
        timers.advance(4000);
        QVERIFY(SceneInput::waitFor([&] { return !screen->confirmPopup; }));
        QCOMPARE(rowNames(screen), QStringList({"ann"}));
        QCOMPARE(GlobalVarContainer::USER->USER_NAME, QString("cleo"));
        // USER still holds cleo, but she is no longer among the account's people, so this gives
        // null. Code that needs a person the service still answers for has to ask here and not
        // look at USER alone.
        QVERIFY(!UserSelectScreen::CurrentPersonOfAccount());

        // The last person: an empty list, and the screen stays usable.
        QVERIFY(s.tapOn(rowButton(0, "btnDelete")));
        QVERIFY(SceneInput::tapText(s.stage(), "Delete"));
        QVERIFY(popupSays("has been deleted."));
        timers.advance(4000);
        QVERIFY(SceneInput::waitFor([&] { return !screen->confirmPopup; }));
        QVERIFY(screen->btnArray.isEmpty());
        QVERIFY(GlobalVarContainer::USERS_ARRAY.isEmpty());
        QVERIFY(s.servicePeople(own, kPass).isEmpty());
        QVERIFY(s.shot("settings_empty_1080x1920"));
        QVERIFY(SceneInput::tap(s.stage(), "settings_text/btn_global"));
        QVERIFY(SceneInput::waitForPart(s.stage(), "Global_EditField/btn_save"));
    }

    void loginChangeAcceptedAndRefused()
    {
        const QString other = s.accountWith({"otto"});
        const QString own = s.accountWith({"ann"});
        // A saved login of this account, marked for automatic login, in a real saved-login store.
        MemoryKeyStore keys;
        RecordingDecisions decisions;
        DataManager store(&decisions, &keys);
        // The screen reaches the saved logins through this global, which points at a local object
        // of this test and is set to null at the end.
        GlobalVarContainer::DATA_MANAGER = &store;
        StoreEvents events(store);
        store.CheckBaseStorage();
        QTRY_COMPARE(decisions.calls.size(), 1);
        // The store reports either that the licence agreement is to be shown or a later decision.
        // Accepting the agreement brings a second decision, and the login can be saved after that.
        if (decisions.calls.first() == "ShowEula") {
            store.EULA_Accepted();
            QTRY_COMPARE(decisions.calls.size(), 2);
        }
        store.onCheckForNewAccount(own, kPass);
        QTRY_COMPARE(events.seen.size(), 1);

        open(1280, 800);
        QVERIFY(SceneInput::tap(s.stage(), "settings_text/btn_global"));
        QVERIFY(SceneInput::waitForPart(s.stage(), "Global_EditField/btn_save"));
        QCOMPARE(s.fieldText("Global_EditField/email_txt"), own);
        auto *pass = qobject_cast<TextField *>(ScenePath::find(s.stage(), "Global_EditField/pass_txt"));
        QVERIFY(pass && pass->displayAsPassword());
        QVERIFY(ScenePath::partsOutsideStage(s.stage(), screen->editFields).isEmpty());
        QVERIFY(s.shot("login_panel_1280x800"));

        struct Case { QString email, pass, message; int ms; };
        // The texts all differ, so the wait in the loop cannot be satisfied by the message of the
        // case before.
        const QList<Case> refusals = {
            {own, "", "Please be sure both the email and password fields have been filled out", 4000},
            {own, "abcde", "The new password must be atleast 6 characters", 4000},
            {other, "abcdef", "This email address is already in use. Please select a different one.", 6000},
        };
        for (const Case &c : refusals) {
            QVERIFY(s.typeInto("Global_EditField/email_txt", c.email));
            QVERIFY(s.typeInto("Global_EditField/pass_txt", c.pass));
            QVERIFY(SceneInput::tap(s.stage(), "Global_EditField/btn_save"));
            QVERIFY2(SceneInput::waitFor([&] { return screen->panelMessage()->text() == c.message; }), qPrintable(c.message));
            timers.advance(c.ms);
            QVERIFY(screen->panelMessage()->fading());
            // The application's own copy of the login may change only once the service has
            // accepted the new one; otherwise its next requests would sign in with a login the
            // service does not know.
            QCOMPARE(GlobalVarContainer::ACCOUNT_EMAIL, own);
            QCOMPARE(GlobalVarContainer::ACCOUNT_PASSWORD, kPass);
            QVERIFY(ScenePath::find(s.stage(), "Global_EditField/btn_save")); // the panel stays
            for (const QVariantList &r : rowsOnDisk())
                QCOMPARE(r.at(0).toString(), own); // the saved login stays
        }
        QVERIFY(s.shot("login_panel_taken_1280x800"));

        const QString fresh = QStringLiteral("renamed%1@example.org").arg(s.accounts);
        QVERIFY(s.typeInto("Global_EditField/email_txt", fresh));
        QVERIFY(s.typeInto("Global_EditField/pass_txt", "abcdef"));
        QVERIFY(SceneInput::tap(s.stage(), "Global_EditField/btn_save"));
        QVERIFY(SceneInput::waitFor([&] { return screen->panelMessage()->text() == "The new login information has been saved"; }));
        QCOMPARE(GlobalVarContainer::ACCOUNT_EMAIL, fresh);
        QCOMPARE(GlobalVarContainer::ACCOUNT_PASSWORD, QString("abcdef"));
        QCOMPARE(s.servicePeople(fresh, "abcdef").size(), 1);
        // The account was renamed and not copied, so the old login must find nobody.
        QVERIFY(s.servicePeople(own, kPass).isEmpty());
        // The saved row of this account took the new login and keeps its mark.
        QSqlQuery q(QSqlDatabase::database(store.connectionName()));
        QVERIFY(q.exec("SELECT email, save_info FROM Users"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + "/" + q.value(1).toString();
        QCOMPARE(rows, QStringList({fresh + "/1"}));
        timers.advance(4000);
        // At 4000 the panel starts to close but is still visible; it is hidden once the event loop
        // has run the fade.
        QVERIFY(screen->editFields->isVisible());
        QVERIFY(SceneInput::waitFor([&] { return !screen->editFields->isVisible(); }));
        QVERIFY(!screen->cover->isVisible());
        // A later scheduled close finds the panel closed and does nothing.
        QVERIFY(SceneInput::tap(s.stage(), "settings_text/btn_global"));
        timers.advance(10000);
        QVERIFY(screen->editFields->isVisible());
        GlobalVarContainer::DATA_MANAGER = nullptr;
    }

    void resetWithNothingToRemoveStillSaysReadingsReset()
    {
        QVERIFY(!s.accountWith({"ann"}).isEmpty());
        open();
        QVERIFY(SceneInput::tap(s.stage(), "settings_text/btn_global"));
        QVERIFY(s.shot("login_panel_1080x1920"));
        // This account has no cached reports, so the reset finds nothing to remove. It has to
        // confirm all the same and leave the entries as they are.
        const QStringList before = s.storageEntries();
        for (const QString &e : before)
            QVERIFY(!e.endsWith(".html"));
        QVERIFY(SceneInput::tap(s.stage(), "Global_EditField/btn_reset"));
        QVERIFY(SceneInput::waitForText(s.stage(), "Readings Reset"));
        QCOMPARE(s.storageEntries(), before);
        QVERIFY(s.shot("login_panel_reset_1080x1920"));
        // The confirmation stands for 3000, and then the panel closes by itself and lifts the
        // cover.
        timers.advance(3000);
        QVERIFY(SceneInput::waitFor([&] { return !screen->editFields->isVisible(); }));
        QVERIFY(!screen->cover->isVisible());
    }

    void twelvePeopleScrollAndDeletesUntilTheyFit()
    {
        QStringList names;
        // The number is padded to two digits, which gives person00 to person11.
        for (int i = 0; i < 12; ++i)
            names << QStringLiteral("person%1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(!s.accountWith(names).isEmpty());
        open();
        QVERIFY(screen->SCROLLING);
        QVERIFY(screen->pScroller->isVisible());
        QVERIFY(screen->holder->mask());
        QVERIFY(s.shot("settings_scrolling_1080x1920"));
        // A finger drag up the list moves the rows up.
        const QPointF from = screen->btnArray.at(5)->boundsIn(nullptr).center() - QPointF(200, 0);
        SceneInput::swipeAt(s.stage(), from, QPointF(0, -600));
        // Positions are compared once the slide has ended. At rest the holder's y is listTop()
        // less ScrollAmnt: with the list's top at 300 and 450 scrolled, the holder stands at -150.
        QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(screen->holder, "y") && screen->pScroller->ScrollAmnt > 0; }));
        // (Where a drag ends depends on the frames it took; the rows follow it to a rounding.)
        QVERIFY(qAbs(screen->listTop() - screen->holder->y() - screen->pScroller->ScrollAmnt) < 1e-6);
        QVERIFY(s.shot("settings_scrolled_1080x1920"));
        // Each pass deletes one person and waits for the popup to go, as it covers the rows. The
        // loop ends when the remaining rows fit and the rebuild turns SCROLLING off.
        while (screen->SCROLLING) {
            const int before = screen->btnArray.size();
            // The row is chosen anew on each pass, because a delete moves the rows and one outside
            // the visible list cannot be tapped.
            QVERIFY(s.tapOn(rowButton(visibleRow(), "btnDelete")));
            QVERIFY(SceneInput::tapText(s.stage(), "Delete"));
            QVERIFY(popupSays("has been deleted."));
            timers.advance(4000);
            QVERIFY(SceneInput::waitFor([&] { return !screen->confirmPopup; }));
            QCOMPARE(screen->btnArray.size(), before - 1);
        }
        // Fitting now: at the list's start, no mask, no bar, and a drag moves nothing.
        QCOMPARE(screen->holder->y(), screen->listTop());
        // Leaving the scrolling state has to undo all of it; a holder left at its scrolled
        // position would hide the first rows with no way to bring them back.
        QVERIFY(!screen->holder->mask());
        QVERIFY(!screen->pScroller->isVisible());
        // The swipe is handled within the call: a list that could scroll would be sliding now.
        SceneInput::swipeAt(s.stage(), screen->btnArray.at(2)->boundsIn(nullptr).center() - QPointF(200, 0), QPointF(0, -300));
        QVERIFY(!Tween::isTweening(screen->holder));
        QCOMPARE(screen->holder->y(), screen->listTop());
    }

    void timedHundredPeople()
    {
        QStringList names;
        for (int i = 0; i < 100; ++i)
            names << QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(!s.accountWith(names).isEmpty());
        // Opens the scene by itself and not through open(), so that the clock below covers the
        // building of the screen and not that of the stage.
        s.t.open(1080, 1920);
        QElapsedTimer clock;
        clock.start();
        screen = new AccountInterface(s.t.root);
        const qint64 built = clock.elapsed();
        // Lets waiting events run, and the grab after it forces a full drawing, so the second time
        // includes both.
        SceneInput::spin(0);
        s.stage()->viewport()->grab();
        const qint64 shown = clock.elapsed();
        qInfo("account settings with %d people: built in %lld ms, built and drawn in %lld ms",
              int(screen->btnArray.size()), built, shown);
        // The times are printed and not checked against a limit, since they depend on the machine;
        // the test fails only if rows are missing.
        QCOMPARE(screen->btnArray.size(), 100);
    }
};

// Supplies main() with an application object for the widgets. The .moc file has to be included
// below, because a Q_OBJECT class defined in a .cpp file has its generated code there.
QTEST_MAIN(TestAccountSettings)
#include "tst_accountsettings.moc"
