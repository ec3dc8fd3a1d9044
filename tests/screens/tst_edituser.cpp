// The person editor on its own in a real scene against the real service: its fields from the
// shared record, the two tabs switched on press with both pages' entries kept, and the checks
// of EDIT NAME before any request, as one table of cases with their display times.
#include "EditUserScreen.h"
#include "ScreenTestStage.h"
#include "TextField.h"
#include "VirtualTimerSource.h"

// Drives one EditUserScreen through real taps and keys and compares what its fields, tabs and
// message show. A test first calls open(), which builds the stage, the record and the screen in
// that order; it then acts through typeInto() and SceneInput and reads back through text(). The
// service is started once in initTestCase() and stays up for all the tests, while cleanup() takes
// the screen and stage down after each test function and data row. Message times run on a virtual
// timer source, so a test moves the clock itself instead of waiting.
class TestEditUser : public QObject
{
    Q_OBJECT

private:
    ScreenTestStage t;
    PeopleService svc;
    VirtualTimerSource timers;
    QPointer<EditUserScreen> screen;
    PersonRecordPtr record;

    void open(int w, int h)
    {
        t.open(w, h);
        record = std::make_shared<PersonRecord>(PersonRecord{
            {"id", 4711}, {"user_name", "maryann"}, {"dob", "07/14/1985"}, {"gender", 1},
            {"first_name", "Mary"}, {"middle_name", "Ann"}, {"last_name", "O'Neil"},
            {"cfirst_name", "Mary"}, {"cmiddle_name", ""}, {"clast_name", "O'Neil"}});
        screen = new EditUserScreen(record, t.root);
        // The smaller ratio wins, so a 600 by 700 layout fits both ways: 1080 x 1920 gives
        // min(1.8, 2.74) = 1.8, and 1280 x 800 gives min(2.13, 1.14) = 1.14. The divisors are
        // floating point because integer division would cut 1.8 down to 1.
        screen->setScale(qMin(w / 600.0, h / 700.0));
        screen->setTimerSource(&timers);
    }
    // Replaces a field's whole content. The tap comes first to put the keys into that field, and a
    // tap that fails returns false before any key is sent. Empty text needs Backspace: typing
    // nothing would leave the selected old content standing.
    bool typeInto(const QString &path, const QString &text)
    {
        if (!SceneInput::tap(t.stage.get(), path))
            return false;
        SceneInput::key(t.stage.get(), "SelectAll");
        if (text.isEmpty())
            SceneInput::key(t.stage.get(), "Backspace");
        else
            SceneInput::type(t.stage.get(), text);
        return true;
    }
    QString text(const QString &path)
    {
        auto *f = qobject_cast<TextField *>(ScenePath::find(t.stage.get(), path));
        return f ? f->text() : QString("<none>");
    }

private slots:
    void initTestCase()
    {
        GlobalVarContainer::Reset();
        QVERIFY(svc.start());
    }
    // Qt Test calls this after each test function and data row, and one test also calls it by
    // hand. A second call is harmless for the screen: the QPointer is null once the screen is
    // gone, and deleting null does nothing. The screen goes before the stage it stands on.
    void cleanup()
    {
        delete screen.data();
        t.close();
    }

