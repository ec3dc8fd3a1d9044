// Pictures of the entry screens as a user sees them, at a phone size (1080 × 1920) and a
// desktop window (1280 × 800), written to gallery/screens/ in the build folder: the licence
// agreement, the welcome screen, its messages and the password-reset popup with its messages.
// Each state is reached by taps through the real Main against the real service, and each is
// checked: every named part inside the stage, no two buttons overlapping.
#include "EntryRun.h"
#include "EULA.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "ScenePath.h"
#include "WelcomeScreen.h"

#include <QDir>

class TestEntryGallery : public QObject
{
    Q_OBJECT

private:
    // Writes the stage to gallery/screens/<name>_<w>x<h>.png and checks its layout.
    void shot(EntryRun &run, const QString &name)
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/screens");
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/%2_%3x%4.png").arg(dir, name).arg(run.stage->width()).arg(run.stage->height());
        QVERIFY(run.stage->viewport()->grab().save(file));
        const QStringList outside = ScenePath::partsOutsideStage(run.stage.get());
        QVERIFY2(outside.isEmpty(), qPrintable(name + QStringLiteral(": outside: ") + outside.join(QStringLiteral(", "))));
        const QStringList overlaps = ScenePath::overlappingButtons(run.stage.get());
        QVERIFY2(overlaps.isEmpty(), qPrintable(name + QStringLiteral(": overlapping: ") + overlaps.join(QStringLiteral(", "))));
    }

    void enter(EntryRun &run, const QString &path, const QString &text)
    {
        QVERIFY(run.typeInto(path, text));
    }

    // Fades and their end states are not what these pictures show: wait for the message.
    void message(EntryRun &run, const QString &text)
    {
        QVERIFY2(run.waitText(text), qPrintable(text));
    }

