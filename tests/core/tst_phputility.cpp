// The web-service client against the real corvane-service over loopback: completions, the
// reply slot, overlapping callers, the update channel, retries while the service is down,
// giving up, time-outs, the address rule, the account check and the debug log.
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReservedPort.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "User.h"
#include "XmlReading.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// One caller of the contract: registers just before its request, removes its listener first
// thing in the handler and reads myXML there.
struct Caller : QObject
{
    // Used for both adding and removing the listener, so it must stay unchanged between listen()
    // and the completion. A test for the update channel sets it before its first listen().
    QString type = PhpUtilityEvent::PXML_LOADED;
    int calls = 0;
    QStringList titles;   // the first item's title of each reply
    // Copies taken inside the handler. PhpUtility::myXML is one slot that the next reply on either
    // channel overwrites, so a check made later has to read these.
    QList<ServiceReply> replies;
    // Runs last in the handler, when the listener is gone and the reply is stored, so it may call
    // listen() again and start the next request.
    std::function<void()> then;

    void listen() { PhpUtility::addEventListener(type, this, &Caller::onLoaded); }
    void onLoaded(Event &)
    {
        // Has to come before then(): a chained listen() registers the same type and handler again,
        // and removing afterwards would take away that new registration.
        PhpUtility::removeEventListener(type, this, &Caller::onLoaded);
        ++calls;
        titles << PhpUtility::myXML.firstItemText(QStringLiteral("title"));
        replies << PhpUtility::myXML;
        if (then)
            then();
    }
};

// Counts the recent log lines that begin with the given text. init() clears the log, so a count
// covers the running test alone.
int countLines(const QString &start)
{
    int n = 0;
    for (const QString &line : DebugLog::recent())
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

// Points the client at another server. The order matters: the environment variable is set first,
// the settings are read again from it, and the client then takes its address from the settings.
void useBase(const QString &base)
{
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", base.toUtf8());
    Settings::reload();
    PhpUtility::ReadSettings();
}

} // namespace

// One service process serves all the tests, while the client, the globals and the log are static.
// Each test therefore starts from the state that init() restores and ends with both channels idle.
class TestPhpUtility : public QObject
{
    Q_OBJECT

