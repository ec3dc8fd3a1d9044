// The welcome screen's messages as one table: for each situation, the messages the status
// line (or the reset popup's) shows in order, each with its own display time, and the last one
// fading out over one second once its time is up. The screen is tapped by part name on a real
// stage against the real service (or a relay before it that refuses at first), a real
// saved-login store, and a page that is not the service's; display times run on a recording
// timer source so they can be read and run.
#include "CV_Event.h"
#include "DataManager.h"
#include "GlobalVarContainer.h"
#include "MemoryKeyStore.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "RecordingProxy.h"
#include "ReservedPort.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "ServiceRetryNotice.h"
#include "Settings.h"
#include "Stage.h"
#include "StartupDecisions.h"
#include "TextField.h"
#include "TimedMessage.h"
#include "WelcomeScreen.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Shown = QList<QPair<QString, int>>;
const QString kKnown = QStringLiteral("known@example.com");
const QString kPassword = QStringLiteral("secret77");

// Display times that a test reads back and runs by hand.
class RecordingTimers : public TimerSource
{
public:
    // One started timer. pending is shared with the handle given to the caller, so the record
    // tells whether the time is still wanted, and the handle can be dropped even after this source
    // is gone.
    struct Started
    {
        int ms;
        std::function<void()> action;
        std::shared_ptr<bool> pending;
    };
    // Nothing runs by itself: the time and the action are only recorded, and a test calls the
    // action when it wants the time to be up. Destroying the returned handle cancels the timer,
    // which here just clears its pending flag.
    std::unique_ptr<Timer> startOneShot(int ms, std::function<void()> action) override
    {
        auto pending = std::make_shared<bool>(true);
        started.append({ms, std::move(action), pending});
        struct Handle : Timer
        {
            std::shared_ptr<bool> pending;
            ~Handle() override { *pending = false; }
        };
        auto h = std::make_unique<Handle>();
        h->pending = pending;
        return h;
    }
    // Timers whose handle still exists, oldest first. The result holds copies, so calling an
    // action that starts another timer does not disturb the list being read.
    QList<Started> live() const
    {
        QList<Started> out;
        for (const Started &s : started)
            if (*s.pending)
                out.append(s);
        return out;
    }
    QList<Started> started;
};

// A web page where the service should be (a network that hands out its own sign-in page).
class ForeignPage : public QTcpServer
{
public:
    // Sends the same HTML page once the first bytes arrive, without looking at what was asked.
    // Status 200, a matching Content-Length and a closed connection make it a complete, successful
    // HTTP reply, so the client can reject it only by its content and not as a failed connection.
    ForeignPage()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s] {
                s->readAll();
                const QByteArray body = "<html><body><h1>Welcome to the guest network</h1></body></html>";
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/admin/").arg(serverPort()); }
};

// DataManager reports its start-up result to such an object. Here no screen follows; decided only
// tells initTestCase that the start-up has come to a result.
class NoDecisions : public StartupDecisions
{
public:
    void ShowEula() override {}
    void AutoLoginAccount(const SavedLoginRecord &) override {}
    void ShowWelcome() override { decided = true; }
    void ShowStorageFailure(const QString &) override { decided = true; }
    bool decided = false;
};

// Puts the screen's own message constants into the text and time pairs that TimedMessage::shown
// reports, so the table names messages and does not repeat their wording or milliseconds.
Shown messages(std::initializer_list<WelcomeScreen::Message> list)
{
    Shown out;
    for (const auto &m : list)
        out.append({m.text, m.ms});
    return out;
}

} // namespace

// A welcome screen alone on a real stage, its times on a recording source.
struct ScreenOnStage
{
    ScreenOnStage()
    {
        stage.resize(600, 900);
        screen = new WelcomeScreen(timers);
        stage.addRoot(screen);
        stage.show();
        screen->addEventListener(CV_Event::LOGIN_ACCEPTED, screen, [this](Event &) { raised = true; });
    }
    Stage stage;
    RecordingTimers timers;
    WelcomeScreen *screen = nullptr;
    bool raised = false; // LOGIN_ACCEPTED
};

