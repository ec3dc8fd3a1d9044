// The new-person wizard in a real scene against the real corvane-service: its four pages moved
// through with Prev and Next, the field restrictions and maximum lengths as typed, the month
// picker over its cover, the submission checks with their messages and times (one table, in
// virtual time), "add_user" with the unpadded birth date reaching the service, a refused and an
// unreachable request, both return forms, and pictures of every page and of the picker.
#include "AddUserScreen.h"
#include "PhpUtilityEvent.h"
#include "RecordingProxy.h"
#include "ServiceRetryNotice.h"
#include "ScreenTestStage.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "LocalHttpServer.h"
#include "PhpUtility.h"
#include "Settings.h"
#include "VirtualTimerSource.h"

namespace {
// The password of each account made here; the refused case signs in with another one to be turned
// away.
const QString kPass = QStringLiteral("sesame-1");
}

// One service runs for the whole suite, while each case that needs a screen opens its own stage
// and builds a wizard on its root. What a case changes outside its stage (the client's address,
// the browser opener, the retry policy) is put back by its last lines or by cleanup(), since the
// cases share one process.
class TestAddUser : public QObject
{
    Q_OBJECT

private:
    ScreenTestStage t;
    PeopleService svc;
    // Counts on over all cases and data rows. The service keeps its accounts between them, so a
    // fresh number (wizard1, wizard2 and so on) gives each case an account without people.
    int m_accounts = 0;

    // Null until t.open() has run and again after t.close().
    Stage *stage() { return t.stage.get(); }

    // Empty when the title can't be found, so a comparison with a page's title fails and no null
    // pointer is read.
    QString title() { return ScenePath::find(stage(), "AddUser_Screen/pagetitle_txt") ? ScenePath::textOf(ScenePath::find(stage(), "AddUser_Screen/pagetitle_txt")) : QString(); }