    ServiceProcess m_service;

private slots:
    void initTestCase()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them
        // runs without a service.
        QVERIFY(m_service.start(0, QStringLiteral(CORVANE_TEST_CONTENT)));
    }

    void init()
    {
        GlobalVarContainer::Reset();
        DebugLog::clear();
        // Several tests shorten the delays and the time-out. The default policy is put back here
        // so that those values do not leak into the next test.
        PhpUtility::setPolicy(ServiceChannel::Policy());
        // Needed before every test because useBase() leaves the client on an address whose port
        // may be closed by now.
        m_service.useForClient();
    }

    void cleanup()
    {
        // Waits for both channels to run dry. A reply still on its way would otherwise reach the
        // listeners of the next test and overwrite its myXML.
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        QTRY_COMPARE(PhpUtility::pendingRequests(ServiceRequest::Update), 0);
    }

    void baseAddressComesFromTheSettings()
    {
        QCOMPARE(PhpUtility::Path, m_service.baseAddress());
        QCOMPARE(GlobalVarContainer::PATH, m_service.baseAddress());
    }

    void completesLaterWithTheReplyInMyXml()
    {
        Caller c;
        c.listen();
        PhpUtility::GetPages();
        // A caller may finish its own setup after the request call, since the completion needs a
        // turn of the event loop. QTRY_COMPARE below supplies that turn.
        QCOMPARE(c.calls, 0); // never inside the call
        QVERIFY(PhpUtility::loader() != nullptr);
        QTRY_COMPARE(c.calls, 1);
        QCOMPARE(c.titles, QStringList({"About Corvane"}));
        QCOMPARE(c.replies.first().items().size(), 3);
        QCOMPARE(PhpUtility::myXML.items().size(), 3);
        QCOMPARE(PhpUtility::pendingRequests(), 0);
    }

    void twoListenersOfOneRequestBothRunInOrder()
    {
        QStringList order;
        QObject a, b;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &a, [&](Event &) {
            // The first handler removes itself while the event is still being delivered. The
            // expected order "a", "b" shows that this neither skips the second listener nor calls
            // the first one twice.
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &a);
            order << "a";
        });
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &b, [&](Event &) {
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &b);
            order << "b";
        });
        PhpUtility::GetChapters();
        QTRY_COMPARE(order, QStringList({"a", "b"}));
    }

    void overlappingGeneralCallersEachGetTheirOwnReply()
    {
        Caller blog, reading;
        // The first caller chains a second request from its handler while the other waits.
        blog.then = [&] {
            // Limits the chain to one extra request: calls is 1 in the first completion and 2 in
            // the second, which asks for nothing more.
            if (blog.calls == 1) {
                blog.listen();
                PhpUtility::GetPages();
            }
        };
        blog.listen();
        PhpUtility::GetPages();
        reading.listen();
        PhpUtility::GetChapters();
        // Both requests are out before the event loop has run, so the two listeners for the same
        // event type are registered together. This is the overlap that the test needs.
        QCOMPARE(PhpUtility::pendingRequests(), 2);
        QTRY_COMPARE(blog.calls, 2);
        QTRY_COMPARE(reading.calls, 1);
        QCOMPARE(blog.titles, QStringList({"About Corvane", "About Corvane"}));
        // One title, from the chapters. Had a pages reply reached this listener, "About Corvane"
        // would stand here instead.
        QCOMPARE(reading.titles, QStringList({"Life Path"}));
    }

    void updateChannelRaisesOnlyUpdateLoadedButReplacesMyXml()
    {
        Caller general, update;
        update.type = PhpUtilityEvent::UPDATE_LOADED;
        int strayGeneral = 0;
        QObject watcher;
        // Stays registered through the first update request and counts every general completion,
        // so an event raised on the wrong channel shows up as a number above 0.
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &watcher, [&](Event &) { ++strayGeneral; });
        update.listen();
        PhpUtility::GetUpdates();
        QVERIFY(PhpUtility::uloader() != nullptr);
        QTRY_COMPARE(update.calls, 1);
        QCOMPARE(strayGeneral, 0);
        QCOMPARE(update.replies.first().firstItemText("version"), QStringLiteral("2.5"));
        // The reply slot is shared although the events are separate: a general caller that reads
        // myXML outside its handler can find an update reply there.
        QCOMPARE(PhpUtility::myXML.firstItemText("version"), QStringLiteral("2.5"));
        // The watcher has to go before the second half, where GetPages() raises PXML_LOADED on
        // purpose.
        PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &watcher);

        // Both channels at once: each completion goes to its own type.
        update.listen();
        general.listen();
        PhpUtility::GetUpdates();
        PhpUtility::GetPages();
        QTRY_COMPARE(update.calls, 2);
        QTRY_COMPARE(general.calls, 1);
        // Reads the caller's copy and not myXML, because the two replies may arrive in either
        // order and the slot keeps the later one.
        QCOMPARE(update.replies.last().firstItemText("version"), QStringLiteral("2.5"));
        QCOMPARE(general.titles, QStringList({"About Corvane"}));
    }

    void loginAndPeopleParseIntoUsers()
    {
        const QString email = QStringLiteral("ann@example.com");
        const QString password = QStringLiteral("Secret-Pass-77");
        Caller c;
        // Turns one request into a blocking call: listen, post, run the event loop until the
        // handler has counted one more completion, return the copied reply.
        auto post = [&](const PhpRequests::Fields &fields) -> ServiceReply {
            const int before = c.calls;
            c.listen();
            PhpUtility::SaveNewData(fields);
            if (!QTest::qWaitFor([&] { return c.calls == before + 1; }, 10000))
                return ServiceReply(QStringLiteral("no completion"));
            return c.replies.last();
        };

        QCOMPARE(post({{"ui", "add_account"}, {"email", email}, {"password", password}, {"affiliate", "0"}}).text(),
                 QStringLiteral("success"));
        // The same fields as the post before it. The service now knows the address and answers
        // with another status word instead of adding a second account.
        QVERIFY(post({{"ui", "add_account"}, {"email", email}, {"password", password}, {"affiliate", "0"}}) == QStringLiteral("duplicate"));
        const ServiceReply login = post({{"ui", "get_account"}, {"email", email}, {"password", password}});
        const QString accountId = XmlReading::childText(login.rootItem(), "id");
        QVERIFY(!accountId.isEmpty());
        // A refused login is told apart by the empty text of `data`; an accepted one is not empty.
        QVERIFY(login.isXml() && !login.data().isNull() && !login.dataText().isEmpty());
        const ServiceReply refused = post({{"ui", "get_account"}, {"email", email}, {"password", "wrong-one"}});
        QVERIFY(refused.isXml() && refused.rootItem().isNull());
        QVERIFY(!refused.data().isNull() && refused.dataText().isEmpty());
        // The history calls below pass no login of their own. They depend on these two globals, as
        // the changed password further down shows.
        GlobalVarContainer::ACCOUNT_EMAIL = email;
        GlobalVarContainer::ACCOUNT_PASSWORD = password;

        // The date of birth is sent as 1980-3-5, without leading zeros, and is read back below
        // with the pattern M/d/yyyy, which accepts 3/5/1980 and 03/05/1980 alike.
        const PhpRequests::Fields person{{"ui", "add_user"}, {"first_name", "Ann"}, {"middle_name", ""},
                                         {"last_name", "Lee"}, {"cfirst_name", "Ann"}, {"cmiddle_name", ""},
                                         {"clast_name", "Park"}, {"dob", "1980-3-5"}, {"gender", "1"},
                                         {"user_name", "annie"}, {"aid", accountId}, {"email", email},
                                         {"password", password}, {"vendor", "9"}};
        QCOMPARE(post(person).text(), QStringLiteral("success"));

        const ServiceReply none = post({{"ui", "get_users"}, {"email", "nobody@example.com"}, {"password", password}});
        QCOMPARE(none.dataText(), QStringLiteral("none"));
        // The returned copy is dropped on purpose: the parser reads myXML, which still holds this
        // reply because no other request has been made since.
        post({{"ui", "get_users"}, {"email", email}, {"password", password}});
        GlobalVarContainerParsers::ParseUsers(PhpUtility::myXML);
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 1);
        const PersonRecord &p = *GlobalVarContainer::USERS_ARRAY.first();
        QCOMPARE(p.value("user_name").toString(), QStringLiteral("annie"));
        QCOMPARE(p.value("clast_name").toString(), QStringLiteral("Park"));
        QCOMPARE(p.value("gender").toDouble(), 1.0);
        QCOMPARE(QDate::fromString(p.value("dob").toString(), "M/d/yyyy"), QDate(1980, 3, 5));
        const QString personId = p.value("id").toString();
        QVERIFY(personId.toInt() > 0);

        // A history request that names the person by id alone passes the account check.
        c.listen();
        PhpUtility::AddNameReport(QStringLiteral("Acme"), personId, 0);
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(c.replies.last().text(), QStringLiteral("success"));
        c.listen();
        PhpUtility::GetNameReports(personId);
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        // value(0) gives a null element for an empty list, so a reply without items fails the
        // comparison instead of reading past the end.
        QCOMPARE(XmlReading::childText(c.replies.last().items().value(0), "uname"), QStringLiteral("Acme"));
        // Another account's login does not reach this person's history.
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("not-the-password");
        c.listen();
        PhpUtility::GetNameReports(personId);
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        QVERIFY(c.replies.last().items().isEmpty());

        // The password was posted many times and logged never.
        QVERIFY(countLines("PhpUtility (general): posting app_admin.php") > 5);
        for (const QString &line : DebugLog::recent())
            QVERIFY2(!line.contains(password) && !line.contains("not-the-password"), qPrintable(line));
    }

    void currentPersonRequestsReadTheCurrentPerson()
    {
        const PersonRecord record{{"id", "12"}, {"first_name", "Ann"}, {"middle_name", "Marie"},
                                  {"last_name", "Lee"}, {"cfirst_name", "Ann"}, {"cmiddle_name", ""},
                                  {"clast_name", "Lee"}, {"dob", "05/07/1980"}, {"gender", 1},
                                  {"last_login", QDate(2000, 1, 1)}};
        // Building the current person makes it the application's USER; building a partner
        // afterwards leaves USER alone and fills OTHER_USER.
        const auto built = User::Create(record, false, NumerologyClock::Fixed(QDate(2015, 2, 7)));
        QCOMPARE(GlobalVarContainer::USER, built);
        const auto partner = User::Create(record, true, NumerologyClock::Fixed(QDate(2015, 2, 7)));
        QCOMPARE(GlobalVarContainer::USER, built);
        QCOMPARE(GlobalVarContainer::OTHER_USER, partner);
        const User &u = *GlobalVarContainer::USER;
        QCOMPARE(u.DAILY_HIT, 1.0);
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("ann@example.com");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("Secret-Pass-77");

        // Builds the whole log line that a request should leave. The expected fields go through
        // the same redaction as the logged ones, so the two texts can be compared exactly.
        auto posted = [](const ServiceRequest &r) {
            return QStringLiteral("PhpUtility (general): posting ") + r.script + QLatin1Char(' ')
                + DebugLog::redactedFields(r.fields);
        };
        Caller c;
        c.listen();
        PhpUtility::GetCore();
        QTRY_COMPARE(c.calls, 1);
        QVERIFY(DebugLog::recent().contains(posted(PhpRequests::GetCore(u.EXPRESSION_VALUE, u.HEARTSDESIRE_VALUE, u.PERSONALITY_VALUE))));
        // The expected line above is built from these same values, so it would match even if they
        // were not numbers. This check rules that out.
        QVERIFY(!qIsNaN(u.EXPRESSION_VALUE));

        c.listen();
        PhpUtility::GetForecasts(2, 7, 4);
        QTRY_COMPARE(c.calls, 2);
        // The caller passed 2, 7 and 4. The 12 is the id in the record above, which the client has
        // to take from the current person.
        const QString forecast = posted(PhpRequests::GetForecasts(2, 7, 12, 1, 4));
        QVERIFY2(DebugLog::recent().contains(forecast), qPrintable(forecast));
        QVERIFY(forecast.contains("password=***"));
        GlobalVarContainer::USER.reset();
    }

    void retriedUntilTheServiceComesBack()
    {
        // Five delays in milliseconds allow up to six attempts, followed by the time-out of one
        // attempt. The delays add up to 6.2 seconds, well within the 15 seconds waited below.
        PhpUtility::setPolicy({{200, 400, 800, 1600, 3200}, 5000});
        ReservedPort down;
        QVERIFY(down.port() > 0);
        useBase(QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()));
        Caller c;
        // Every failed attempt is told to all; the first answer after them once, before the
        // completion; a later answer without a failure before it, not.
        QStringList heard;
        QObject ear;
        ServiceProcess late;
        bool started = false;
        int callsBeforeStart = -1;
        // The service comes up from within the handler of the second failed attempt; the start
        // blocks until the service listens, so the next attempt reaches it however long that takes.
        PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, &ear, [&](Event &) {
            heard << "failed";
            // True for the second failure alone. The first one and any later one return here, so
            // the service is started once.
            if (heard.count("failed") != 2)
                return;
            callsBeforeStart = c.calls;
            // The port must be free before the service can listen on it, so the release comes
            // before the start.
            down.release();
            started = late.start(down.port(), QStringLiteral(CORVANE_TEST_CONTENT));
        });
        PhpUtility::addEventListener(PhpUtilityEvent::ANSWERED_AGAIN, &ear, [&](Event &) { heard << "answered"; });
        c.then = [&] { heard << "reply"; };
        c.listen();
        PhpUtility::GetPages();
        QTRY_COMPARE_WITH_TIMEOUT(c.calls, 1, 15000);
        // Checked here and not in the handler, where a failing QVERIFY would return from the
        // lambda alone and let the test go on.
        QVERIFY2(started, late.output().constData());
        QCOMPARE(callsBeforeStart, 0);
        QCOMPARE(c.titles, QStringList({"About Corvane"}));
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QVERIFY(countLines("Error caught: ConnectionRefusedError") >= 2);
        QVERIFY(countLines("PhpUtility (general): posting pages_admin.php again in") >= 2);
        const int failed = countLines("Error caught: ");
        // The number of failures is taken from the log because it may exceed two. With exactly
        // two, the expected list is failed, failed, answered, reply.
        QCOMPARE(heard, QStringList(failed, "failed") + QStringList({"answered", "reply"}));
        c.listen();
        PhpUtility::GetPages();
        QTRY_COMPARE_WITH_TIMEOUT(c.calls, 2, 15000);
        QCOMPARE(heard.count("answered"), 1);
        QCOMPARE(heard.last(), QStringLiteral("reply"));
    }

    void givesUpAfterTheLastAttemptWithOneEmptyReply()
    {
        PhpUtility::setPolicy({{20, 40, 60, 80, 100}, 2000});
        ReservedPort down;
        QVERIFY(down.port() > 0);
        useBase(QStringLiteral("http://127.0.0.1:%1/admin/").arg(down.port()));
        Caller c;
        c.listen();
        PhpUtility::GetChapters();
        QTRY_COMPARE_WITH_TIMEOUT(c.calls, 1, 10000);
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QVERIFY(c.replies.first().transportFailed());
        QCOMPARE(c.replies.first().raw(), QString());
        QVERIFY(c.replies.first().items().isEmpty());
        // One first attempt and five repeats, one for each delay in the policy.
        QCOMPARE(countLines("Error caught: ConnectionRefusedError"), 6);
    }

    void anAttemptThatHangsTimesOutAndIsRetried()
    {
        QTcpServer silent; // accepts, reads and never answers
        QList<QTcpSocket *> sockets;
        connect(&silent, &QTcpServer::newConnection, &silent, [&] { sockets << silent.nextPendingConnection(); });
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // One delay gives two attempts. Each is cut off after 300 ms with 50 ms between them, so
        // the empty reply comes after roughly 650 ms.
        PhpUtility::setPolicy({{50}, 300});
        useBase(QStringLiteral("http://127.0.0.1:%1/admin/").arg(silent.serverPort()));
        Caller c;
        c.listen();
        PhpUtility::GetPages();
        QTRY_COMPARE_WITH_TIMEOUT(c.calls, 1, 10000);
        QVERIFY(c.replies.first().transportFailed());
        QCOMPARE(countLines("Error caught: "), 2);
        QCOMPARE(sockets.size(), 2); // posted twice
    }

    void insecureServiceAddressIsRefused_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addRow("plain http to a remote host") << "http://svc.example/admin/";
        QTest::addRow("not an address") << "::nonsense::";
    }
    void insecureServiceAddressIsRefused()
    {
        QFETCH(QString, base);
        useBase(base);
        Caller c;
        c.listen();
        PhpUtility::GetPages();
        // A refusal is not reported inside the call either: the caller sees the same order as with
        // a real request, though no loader exists.
        QCOMPARE(c.calls, 0);
        QVERIFY(PhpUtility::loader() == nullptr);
        QTRY_COMPARE(c.calls, 1);
        QVERIFY(c.replies.first().transportFailed());
        QCOMPARE(countLines("PhpUtility: refusing the service address"), 1);
        QCOMPARE(countLines("Error caught: InsecureAddressError"), 1);
    }

    void certificateErrorsAreFailures()
    {
        // A TLS server whose self-signed certificate (a test fixture, for 127.0.0.1) nobody
        // trusts: the post fails and is never read as a reply.
        QVERIFY(QSslSocket::supportsSsl());
        QFile certFile(QStringLiteral(CORVANE_TEST_TLS "/selfsigned.crt"));
        QFile keyFile(QStringLiteral(CORVANE_TEST_TLS "/selfsigned.key"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        const QSslCertificate cert(&certFile, QSsl::Pem);
        const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
        QVERIFY(!cert.isNull() && !key.isNull());

        QSslServer server;
        QSslConfiguration serverConfig = QSslConfiguration::defaultConfiguration();
        serverConfig.setLocalCertificate(cert);
        serverConfig.setPrivateKey(key);
        // The server asks for no client certificate, which leaves the client's check of the server
        // as the one that can fail.
        serverConfig.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(serverConfig);
        int answered = 0;
        connect(&server, &QSslServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                // Fires once decrypted data has arrived. The counter therefore stays at 0 as long
                // as the client sends nothing over the encrypted connection.
                connect(s, &QTcpSocket::readyRead, s, [s, &answered] {
                    s->readAll();
                    ++answered;
                    // A complete, valid answer whose length 7 matches "success". If the client
                    // accepted the certificate, the checks below would see that word and fail.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 7\r\nConnection: close\r\n\r\nsuccess");
                    s->disconnectFromHost();
                });
            }
        });
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // No delays means a single attempt, hence exactly one handshake error and one certificate
        // line in the log.
        PhpUtility::setPolicy({{}, 5000});
        useBase(QStringLiteral("https://127.0.0.1:%1/admin/").arg(server.serverPort()));

        Caller c;
        c.listen();
        PhpUtility::CheckForExisiting(QStringLiteral("a@b.com"));
        QTRY_COMPARE_WITH_TIMEOUT(c.calls, 1, 10000);
        QVERIFY(c.replies.first().transportFailed());
        QVERIFY(c.replies.first() != QStringLiteral("success"));
        QCOMPARE(countLines("Error caught: SslHandshakeFailedError"), 1);
        QCOMPARE(answered, 0);

        // It was the certificate that failed the post, and that is in the log.
        QCOMPARE(countLines("PhpUtility: certificate error: "), 1);
    }

    void scriptNameThatIsNotAPlainFileIsNeverPosted()
    {
        Caller c;
        c.listen();
        // The name climbs out of the service's directory. It ends like a refused address: an empty
        // failed reply that comes after the call has returned.
        PhpUtility::LoadXML(QStringLiteral("../pages_admin.php"));
        QCOMPARE(c.calls, 0);
        QTRY_COMPARE(c.calls, 1);
        QVERIFY(c.replies.first().transportFailed());
        QCOMPARE(countLines("Error caught: InvalidScriptError"), 1);
    }
};

// Runs under a QCoreApplication: the client needs an event loop for its network traffic and
// timers, but no window system.
QTEST_GUILESS_MAIN(TestPhpUtility)
#include "tst_phputility.moc"