class TestWelcomeMessages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_storage;
    ServiceProcess m_service;
    MemoryKeyStore m_keys;
    NoDecisions m_decisions;
    // Declared last, so it is destroyed before the key store and the decisions object whose
    // addresses it gets.
    std::unique_ptr<DataManager> m_store;

    // Runs one step of a row: "type PATH TEXT", "tap PATH", "tap-text TEXT".
    bool step(Stage *stage, const QString &line)
    {
        // Only the first blank separates the verb, and for type the next one ends the path; all
        // that follows is typed as it stands. The step for the single blank password ends in two
        // blanks: the first ends the path, the second is the text.
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("tap"))
            return SceneInput::tap(stage, rest);
        if (verb == QLatin1String("tap-text"))
            return SceneInput::tapText(stage, rest);
        if (verb == QLatin1String("type")) {
            const QString path = rest.section(QLatin1Char(' '), 0, 0);
            if (!SceneInput::tap(stage, path))
                return false;
            SceneInput::type(stage, rest.section(QLatin1Char(' '), 1));
            return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // This and the storage folder have to be set before DataManager is created, so that
        // neither the settings nor the saved logins of the machine take part.
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        qputenv("CORVANE_STORAGE_DIR", m_storage.path().toUtf8());
        GlobalVarContainer::Reset();
        QVERIFY2(m_service.start(), m_service.output().constData());
        const ServiceAnswer a = m_service.post(QStringLiteral("app_admin.php"),
            {{"ui", "add_account"}, {"email", kKnown}, {"password", kPassword}, {"affiliate", "0"}});
        QCOMPARE(a.body.trimmed(), QByteArray("success"));
        m_store = std::make_unique<DataManager>(&m_decisions, &m_keys);
        m_store->EULA_Accepted(); // installs the ready-made database
        QTRY_VERIFY(m_decisions.decided);
        GlobalVarContainer::DATA_MANAGER = m_store.get();
        // Two quick attempts instead of the long retries, for the rows without a service.
        PhpUtility::setPolicy({{50}, 2000});
    }

    void eachMessageWithItsTime_data()
    {
        QTest::addColumn<QString>("service"); // "real", "down", "foreign" or "refusing" (at first)
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("line");     // "desc_txt" (the screen's) or "mssg_txt" (the popup's)
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<bool>("accepted");    // LOGIN_ACCEPTED raised

        const QString email = QStringLiteral("type Welcome_Screen/email_txt ");
        const QString pass = QStringLiteral("type Welcome_Screen/pass_txt ");
        const QString login = QStringLiteral("tap Welcome_Screen/btn_login");
        const QString reg = QStringLiteral("tap Welcome_Screen/btn_reigster");
        const QString forgot = QStringLiteral("tap Welcome_Screen/btn_forgot");
        const QString resetEmail = QStringLiteral("type RetrievePassword_Popup/email_txt ");
        const QString submit = QStringLiteral("tap RetrievePassword_Popup/btn_submit");
        using W = WelcomeScreen;
        // The notice has time 0: it has no end of its own and stays until the next message
        // replaces it.
        const W::Message retrying{ServiceRetryNotice::RETRYING, 0};

        // The form's own checks come first: a refused entry shows its one message, without
        // ATTEMPTING_LOGIN before it.
        QTest::newRow("login, e-mail without @") << "real" << QStringList{email + "ann.example.com", pass + kPassword, login}
                                                 << "desc_txt" << messages({W::BAD_EMAIL}) << false;
        QTest::newRow("register, e-mail without domain") << "real" << QStringList{email + "ann@", pass + kPassword, reg}
                                                         << "desc_txt" << messages({W::BAD_EMAIL}) << false;
        QTest::newRow("bad e-mail and short password: only the e-mail")
            << "real" << QStringList{email + "ann", pass + "abc", login} << "desc_txt" << messages({W::BAD_EMAIL}) << false;
        QTest::newRow("5-character password") << "real" << QStringList{email + kKnown, pass + "abcde", login}
                                              << "desc_txt" << messages({W::BAD_PASSWORD}) << false;
        QTest::newRow("single blank password") << "real" << QStringList{email + kKnown, pass + " ", reg}
                                               << "desc_txt" << messages({W::BAD_PASSWORD}) << false;
        // The six characters of abcdef get past the form, while the five of abcde above do not, so
        // here the refusal is the service's answer.
        QTest::newRow("wrong password") << "real" << QStringList{email + kKnown, pass + "abcdef", login}
                                        << "desc_txt" << messages({W::ATTEMPTING_LOGIN, W::LOGIN_REFUSED}) << false;
        QTest::newRow("login accepted (6-character password)")
            << "real" << QStringList{email + kKnown, pass + kPassword, login} << "desc_txt"
            << messages({W::ATTEMPTING_LOGIN, W::LOGIN_SUCCESS, W::ACCESSING_USERS}) << true;
        QTest::newRow("duplicate registration") << "real" << QStringList{email + kKnown, pass + kPassword, reg}
                                                << "desc_txt" << messages({W::DUPLICATE}) << false;
        QTest::newRow("registration accepted") << "real" << QStringList{email + "new@example.com", pass + kPassword, reg}
                                               << "desc_txt" << messages({W::REGISTRATION_SUCCESS, W::ACCESSING_USERS}) << true;
        // There is no connection at all: the first failed attempt brings the notice, the second
        // and last one the final message.
        QTest::newRow("login, no service") << "down" << QStringList{email + kKnown, pass + kPassword, login}
                                           << "desc_txt" << messages({W::ATTEMPTING_LOGIN, retrying, W::SERVICE_UNREACHABLE}) << false;
        // The first attempt is refused and the notice appears; the retry gets through, so the text
        // of the running request comes back before its result. ATTEMPTING_LOGIN is therefore
        // expected twice.
        QTest::newRow("login, service refusing at first")
            << "refusing" << QStringList{email + kKnown, pass + kPassword, login} << "desc_txt"
            << messages({W::ATTEMPTING_LOGIN, retrying, W::ATTEMPTING_LOGIN, W::LOGIN_SUCCESS, W::ACCESSING_USERS}) << true;
        // A reply did arrive, so there is no retry notice in between, and the end is
        // SERVICE_UNREADABLE instead of SERVICE_UNREACHABLE.
        QTest::newRow("login, a page that is not the service's")
            << "foreign" << QStringList{email + kKnown, pass + kPassword, login} << "desc_txt"
            << messages({W::ATTEMPTING_LOGIN, W::SERVICE_UNREADABLE}) << false;
        QTest::newRow("registration, a page that is not the service's")
            << "foreign" << QStringList{email + "other@example.com", pass + kPassword, reg} << "desc_txt"
            << messages({W::SERVICE_UNREADABLE}) << false;
        QTest::newRow("reset, bad e-mail") << "real" << QStringList{forgot, resetEmail + "known", submit}
                                           << "mssg_txt" << messages({W::RESET_BAD_EMAIL}) << false;
        QTest::newRow("reset sent") << "real" << QStringList{forgot, resetEmail + kKnown, submit}
                                    << "mssg_txt" << messages({W::RESET_SENDING, W::RESET_SENT}) << false;
        QTest::newRow("reset, unknown account") << "real" << QStringList{forgot, resetEmail + "stranger@example.com", submit}
                                                << "mssg_txt" << messages({W::RESET_SENDING, W::RESET_UNKNOWN}) << false;
        QTest::newRow("reset, no service") << "down" << QStringList{forgot, resetEmail + kKnown, submit}
                                           << "mssg_txt" << messages({W::RESET_SENDING, retrying, W::RESET_FAILED}) << false;
        QTest::newRow("reset, service refusing at first")
            << "refusing" << QStringList{forgot, resetEmail + kKnown, submit} << "mssg_txt"
            << messages({W::RESET_SENDING, retrying, W::RESET_SENDING, W::RESET_SENT}) << false;
    }

    // A row points the client at the wanted service, builds a new screen, records what the chosen
    // line shows while the steps run and compares it. Then it runs the last message's time by hand
    // and watches the text fade.
    void eachMessageWithItsTime()
    {
        QFETCH(QString, service);
        QFETCH(QStringList, steps);
        QFETCH(QString, line);
        QFETCH(Shown, shown);
        QFETCH(bool, accepted);

        ForeignPage foreign;
        ReservedPort down;
        // The relay refuses until the client's first failed attempt, then relays.
        RecordingProxy relay;
        // Context of the ATTEMPT_FAILED listener below. It is declared after relay and so
        // destroyed first, because the listener uses relay by reference.
        QObject failures;
        if (service == QLatin1String("real"))
            m_service.useForClient();
        else if (service == QLatin1String("refusing")) {
            QVERIFY(relay.listen(m_service.port()));
            relay.useForClient();
            // Refusing has to be on before the screen sends anything; the listener turns it off at
            // the first failed attempt, so the client's second and last attempt is relayed.
            relay.setRefusing(true);
            PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, &failures,
                                         [&relay](Event &) { relay.setRefusing(false); });
        } else if (service == QLatin1String("foreign"))
            qputenv("CORVANE_SERVICE_BASE_ADDRESS", foreign.base().toUtf8());
        else
            qputenv("CORVANE_SERVICE_BASE_ADDRESS",
                    QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()).toUtf8());
        // The address has just been changed, so the settings are loaded again and only then read
        // by the client; in the other order it would take over the old values.
        Settings::reload();
        PhpUtility::ReadSettings();

        ScreenOnStage on;
        Stage &stage = on.stage;
        RecordingTimers &timers = on.timers;
        WelcomeScreen *screen = on.screen;
        const bool &raised = on.raised;
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        // The screen and its popup each have such a line, and the field's name picks the one this
        // row is about. The popup's has to exist already here, before the tap on btn_forgot.
        TimedMessage *status = nullptr;
        for (TimedMessage *m : screen->findChildren<TimedMessage *>())
            if (m->field()->objectName() == line)
                status = m;
        QVERIFY(status);
        Shown seen;
        // Connected before the first step, so no message is missed. An empty text only clears the
        // line and is not counted as a message.
        connect(status, &TimedMessage::shown, this, [&](const QString &text, int ms) {
            if (!text.isEmpty())
                seen.append({text, ms});
        });

        for (const QString &s : steps)
            QVERIFY2(step(&stage, s), qPrintable(s));
        // At least as many, not exactly as many: the full comparison comes after the last request
        // has ended, so a surplus message is still caught there.
        QVERIFY(SceneInput::waitFor([&] { return seen.size() >= shown.size(); }, 15000));
        if (accepted)
            QVERIFY(SceneInput::waitFor([&] { return raised; }, 15000));
        // Every message comes from a reply (or a given-up attempt): once no request is out,
        // the row's messages are all there.
        QVERIFY(SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, 15000));
        QCOMPARE(seen, shown);
        QCOMPARE(raised, accepted);

        // Only the last message's time runs; its end starts the one-second fade.
        const int last = shown.last().second;
        const QList<RecordingTimers::Started> live = timers.live();
        TextField *field = status->field();
        QCOMPARE(field->alpha(), 1.0);
        // Time 0 starts no timer and no fade, so the message stays and the row ends here.
        if (last == 0) {
            QVERIFY(live.isEmpty());
            return;
        }
        // A new message drops the timer of the one before. After a login without a service three
        // messages were shown, but only the time of SERVICE_UNREACHABLE may still be pending.
        QCOMPARE(live.size(), 1);
        QCOMPARE(live.first().ms, last);
        QSignalSpy fadeStarted(status, &TimedMessage::fadeStarted);
        live.first().action();
        // The time's end starts a fade, not a hide: the text is still fully there, fading.
        QCOMPARE(fadeStarted.size(), 1);
        QVERIFY(status->fading());
        QCOMPARE(field->alpha(), 1.0);
        // The fade does not go through the recording timers; it runs on in real time, so its end
        // is waited for.
        QVERIFY(SceneInput::waitFor([&] { return !status->fading(); }, 20000));
        QCOMPARE(field->alpha(), 0.0);
        if (shown.last().first == WelcomeScreen::RESET_SENT.text)
            QTRY_VERIFY(!screen->popup()->isOnStage()); // the popup closes after the fade
        else if (line == QLatin1String("desc_txt"))
            QCOMPARE(screen->findPart(QStringLiteral("btn_login"))->alpha(), 1.0); // re-armed
    }

    void peopleAreAskedForWithTheCheckedLogin()
    {
        m_service.useForClient();
        ScreenOnStage on;
        Stage &stage = on.stage;
        WelcomeScreen *screen = on.screen;
        const bool &raised = on.raised;
        QVERIFY(step(&stage, QStringLiteral("type Welcome_Screen/email_txt ") + kKnown));
        QVERIFY(step(&stage, QStringLiteral("type Welcome_Screen/pass_txt ") + kPassword));
        QVERIFY(step(&stage, QStringLiteral("tap Welcome_Screen/btn_login")));
        // The user goes on typing while the login is out: the people still come for the
        // account that was checked, with its password.
        QVERIFY(step(&stage, QStringLiteral("type Welcome_Screen/email_txt x")));
        QVERIFY(step(&stage, QStringLiteral("type Welcome_Screen/pass_txt y")));
        QVERIFY(SceneInput::waitFor([&] { return raised; }, 15000));
        // All three must hold what was in the fields at the tap on login. Read again at the reply,
        // the fields would contain the later typing, and the people would be asked for with a
        // login that was not checked.
        QCOMPARE(GlobalVarContainer::ACCOUNT_EMAIL, kKnown);
        QCOMPARE(GlobalVarContainer::ACCOUNT_PASSWORD, kPassword);
        QCOMPARE(screen->email, kKnown);
    }

    void showPasswordRevealsOnlyWhatIsTyped()
    {
        // A saved login exists, yet a new screen starts empty and masked.
        bool saved = false;
        QObject listening;
        // Listening starts before the save, since the result is reported by an event; a listener
        // added afterwards could miss it.
        m_store->addEventListener(CV_Event::ACCOUNT_ADDED, &listening, [&](Event &) { saved = true; });
        m_store->onSaveNewAccountToDB(kKnown, kPassword, QString(), true);
        QVERIFY(SceneInput::waitFor([&] { return saved; }, 20000));
        Stage stage;
        stage.resize(600, 900);
        auto *screen = new WelcomeScreen;
        stage.addRoot(screen);
        stage.show();
        TextField *pass = screen->textPart(QStringLiteral("pass_txt"));
        QCOMPARE(pass->text(), QString());
        QCOMPARE(screen->textPart(QStringLiteral("email_txt"))->text(), QString());
        QVERIFY(pass->displayAsPassword());
        QVERIFY(step(&stage, QStringLiteral("type Welcome_Screen/pass_txt abc123")));
        // A press (no release needed) flips the toggle.
        const QPointF at = ScenePath::centre(ScenePath::find(&stage, QStringLiteral("Welcome_Screen/btn_pass")));
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, at.toPoint());
        QVERIFY(!pass->displayAsPassword());
        // Frame 2 of the button goes with the readable password, frame 1 with the masked one.
        QCOMPARE(screen->findPart(QStringLiteral("btn_pass"))->currentFrame(), 2);
        QCOMPARE(pass->text(), QStringLiteral("abc123"));
        // The release must not flip the toggle again. If it did, the password would be masked here
        // and the next tap would reveal it, so the masked check after that tap would fail.
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, at.toPoint());
        QVERIFY(step(&stage, QStringLiteral("tap Welcome_Screen/btn_pass")));
        QVERIFY(pass->displayAsPassword());
        QCOMPARE(screen->findPart(QStringLiteral("btn_pass"))->currentFrame(), 1);
    }

    void cleanupTestCase()
    {
        // The global pointer goes first, so it never points at a store already destroyed. The
        // store follows while its key store and decisions object still exist.
        GlobalVarContainer::DATA_MANAGER = nullptr;
        m_store.reset();
        qunsetenv("CORVANE_SERVICE_BASE_ADDRESS");
        qunsetenv("CORVANE_STORAGE_DIR");
    }
};

QTEST_MAIN(TestWelcomeMessages)
#include "tst_welcomemessages.moc"