    void fieldsTabsAndEntriesKept()
    {
        open(1080, 1920);
        Stage *stage = t.stage.get();
        QCOMPARE(text("EditUser_Screen/name_txt"), QString("Mary O'Neil"));
        QCOMPARE(text("EditUser_Screen/dob_txt"), QString("07/14/1985"));
        QCOMPARE(text("name_fields/middlename_txt"), QString("Ann"));
        QCOMPARE(text("name_fields/cmiddle_name"), QString("<none>"));
        QCOMPARE(text("name_fields/lastname_int_txt"), QString("O'Neil"));
        // Only the active tab's page can be found on the stage; the other page's fields are
        // absent, not just hidden.
        QVERIFY(!ScenePath::find(stage, "login_fields/email_txt"));
        // Tabs: 10 below the header, EDIT LOGIN ending 40 inside its right edge, EDIT NAME 40
        // to its left; the active one at full opacity.
        DisplayObject *header = screen->part("header");
        DisplayObject *nameTab = screen->part("tab_name");
        DisplayObject *loginTab = screen->part("tab_login");
        QCOMPARE(loginTab->y(), header->y() + header->height() + 10);
        QCOMPARE(loginTab->x() + loginTab->width(), header->x() + header->width() - 40);
        QCOMPARE(nameTab->x() + nameTab->width(), loginTab->x() - 40);
        QCOMPARE(nameTab->alpha(), 1.0);
        QCOMPARE(loginTab->alpha(), 0.6);
        QVERIFY(ScenePath::partsOutsideStage(stage, screen).isEmpty());
        QVERIFY2(ScenePath::overlappingButtons(stage, screen).isEmpty(), qPrintable(ScenePath::overlappingButtons(stage, screen).join(", ")));

        QVERIFY(typeInto("name_fields/firstname_txt", "Marie"));
        // A press is enough to switch.
        const QPointF at = loginTab->boundsIn(nullptr).center();
        // Press and release are sent apart so that the check between them proves the switch
        // doesn't wait for the release.
        QTest::mousePress(stage->viewport(), Qt::LeftButton, {}, stage->mapFromScene(at));
        QVERIFY(!screen->EDITTING_NAME);
        QTest::mouseRelease(stage->viewport(), Qt::LeftButton, {}, stage->mapFromScene(at));
        QCOMPARE(loginTab->alpha(), 1.0);
        QCOMPARE(nameTab->alpha(), 0.6);
        QVERIFY(!ScenePath::find(stage, "name_fields/firstname_txt"));
        QVERIFY(typeInto("login_fields/email_txt", "mary@example.org"));
        QVERIFY(SceneInput::tap(stage, "EditUser_Screen/tab_name"));
        QCOMPARE(text("name_fields/firstname_txt"), QString("Marie"));
        QVERIFY(SceneInput::tap(stage, "EditUser_Screen/tab_login"));
        QCOMPARE(text("login_fields/email_txt"), QString("mary@example.org"));
        QVERIFY(ScenePath::partsOutsideStage(stage, screen).isEmpty());
        // Nothing is sent by switching: the record keeps its names until Save.
        QCOMPARE(record->value("first_name").toString(), QString("Mary"));
    }

    void nameChecksBeforeAnyRequest_data()
    {
        QTest::addColumn<QStringList>("names"); // the six, birth then current
        QTest::addColumn<QString>("message");
        // Each row fails one check only: the first two keep a current name, and the last keeps the
        // birth last name. A lone blank counts as empty, in the birth last name and in the current
        // middle name alike.
        QTest::newRow("no birth last name") << QStringList{"Mary", "Ann", "", "Mary", "", "O'Neil"} << "Please enter a last name";
        QTest::newRow("birth last name a single blank") << QStringList{"Mary", "Ann", " ", "Mary", "", "O'Neil"} << "Please enter a last name";
        QTest::newRow("no current name") << QStringList{"Mary", "Ann", "O'Neil", "", " ", ""} << "Please enter the name you introduce yourself with";
    }
    void nameChecksBeforeAnyRequest()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        open(1280, 800);
        // The order must match the names column, since index i pairs a path with its text: index 2
        // is the birth last name, index 5 the current one.
        const QStringList paths = {"name_fields/firstname_txt", "name_fields/middlename_txt", "name_fields/lastname_txt",
                                   "name_fields/firstname_int_txt", "name_fields/middlename_int_txt", "name_fields/lastname_int_txt"};
        for (int i = 0; i < 6; ++i)
            QVERIFY(typeInto(paths.at(i), names.at(i)));
        QVERIFY(SceneInput::tap(t.stage.get(), "EditUser_Screen/btn_save"));
        // Read straight after the tap, without waiting: the check runs within the tap and the
        // message is already set.
        QCOMPARE(screen->message()->text(), message);
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(record->value("last_name").toString(), QString("O'Neil"));
        // The two advances below rest on this time: at 2999 ms the message still stands, and one
        // more millisecond reaches 3000 and starts the fade.
        QCOMPARE(MessageTable::find(EditUserScreen::Messages(), "no_current_name").ms, 3000);
        timers.advance(2999);
        QVERIFY(!screen->message()->fading());
        timers.advance(1);
        QVERIFY(screen->message()->fading());
        // Save and Cancel stay armed.
        QCOMPARE(ScenePath::find(t.stage.get(), "EditUser_Screen/btn_save")->alpha(), 1.0);
    }

    void cancelAndCloseRaiseClosePageOnce()
    {
        for (const char *button : {"EditUser_Screen/btn_cancel", "EditUser_Screen/btn_close"}) {
            open(1080, 1920);
            int closes = 0;
            screen->addEventListener(CV_Event::CLOSE_PAGE, t.root, [&](Event &) { ++closes; });
            QVERIFY(SceneInput::tap(t.stage.get(), button));
            // The second tap still finds its button, yet must raise no second CLOSE_PAGE.
            QVERIFY(SceneInput::tap(t.stage.get(), button));
            QCOMPARE(closes, 1);
            // Each button needs a fresh screen, because the first one has already raised its
            // event.
            cleanup();
        }
    }
};

QTEST_MAIN(TestEditUser)
#include "tst_edituser.moc"
