// The personality profile after the current person's names were saved in person editing: the
// editor (real, on the stage, against the real service) saves the names, the cached documents
// go, and the profile opened afterwards is shown but leaves no cached file; the person built
// again from the service (as after a restart) gets a profile with the new names, kept again.
#include "EditUserScreen.h"
#include "GlobalVarContainerParsers.h"
#include "PhpUtilityEvent.h"
#include "ProfileScreenRun.h"
#include "ReadingsReset.h"

class TestProfileAfterNames : public QObject
{
    Q_OBJECT

private:
    static constexpr int kBuildTimeout = ProfileScreenRun::kBuildTimeout;

    // The account's people through the web-service client, as the welcome screen loads them.
    static bool loadPeople(const QString &email, const QString &password)
    {
        GlobalVarContainer::ACCOUNT_EMAIL = email;
        GlobalVarContainer::ACCOUNT_PASSWORD = password;
        QObject owner;
        bool done = false;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) {
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &owner);
            GlobalVarContainerParsers::ParseUsers(PhpUtility::myXML);
            done = true;
        });
        PhpUtility::SaveNewData({{"email", email}, {"password", password}, {"ui", "get_users"}});
        return QTest::qWaitFor([&] { return done; }, 10000) && !GlobalVarContainer::USERS_ARRAY.isEmpty();
    }

    static QStringList htmlFiles(const QString &folder)
    {
        return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    }

private slots:
    void profileAfterTheCurrentPersonsNamesChanged()
    {
        ProfileScreenRun run;
        QVERIFY2(run.start(540, 960, QStringLiteral(CORVANE_SERVICE_CONTENT)), run.service.output().constData());
        const QString email = QStringLiteral("names@example.org");
        const QString pass = QStringLiteral("sesame-1");
        QVERIFY(run.service.post("app_admin.php", {{"ui", "add_account"}, {"email", email}, {"password", pass}, {"affiliate", "0"}}).isWord("success"));
        QVERIFY(run.service.post("app_admin.php", {{"ui", "add_user"}, {"email", email}, {"password", pass},
                                                   {"first_name", "Mary"}, {"middle_name", "Ann"}, {"last_name", "ONeil"},
                                                   {"cfirst_name", "Mary"}, {"cmiddle_name", ""}, {"clast_name", "ONeil"},
                                                   {"dob", "1985-07-14"}, {"gender", "1"}, {"user_name", "mary"}, {"vendor", "9"}})
                    .isWord("success"));
        QVERIFY(loadPeople(email, pass));
        const PersonRecordPtr record = GlobalVarContainer::USERS_ARRAY.first();
        User::Create(*record);
        // A document of the person from before the edit.
        QVERIFY(CachedDocument::WriteNow(CachedDocument::ProfileName(), QStringLiteral("<p>old names</p>")));

        // The editor saves a new current first name.
        Stage *stage = run.stage.get();
        auto *editor = new EditUserScreen(record, run.main.get());
        editor->setScale(540 / 600.0);
        QVERIFY(SceneInput::tap(stage, "name_fields/firstname_int_txt"));
        SceneInput::key(stage, "SelectAll");
        SceneInput::type(stage, "Marian");
        QVERIFY(SceneInput::tap(stage, "EditUser_Screen/btn_save"));
        QVERIFY(QTest::qWaitFor([&] { return editor->message()->text().startsWith("Name changed."); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return htmlFiles(run.storage()).isEmpty(); }, 10000));
        delete editor;
        QVERIFY(!ReadingsReset::MayCacheCurrentPerson());

        // Shown (with the names the person was built with), but not kept.
        run.open();
        QVERIFY(run.waitBuilt());
        QVERIFY(QTest::qWaitFor([&] { return run.screen && run.screen->findChild<WebView *>(); }, 10000));
        QVERIFY(htmlFiles(run.storage()).isEmpty());
        run.closeScreen();

        // As after a restart: the person built again from the service's record.
        QVERIFY(loadPeople(email, pass));
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.first()->value("cfirst_name").toString(), QString("Marian"));
        User::Create(*GlobalVarContainer::USERS_ARRAY.first());
        QVERIFY(ReadingsReset::MayCacheCurrentPerson());
        run.open();
        QVERIFY(run.waitBuilt());
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(run.cachedPath()); }, 20000));
        QVERIFY(ProfileScreenRun::readFile(run.cachedPath()).contains("Marian"));
        run.stop();
    }
};

PROFILE_SCREEN_TEST_MAIN(TestProfileAfterNames)
#include "tst_profileafternames.moc"