    // Taps a field and types into it, as a user does.
    void typeInto(const QString &path, const QString &text)
    {
        // Sends no clearing keys before the text, unlike EntryRun::typeInto; the cases type into
        // each field once per wizard, while it is still empty.
        QVERIFY2(SceneInput::tap(stage(), path), qPrintable(path));
        SceneInput::type(stage(), text);
    }
    QString textAt(const QString &path)
    {
        // A missing part, or one that is no TextField, gives a marker with its path. That can't be
        // mistaken for an empty field, and a failed comparison then shows which path was wrong.
        auto *f = qobject_cast<TextField *>(ScenePath::find(stage(), path));
        return f ? f->text() : QStringLiteral("<missing %1>").arg(path);
    }
    // Only the tap has to land. Next stays on the scene at half opacity on the review page, so
    // this passes there too and the caller checks that the page did not change.
    void next() { QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_next")); }
    void prev() { QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_prev")); }

    // A new signed-in account without people.
    QString signIn()
    {
        // Sets the client's login but loads no people and leaves USERS_ARRAY as it was. An empty
        // result means that the service did not make the account.
        const QString email = QStringLiteral("wizard%1@example.org").arg(++m_accounts);
        if (!svc.addAccount(email, kPass))
            return QString();
        GlobalVarContainer::ACCOUNT_EMAIL = email;
        GlobalVarContainer::ACCOUNT_PASSWORD = kPass;
        return email;
    }

    // Holds no month, gender or current middle and last name, so fill() leaves those at what the
    // wizard starts with: January, male and two empty fields.
    struct Entries
    {
        QString user, first, middle, last, cfirst, day, year;
    };
    // Fills the four pages (empty entries are left alone) and ends on the review page.
    void fill(const Entries &e)
    {
        // The wizard must still be on its first page, because the steps below count on exactly
        // three taps on Next to reach the review.
        QCOMPARE(title(), QString("NEW USER"));
        if (!e.user.isEmpty())
            typeInto("AddUser_Screen/setup_fields/username_txt", e.user);
        next();
        // Only an empty string is skipped. A single blank is typed like any other text, which is
        // how the row with a blank last name gets its blank into the field.
        for (const auto &[path, text] : {std::pair<const char *, QString>{"birth_fields/firstname_txt", e.first},
                                         {"birth_fields/middlename_txt", e.middle},
                                         {"birth_fields/lastname_txt", e.last},
                                         {"birth_fields/day_txt", e.day},
                                         {"birth_fields/year_txt", e.year}})
            if (!text.isEmpty())
                typeInto(QStringLiteral("AddUser_Screen/") + QLatin1String(path), text);
        next();
        if (!e.cfirst.isEmpty())
            typeInto("AddUser_Screen/current_fields/firstname_int_txt", e.cfirst);
        next();
        QCOMPARE(title(), QString("CONFIRM USER DATA"));
    }

private slots:
    // Runs once, before the first case. USERS_ARRAY and the login are not reset between cases, so
    // a case sets what it needs itself.
    void initTestCase()
    {
        GlobalVarContainer::Reset();
        QVERIFY2(svc.start(), svc.service.output().constData());
    }
    // Runs after each case and each data row, also after a failed one. Closing the stage deletes
    // the root that the wizard was built on, and a default Policy undoes the short retry times of
    // the unreachable case.
    void cleanup()
    {
        t.close();
        PhpUtility::setPolicy(ServiceChannel::Policy());
    }

    // Qt Test runs the case of the same name once for each row here, so the whole walk through the
    // pages is made in an upright and in a wide layout.
    void pagesMoveWithPrevAndNextWithoutChecks_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
    }
    void pagesMoveWithPrevAndNextWithoutChecks()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        t.open(w, h);
        auto *wizard = new AddUserScreen(true, t.root);
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        // Called on each page after its texts are typed, so the long names count in the layout.
        // Both checks list the offending parts by name in the failure message.
        auto checkLayout = [&] {
            QStringList outside = ScenePath::partsOutsideStage(stage(), wizard);
            QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
            QStringList overlaps = ScenePath::overlappingButtons(stage(), wizard);
            QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(", ")));
        };

        QCOMPARE(wizard->PAGE_STATE, QString("SETUP"));
        QCOMPARE(title(), QString("NEW USER"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/setup_fields/username_txt"));
        // Only the current page's fields can be found, and submit only on the review page. Prev is
        // merely dimmed at the start, so it can still be tapped below.
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/birth_fields"));
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_prev")->alpha(), 0.5);
        QVERIFY(ScenePath::findText(stage(), "Prev") && ScenePath::findText(stage(), "Next"));
        // Male starts chosen; a tap on female swaps the frames.
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_male")->currentFrame(), 1);
        // Frame 1 is the chosen look and frame 2 the other one, so the two buttons must always
        // show opposite frames.
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_female")->currentFrame(), 2);
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_female"));
        // 1 stands for female: the review page turns it into "Female", and the same 1 is what the
        // service stores for an added person.
        QCOMPARE(wizard->gender, 1);
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_male")->currentFrame(), 2);
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_female")->currentFrame(), 1);
        typeInto("AddUser_Screen/setup_fields/username_txt", "Maximiliana the Second");
        checkLayout();
        QVERIFY(t.shot("wizard_1_setup_" + size));
        prev(); // at the start Prev does nothing
        QCOMPARE(wizard->PAGE_STATE, QString("SETUP"));

        next(); // Next never checks the entries
        QCOMPARE(title(), QString("BIRTH NAME"));
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_prev")->alpha(), 1.0);
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/setup_fields"));
        typeInto("AddUser_Screen/birth_fields/firstname_txt", "Maximiliana Theodora");
        typeInto("AddUser_Screen/birth_fields/lastname_txt", "Wolkenstein Rheinfeld");
        typeInto("AddUser_Screen/birth_fields/day_txt", "7");
        typeInto("AddUser_Screen/birth_fields/year_txt", "1980");
        QCOMPARE(textAt("AddUser_Screen/birth_fields/month_combo/title_txt"), QString("January"));
        checkLayout();
        QVERIFY(t.shot("wizard_2_birth_" + size));
        // Going back and forth must not lose entries: the names and date typed before this step
        // are expected again on the review page.
        prev();
        QCOMPARE(title(), QString("NEW USER"));
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_prev")->alpha(), 0.5);
        // The first tap goes from the setup page to the birth page, the second on to the current
        // name.
        next();
        next();
        QCOMPARE(title(), QString("CURRENT NAME"));
        typeInto("AddUser_Screen/current_fields/firstname_int_txt", "Max");
        checkLayout();
        QVERIFY(t.shot("wizard_3_current_" + size));
        next();
        QCOMPARE(title(), QString("CONFIRM USER DATA"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_next")->alpha(), 0.5);
        // The review, with an empty middle name folded to one blank.
        QCOMPARE(textAt("AddUser_Screen/review_fields/name_txt"), QString("Maximiliana Theodora Wolkenstein Rheinfeld"));
        // The parts are joined by blanks and a run of blanks becomes one. With middle and last
        // name empty, "Max" is followed by two blanks, of which one stays at the end; nothing
        // trims it.
        QCOMPARE(textAt("AddUser_Screen/review_fields/name_int_txt"), QString("Max "));
        // Month, day and year, with the month counted from 1 and not padded. The untouched picker
        // stands at January, index 0, which gives the 1; the day is shown as typed.
        QCOMPARE(textAt("AddUser_Screen/review_fields/dob_txt"), QString("1-7-1980"));
        QCOMPARE(textAt("AddUser_Screen/review_fields/gender_txt"), QString("Female"));
        QCOMPARE(textAt("AddUser_Screen/review_fields/username_txt"), QString("Maximiliana the Second"));
        checkLayout();
        QVERIFY(t.shot("wizard_4_review_" + size));
        next(); // at the end Next does nothing
        QCOMPARE(wizard->PAGE_STATE, QString("REVIEW"));
        prev(); // back to the current name: submit hidden, Next at full opacity
        QCOMPARE(title(), QString("CURRENT NAME"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/current_fields/firstname_int_txt"));
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QCOMPARE(ScenePath::find(stage(), "AddUser_Screen/btn_next")->alpha(), 1.0);
    }

    // Each row gives a field's path, the keys typed and what must be left. Name fields keep plain
    // letters and blanks, so digits, hyphens, apostrophes and even the accented letter in "Dé"
    // vanish. A refused character doesn't use up length: of "0a745" the letter is dropped, 0 and 7
    // fill the two places, and 4 and 5 no longer fit.
    void fieldsTakeOnlyTheirCharactersUpToTheirLength_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("birth first name") << "birth_fields/firstname_txt" << "Ann3-e Q." << "Anne Q";
        QTest::newRow("birth middle name") << "birth_fields/middlename_txt" << "Lou_9ise" << "Louise";
        QTest::newRow("birth last name") << "birth_fields/lastname_txt" << "O'Neil Smith" << "ONeil Smith";
        QTest::newRow("current first name") << "current_fields/firstname_int_txt" << "J0 o" << "J o";
        QTest::newRow("current middle name") << "current_fields/middlename_int_txt" << "<b>" << "b";
        QTest::newRow("current last name") << "current_fields/lastname_int_txt" << "Dé Vries" << "D Vries";
        QTest::newRow("day: digits, two at most") << "birth_fields/day_txt" << "0a745" << "07";
        QTest::newRow("year: digits, four at most") << "birth_fields/year_txt" << "19x8051" << "1980";
        QTest::newRow("user name: anything") << "setup_fields/username_txt" << "<i>ann</i> & 42!" << "<i>ann</i> & 42!";
    }
    void fieldsTakeOnlyTheirCharactersUpToTheirLength()
    {
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        t.open(1080, 1920);
        auto *wizard = new AddUserScreen(false, t.root);
        // The part before the slash names the page, such as birth_fields for
        // "birth_fields/day_txt".
        const QString page = path.section('/', 0, 0);
        // Taps Next until that page is on the scene: no tap for setup, one for birth, two for
        // current. The limit of three ends the loop if a page never comes, and typeInto() then
        // fails with the path.
        for (int i = 0; i < 3 && ScenePath::find(stage(), "AddUser_Screen/" + page) == nullptr; ++i)
            next();
        typeInto("AddUser_Screen/" + path, typed);
        QCOMPARE(textAt("AddUser_Screen/" + path), kept);
        Q_UNUSED(wizard);
    }

    void monthPickerOpensOverItsCoverAndCloses()
    {
        t.open(1280, 800);
        auto *wizard = new AddUserScreen(true, t.root);
        next();
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/EasyMonth_Selector"));
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/birth_fields/month_combo"));
        QVERIFY(wizard->EASY_ACTIVE);
        DisplayObject *picker = ScenePath::find(stage(), "AddUser_Screen/EasyMonth_Selector");
        // The cover lies over the whole stage, so a press beside the picker meets it and not the
        // wizard's own fields.
        DisplayObject *cover = ScenePath::find(stage(), "AddUser_Screen/BtnWhite");
        QVERIFY(picker && cover);
        QCOMPARE(cover->alpha(), 0.7);
        QCOMPARE(cover->width(), 1280.0);
        QCOMPARE(cover->height(), 800.0);
        // The picker takes 0.6 of the stage's width, here 768 of 1280, and sits in the middle at
        // 640, 400. The tolerances allow for rounding in the scaling.
        QVERIFY(qAbs(picker->width() - 1280 * 0.6) < 0.5);
        QVERIFY(qAbs(ScenePath::centre(picker).x() - 640) < 1 && qAbs(ScenePath::centre(picker).y() - 400) < 1);
        QVERIFY(ScenePath::partsOutsideStage(stage(), picker).isEmpty());
        QVERIFY(t.shot("wizard_month_picker_1280x800"));
        QVERIFY(SceneInput::tapText(stage(), "May"));
        QVERIFY(!wizard->EASY_ACTIVE);
        // Months are counted from 0, so May is 4.
        QCOMPARE(wizard->MONTH_SELECTED, 4);
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/EasyMonth_Selector"));
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/BtnWhite"));
        QCOMPARE(textAt("AddUser_Screen/birth_fields/month_combo/title_txt"), QString("May"));

        // A press on the cover closes it without a choice; so does its close button.
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/birth_fields/month_combo"));
        // With 768 of 1280 taken and the picker centred, its left edge is at 256. The point 30, 30
        // is therefore on the cover alone.
        SceneInput::tapAt(stage(), QPointF(30, 30));
        QVERIFY(!wizard->EASY_ACTIVE);
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/EasyMonth_Selector"));
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/birth_fields/month_combo"));
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/EasyMonth_Selector/btn_close"));
        QVERIFY(!wizard->EASY_ACTIVE);
        // Both ways of closing without a choice keep the month chosen earlier; they don't fall
        // back to January.
        QCOMPARE(wizard->MONTH_SELECTED, 4);
        QCOMPARE(textAt("AddUser_Screen/birth_fields/month_combo/title_txt"), QString("May"));
    }

    // On the narrow stage the month buttons have the least room, so this case also checks that
    // none of them overlap.
    void monthPickerOnAPhone()
    {
        t.open(1080, 1920);
        new AddUserScreen(true, t.root);
        next();
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/birth_fields/month_combo"));
        DisplayObject *picker = ScenePath::find(stage(), "AddUser_Screen/EasyMonth_Selector");
        QVERIFY(picker);
        QVERIFY(ScenePath::partsOutsideStage(stage(), picker).isEmpty());
        QVERIFY(ScenePath::overlappingButtons(stage(), picker).isEmpty());
        QVERIFY(t.shot("wizard_month_picker_1080x1920"));
    }

    // Each row breaks one rule and keeps the other entries good, so its message can only come from
    // that rule. The last row breaks three (user name, birth name, year) and expects the year's
    // message: the checks don't stop at the first failure, and a later one replaces the text.
    void submissionChecksShowTheirMessageForItsTime_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("cfirst");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("ms");
        QTest::newRow("no birth first name") << "annie" << "" << "Lind" << "Ann" << "7" << "1980" << "Please enter your birth name" << 3000;
        QTest::newRow("birth last name a single blank") << "annie" << "Ann" << " " << "Ann" << "7" << "1980" << "Please enter your birth name" << 3000;
        QTest::newRow("user name of two letters") << "an" << "Ann" << "Lind" << "Ann" << "7" << "1980" << "Please enter a valid Username of at least 3 characters" << 3000;
        QTest::newRow("no current name") << "annie" << "Ann" << "Lind" << "" << "7" << "1980" << "Please enter the name you introduce yourself with" << 3000;
        QTest::newRow("year of three digits") << "annie" << "Ann" << "Lind" << "Ann" << "7" << "198" << "Please enter the full year of birth." << 3000;
        QTest::newRow("no day") << "annie" << "Ann" << "Lind" << "Ann" << "" << "1980" << "Please enter the day of birth." << 3000;
        QTest::newRow("several: the last failing stays") << "" << "" << "Lind" << "Ann" << "7" << "12" << "Please enter the full year of birth." << 3000;
    }
    void submissionChecksShowTheirMessageForItsTime()
    {
        QFETCH(QString, user);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, cfirst);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(int, ms);
        QVERIFY(!signIn().isEmpty());
        t.open(1080, 1920);
        auto *wizard = new AddUserScreen(true, t.root);
        // Set before submitting, so the message's display time runs on this clock and passes only
        // when advance() is called.
        VirtualTimerSource clock;
        wizard->setTimerSource(&clock);
        int added = 0;
        // Counts the announcements of an added person; it has to stay at 0, as a failed check must
        // not get as far as the service.
        wizard->addEventListener(CV_Event::USER_ADDED, t.root, [&](Event &) { ++added; });
        fill({user, first, "", last, cfirst, day, year});

        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        auto *desc = qobject_cast<TextField *>(ScenePath::find(stage(), "AddUser_Screen/desc_txt"));
        QVERIFY(desc);
        QCOMPARE(desc->text(), message);
        QCOMPARE(desc->alpha(), 1.0);
        QVERIFY(ScenePath::partsOutsideStage(stage(), wizard).isEmpty());
        if (QTest::currentDataTag() == QLatin1String("no current name"))
            QVERIFY(t.shot("wizard_message_1080x1920"));
        // Nothing was sent: submit and return stay.
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_return"));
        // Fully visible for its own time, then a one-second fade.
        clock.advance(ms - 1);
        QCOMPARE(desc->alpha(), 1.0);
        QVERIFY(!wizard->message()->fading());
        clock.advance(1);
        QVERIFY(wizard->message()->fading());
        // The clock isn't advanced any more, so the fade itself is waited for in real time.
        QVERIFY(SceneInput::waitFor([&] { return desc->alpha() == 0; }));
        QCOMPARE(added, 0);
        // Relies on the earlier cases having left the list empty, as signIn() doesn't clear it. Qt
        // Test runs the slots in the order they are declared, so a case that adds people belongs
        // below this one.
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 0);
    }

    void messageTableHoldsEachMessageWithItsTime()
    {
        // Every message the wizard can show, once, with a display time within 2 to 10 s.
        QStringList texts;
        for (const auto &m : AddUserScreen::Messages()) {
            QVERIFY(m.ms >= 2000 && m.ms <= 10000);
            texts << QLatin1String(m.text);
        }
        // removeDuplicates() returns how many entries it took out, so 0 means that all texts
        // differ.
        QCOMPARE(texts.removeDuplicates(), 0);
    }

    // The month goes in counted from 0 and comes out counted from 1 without padding, while the day
    // passes through unchanged: 1980, 4 and "07" give "1980-5-07".
    void sentBirthDateKeepsTheDayAsTyped_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("sent");
        QTest::newRow("May, day typed 07") << "1980" << 4 << "07" << "1980-5-07";
        QTest::newRow("May, day typed 7") << "1980" << 4 << "7" << "1980-5-7";
        QTest::newRow("no month chosen: January") << "1975" << 0 << "31" << "1975-1-31";
        QTest::newRow("December") << "2001" << 11 << "1" << "2001-12-1";
    }
    void sentBirthDateKeepsTheDayAsTyped()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(QString, day);
        QFETCH(QString, sent);
        // SentDob is static and works on its arguments alone, so no stage, wizard or service is
        // needed here.
        QCOMPARE(AddUserScreen::SentDob(year, month, day), sent);
    }

    // The two rows differ only on the review page, which shows the day as typed. The client's list
    // and the service must hold the same padded date for both.
    void addedPersonReachesTheServiceAndTheListFollows_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("review");
        QTest::newRow("day typed with its zero") << "07" << "5-07-1980";
        QTest::newRow("day typed alone") << "7" << "5-7-1980";
    }
    void addedPersonReachesTheServiceAndTheListFollows()
    {
        QFETCH(QString, day);
        QFETCH(QString, review);
        const QString email = signIn();
        QVERIFY(!email.isEmpty());
        t.open(1080, 1920);
        auto *wizard = new AddUserScreen(false, t.root);
        int added = 0;
        wizard->addEventListener(CV_Event::USER_ADDED, t.root, [&](Event &) { ++added; });
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_female"));
        typeInto("AddUser_Screen/setup_fields/username_txt", "maya");
        next();
        typeInto("AddUser_Screen/birth_fields/firstname_txt", "Maya");
        typeInto("AddUser_Screen/birth_fields/lastname_txt", "Lind");
        // The picker has to close on the choice before the day can be typed, since its cover lies
        // over the page.
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/birth_fields/month_combo"));
        QVERIFY(SceneInput::tapText(stage(), "May"));
        typeInto("AddUser_Screen/birth_fields/day_txt", day);
        typeInto("AddUser_Screen/birth_fields/year_txt", "1980");
        next();
        // A last name alone is enough for the current name; the check refuses only when, as in its
        // own row above, nothing at all was entered.
        typeInto("AddUser_Screen/current_fields/lastname_int_txt", "Berg");
        next();
        QCOMPARE(textAt("AddUser_Screen/review_fields/dob_txt"), review);
        QCOMPARE(textAt("AddUser_Screen/review_fields/name_txt"), QString("Maya Lind"));
        // First and middle name are empty, so the two joining blanks before "Berg" fold into one,
        // which stays in front.
        QCOMPARE(textAt("AddUser_Screen/review_fields/name_int_txt"), QString(" Berg"));

        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        // While the requests are out, submit and return are hidden.
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(!ScenePath::find(stage(), "AddUser_Screen/btn_return"));
        QVERIFY(SceneInput::waitFor([&] { return added == 1; }));
        // On the second data row the array still holds the person of the first, as nothing in the
        // suite empties it in between. A size of 1 thus shows that the new list replaces the old
        // one and isn't added to it.
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 1);
        const PersonRecord &person = *GlobalVarContainer::USERS_ARRAY.first();
        QCOMPARE(person.value("user_name").toString(), QString("maya"));
        // A day of "7" is padded to "07" for the comparison. The client's record has the form
        // 05/07/1980, the service's own answer below 1980-05-07.
        QCOMPARE(person.value("dob").toString(), QString("05/%1/1980").arg(day.rightJustified(2, '0')));
        // Read back from the service itself.
        const auto people = svc.app("get_users", PeopleService::login(email, kPass)).items();
        QCOMPARE(people.size(), 1);
        QCOMPARE(people.first().value("dob").toString(), QString("1980-05-%1").arg(day.rightJustified(2, '0')));
        QCOMPARE(people.first().value("gender").toString(), QString("1"));
        QCOMPARE(people.first().value("first_name").toString(), QString("Maya"));
        QCOMPARE(people.first().value("middle_name").toString(), QString(""));
        QCOMPARE(people.first().value("clast_name").toString(), QString("Berg"));
        // The wizard announces an added person through USER_ADDED alone; the screen-flow
        // operations are for its return button.
        QVERIFY(t.flow.calls.isEmpty());
    }

    void aRefusedOrUnreachableRequestLeavesTheWizardUsable()
    {
        const QString email = signIn();
        QVERIFY(!email.isEmpty());
        t.open(1280, 800);
        auto *wizard = new AddUserScreen(true, t.root);
        int added = 0;
        wizard->addEventListener(CV_Event::USER_ADDED, t.root, [&](Event &) { ++added; });
        // Filled once for the whole case: each submission below uses the same entries, so a failed
        // one must leave them in place.
        fill({"noah", "Noah", "", "Pike", "Noah", "12", "1990"});

        // The service refuses a login it cannot check: nothing is added, the wizard says so.
        GlobalVarContainer::ACCOUNT_PASSWORD = "not-the-password";
        // The password was changed after the wizard was built and filled, so this works only
        // because the login is read when the person is sent.
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(SceneInput::waitForText(stage(), "The person could not be added."));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_return"));
        QCOMPARE(added, 0);

        // The service is gone: after the client's last retry the wizard says so, and a
        // submission once it is back adds the person.
        GlobalVarContainer::ACCOUNT_PASSWORD = kPass;
        // One retry delay of 50 ms and a short transfer timeout let the client give up quickly, so
        // the final message comes within the wait. cleanup() restores the usual policy.
        ServiceChannel::Policy quick;
        quick.retryDelaysMs = {50};
        quick.transferTimeoutMs = 2000;
        PhpUtility::setPolicy(quick);
        svc.service.stop();
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(SceneInput::waitForText(stage(), "Cannot reach the Corvane service. Please try again."));
        QVERIFY(t.shot("wizard_unreachable_1280x800"));
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_submit"));
        QCOMPARE(added, 0);

        // Back, behind a relay that refuses until the client's first failed attempt: the line
        // says the service is retried, is clear again once an attempt is answered, and the
        // person is added.
        QVERIFY2(svc.service.restart(), svc.service.output().constData());
        // Listens only after the restart, because it has to be given the port the service has now.
        // From useForClient() on, the client's requests go through the relay.
        RecordingProxy relay;
        QVERIFY(relay.listen(svc.service.port()));
        relay.useForClient();
        relay.setRefusing(true);
        // Gives the message only while it is a staying one. A line that is cleared, or one that
        // fades after its time, counts as empty.
        auto lineNow = [wizard] { return wizard->message()->staying() ? wizard->message()->text() : QString(); };
        QStringList lines;
        QObject watch;
        // Notes the line first and then opens the relay, so the retry 50 ms later gets through.
        // The expected text also needs the wizard to have updated its line before this listener is
        // called.
        PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, &watch, [&](Event &) {
            lines << lineNow();
            relay.setRefusing(false);
        });
        PhpUtility::addEventListener(PhpUtilityEvent::ANSWERED_AGAIN, &watch, [&](Event &) { lines << lineNow(); });
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY2(SceneInput::waitFor([&] { return added == 1; }), qPrintable(wizard->message()->text()));
        // Exactly two entries: the retry notice at the one failed attempt and an empty line at the
        // first answer. Another failed attempt would add a third.
        QCOMPARE(lines, QStringList({ServiceRetryNotice::RETRYING, QString()}));
        // Points the client back at the service before the relay goes out of scope, for the cases
        // that follow.
        svc.service.useForClient();
        // One person after three submissions: the refused and the unreachable one left nothing
        // behind in the service.
        QCOMPARE(svc.app("get_users", PeopleService::login(email, kPass)).items().size(), 1);
    }

    void aPeopleReplyWithoutDataIsNoList()
    {
        // A peer that says "success" to everything: the add counts, but its people reply has
        // no `data` element, so the list stays as it was and nothing is announced.
        LocalHttpServer peer;
        QVERIFY(peer.listen());
        peer.serve("/admin/app_admin.php", {200, "text/plain", "success"});
        // The order matters: the variable is set, Settings reads it again, and only then does the
        // client take its address from Settings.
        qputenv("CORVANE_SERVICE_BASE_ADDRESS", peer.url("/admin/").toUtf8());
        Settings::reload();
        PhpUtility::ReadSettings();
        GlobalVarContainer::ACCOUNT_EMAIL = "peer@example.org";
        GlobalVarContainer::ACCOUNT_PASSWORD = kPass;
        // Compared by pointer at the end, so even a rebuilt list with an equal record in it would
        // fail the case.
        auto kept = std::make_shared<PersonRecord>(PersonRecord{{"user_name", "kept"}});
        GlobalVarContainer::USERS_ARRAY = {kept};

        t.open(1080, 1920);
        auto *wizard = new AddUserScreen(false, t.root);
        int added = 0;
        wizard->addEventListener(CV_Event::USER_ADDED, t.root, [&](Event &) { ++added; });
        fill({"pia", "Pia", "", "Moss", "Pia", "3", "1999"});
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        QVERIFY(SceneInput::waitForText(stage(), "Cannot reach the Corvane service."));
        QCOMPARE(peer.requests, 2); // add_user, then get_users
        QCOMPARE(added, 0);
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 1);
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.first(), kept);
        QVERIFY(ScenePath::find(stage(), "AddUser_Screen/btn_return"));

        // The person went in already: a new submission only asks for the people again.
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_submit"));
        // Once nothing is out any more, the screen has handled the reply and posted all it will.
        QVERIFY(SceneInput::waitFor([&] {
            // The count alone rises as soon as the request arrives, before its reply is handled.
            // Submit being back and no request pending show that nothing more will follow, which
            // makes the exact count below meaningful.
            return peer.requests == 3 && ScenePath::find(stage(), "AddUser_Screen/btn_submit")
                   && PhpUtility::pendingRequests() == 0;
        }));
        QCOMPARE(peer.requests, 3);
        QCOMPARE(added, 0);
        svc.service.useForClient();
    }

    void instructionsOpenTheHelpPageOnEachPage()
    {
        // The opener only reports success, so no browser window opens during the run. The counter
        // is reset because it is shared by the whole process.
        SystemBrowser::setOpener([](const QUrl &) { return true; });
        SystemBrowser::resetRequests();
        t.open(1280, 800);
        new AddUserScreen(true, t.root);
        // Covers the setup, birth and current name pages; the last Next leads to the review page,
        // where the loop ends without a tap.
        for (int page = 0; page < 3; ++page) {
            QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_instructions"));
            QCOMPARE(SystemBrowser::requestCount(), page + 1);
            QCOMPARE(SystemBrowser::lastRequest().toString(), Settings::value(Settings::PAGE_NAME_REGISTRATION_HELP));
            next();
        }
        // Removes the opener set above so that it doesn't reach into later cases.
        SystemBrowser::setOpener({});
    }

    // The wizard's first constructor argument decides where its return button leads: true goes
    // back to the login, false to the list of people.
    void returnButtonHandsOverInBothForms_data()
    {
        QTest::addColumn<bool>("toLogin");
        QTest::addColumn<QString>("call");
        QTest::newRow("welcome form") << true << "onReturnToLogin";
        QTest::newRow("list form") << false << "onCancelUserAdded";
    }
    void returnButtonHandsOverInBothForms()
    {
        QFETCH(bool, toLogin);
        QFETCH(QString, call);
        t.open(1280, 800);
        new AddUserScreen(toLogin, t.root);
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_return"));
        // The recording flow leaves the screen standing, so the button can be tapped twice. The
        // hand-over must still be made only once.
        QVERIFY(SceneInput::tap(stage(), "AddUser_Screen/btn_return"));
        QCOMPARE(t.flow.calls, QStringList({call}));
    }
};

// Supplies main() with the application object and runs the slots. The moc file has to be included
// below, because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAddUser)
#include "tst_adduser.moc"