private slots:
    void entryScreens_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
    }
    void entryScreens()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const ServiceAnswer a = run.service.post(QStringLiteral("app_admin.php"),
            {{"ui", "add_account"}, {"email", "known@example.com"}, {"password", "secret77"}, {"affiliate", "0"}});
        QCOMPARE(a.body.trimmed(), QByteArray("success"));
        run.start(w, h);
        QVERIFY(run.waitText(QStringLiteral("I ACCEPT")));
        shot(run, QStringLiteral("eula"));
        // Scrolled to the end of the agreement by its bar's thumb.
        PScroller *bar = run.main->eula()->scroller();
        QVERIFY(bar && bar->isVisible());
        QVERIFY(SceneInput::swipe(run.stage.get(), QStringLiteral("Eula_Popup/scroller/scroller"), 0, h));
        QVERIFY(SceneInput::waitFor([&] { return bar->ScrollAmnt > 0; }));
        QVERIFY(SceneInput::waitStill(run.stage.get(), QStringLiteral("Eula_Popup"))); // the text's slide ended
        shot(run, QStringLiteral("eula_end"));

        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        shot(run, QStringLiteral("welcome"));

        const QString email = QStringLiteral("Welcome_Screen/email_txt");
        const QString pass = QStringLiteral("Welcome_Screen/pass_txt");
        enter(run, email, QStringLiteral("known.example.com"));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        message(run, WelcomeScreen::BAD_EMAIL.text);
        shot(run, QStringLiteral("welcome_bad_email"));

        enter(run, email, QStringLiteral("known@example.com"));
        enter(run, pass, QStringLiteral("abc"));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        message(run, WelcomeScreen::BAD_PASSWORD.text);
        shot(run, QStringLiteral("welcome_bad_password"));

        enter(run, pass, QStringLiteral("wrongpass"));
        // The password shown in clear while the login is out (buttons dimmed).
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_pass")));
        // Clicked without a turn of the event loop, so that the answer cannot come before the
        // waiting message is read.
        DisplayObject *login = ScenePath::find(run.stage.get(), QStringLiteral("Welcome_Screen/btn_login"));
        QVERIFY(login);
        login->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        QCOMPARE(run.textAt(QStringLiteral("Welcome_Screen/desc_txt")), WelcomeScreen::ATTEMPTING_LOGIN.text);
        shot(run, QStringLiteral("welcome_attempting_login"));
        message(run, WelcomeScreen::LOGIN_REFUSED.text);
        shot(run, QStringLiteral("welcome_login_refused"));

        enter(run, pass, QStringLiteral("secret77"));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/savebox"))); // unticked
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_reigster")));
        message(run, WelcomeScreen::DUPLICATE.text);
        shot(run, QStringLiteral("welcome_duplicate"));

        // Without the service (two quick attempts instead of the long retries).
        PhpUtility::setPolicy({{50}, 2000});
        run.service.stop();
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        message(run, WelcomeScreen::SERVICE_UNREACHABLE.text);
        shot(run, QStringLiteral("welcome_service_unreachable"));

        // The reset popup and its messages (the first ones still without the service).
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_forgot")));
        QVERIFY(run.waitPart(QStringLiteral("RetrievePassword_Popup/btn_submit")));
        shot(run, QStringLiteral("reset"));
        enter(run, QStringLiteral("RetrievePassword_Popup/email_txt"), QStringLiteral("nobody"));
        QVERIFY(run.tap(QStringLiteral("RetrievePassword_Popup/btn_submit")));
        message(run, WelcomeScreen::RESET_BAD_EMAIL.text);
        shot(run, QStringLiteral("reset_bad_email"));
        enter(run, QStringLiteral("RetrievePassword_Popup/email_txt"), QStringLiteral("stranger@example.com"));
        // Clicked without a turn of the event loop: the refused attempt, and the retry line it
        // brings, cannot be heard before the sending message is read.
        DisplayObject *submit = ScenePath::find(run.stage.get(), QStringLiteral("RetrievePassword_Popup/btn_submit"));
        QVERIFY(submit);
        submit->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        QCOMPARE(run.textAt(QStringLiteral("RetrievePassword_Popup/mssg_txt")), WelcomeScreen::RESET_SENDING.text);
        shot(run, QStringLiteral("reset_sending"));
        message(run, WelcomeScreen::RESET_FAILED.text);
        shot(run, QStringLiteral("reset_failed"));
        // The service back.
        QVERIFY(run.service.restart());
        run.service.useForClient();
        PhpUtility::setPolicy(ServiceChannel::Policy());
        QVERIFY(run.tap(QStringLiteral("RetrievePassword_Popup/btn_submit")));
        message(run, WelcomeScreen::RESET_UNKNOWN.text);
        shot(run, QStringLiteral("reset_unknown"));
        enter(run, QStringLiteral("RetrievePassword_Popup/email_txt"), QStringLiteral("known@example.com"));
        QVERIFY(run.tap(QStringLiteral("RetrievePassword_Popup/btn_submit")));
        message(run, QStringLiteral("A password reset has been sent"));
        shot(run, QStringLiteral("reset_sent"));

    }

    void chosenPerson_data() { entryScreens_data(); }
    void chosenPerson()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        EntryRun run;
        QVERIFY2(run.startService(), run.service.output().constData());
        const FieldList login = {{"email", "long@example.com"}, {"password", "secret77"}};
        QCOMPARE(run.service.post(QStringLiteral("app_admin.php"), login + FieldList{{"ui", "add_account"}, {"affiliate", "0"}})
                     .body.trimmed(), QByteArray("success"));
        // A birth name of 44 letters.
        QCOMPARE(run.service.post(QStringLiteral("app_admin.php"), login + FieldList{
                     {"ui", "add_user"}, {"user_name", "max"}, {"first_name", "Maximiliana"},
                     {"middle_name", "Theodora"}, {"last_name", "Wolkenstein-Rheinfeldern"},
                     {"cfirst_name", "Max"}, {"cmiddle_name", ""}, {"clast_name", "Stone"},
                     {"dob", "1985-12-24"}, {"gender", "1"}, {"vendor", "9"}}).body.trimmed(),
                 QByteArray("success"));
        run.start(w, h);
        QVERIFY(run.waitText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/email_txt"), QStringLiteral("long@example.com")));
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/pass_txt"), QStringLiteral("secret77")));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
        QVERIFY(SceneInput::waitFor([&] { return ScenePath::findText(run.stage.get(), QStringLiteral("max")); }));
        QVERIFY(run.tapText(QStringLiteral("max")));
        QVERIFY(run.waitText(QStringLiteral("MAXIMILIANA THEODORA WOLKENSTEIN-RHEINFELDERN")));
        QVERIFY(SceneInput::waitGone(run.stage.get(), QStringLiteral("SelectUser_Screen")));
        QTRY_VERIFY(!run.main->cover()->isVisible());
        shot(run, QStringLiteral("person"));
        // The long name shrinks into the room left of the date.
        const QRectF name = ScenePath::find(run.stage.get(), QStringLiteral("Sub_Header/name_txt"))->boundsIn(nullptr);
        const QRectF date = ScenePath::find(run.stage.get(), QStringLiteral("Sub_Header/date_txt"))->boundsIn(nullptr);
        QCOMPARE(run.textAt(QStringLiteral("Sub_Header/date_txt")), QStringLiteral("DECEMBER 24, 1985"));
        QVERIFY(name.left() >= 0);
        QVERIFY(name.right() < date.left());
    }
};

QTEST_MAIN(TestEntryGallery)
#include "tst_entrygallery.moc"
