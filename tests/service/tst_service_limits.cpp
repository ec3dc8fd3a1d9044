// The limits corvane-service holds its clients to, against the real binary: the connection cap
// and each address's share of it, slow clients, the per-address limits of logins, registrations,
// resets, account checks, shares and analytics hits, the hashing work one address may queue, the
// logins it remembers, who may read the analytics hits, the rights of its data files, and what a
// kill in the middle of many writes leaves in the database.
#include "RawHttp.h"
#include "ServiceProcess.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kApp = "/admin/app_admin.php";
const QByteArray kFreeAddress = "ui=checkaccount&email=free%40example.org";

QByteArray loginBody(const QString &ui, const QString &email, const QString &password)
{
    return "ui=" + ui.toUtf8() + "&email=" + QUrl::toPercentEncoding(email) +
           "&password=" + QUrl::toPercentEncoding(password);
}

QByteArray personBody(const QString &email, const QString &password, const QString &userName)
{
    return loginBody("add_user", email, password) + "&user_name=" + userName.toUtf8() +
           "&gender=1&dob=1990-4-2&first_name=Kit&middle_name=&last_name=Rowe&cfirst_name=Kit&cmiddle_name="
           "&clast_name=Rowe";
}

// One request on a new connection from `source`, with further `headers`.
RawHttp::Answer postFrom(int port, const QString &source, const QString &path, const QByteArray &body,
                         const QByteArray &headers = QByteArray())
{
    QTcpSocket socket;
    if (!RawHttp::connect(socket, port, source))
        return {};
    return RawHttp::exchange(socket, RawHttp::formPost(path, body, headers));
}

QByteArray getRequest(const QString &path, const QByteArray &headers = QByteArray())
{
    return "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// Requests sent at once, each on a connection of its own from one address: all but their last
// byte first, then the last bytes one after the other, so that they reach the service together.
// Their answers are read as they come.
class AtOnce
{
public:
    AtOnce(int port, const QString &source, const QList<QByteArray> &requests)
    {
        for (const QByteArray &r : requests) {
            m_sockets.push_back(std::make_unique<QTcpSocket>());
            if (!RawHttp::connect(*m_sockets.back(), port, source))
                return;
            m_sockets.back()->write(r.chopped(1));
            m_sockets.back()->waitForBytesWritten(5000);
        }
        for (size_t i = 0; i < m_sockets.size(); ++i) {
            m_sockets[i]->write(requests[static_cast<int>(i)].right(1));
            m_sockets[i]->flush();
        }
        m_data.resize(m_sockets.size());
        m_answers.resize(m_sockets.size());
        m_sent = true;
    }

    bool sent() const { return m_sent; }

    // Waits until at least `count` are answered (the sockets' bytes come in through the event
    // loop), for 10 s at most; returns how many are.
    int waitForAnswers(int count)
    {
        auto answered = [this] {
            int n = 0;
            for (size_t i = 0; i < m_sockets.size(); ++i) {
                if (m_answers[i].status == 0) {
                    m_data[i] += m_sockets[i]->readAll();
                    RawHttp::parse(m_data[i], m_answers[i]);
                }
                n += m_answers[i].status != 0;
            }
            return n;
        };
        // The count returned tells the caller whether every answer came in time.
        static_cast<void>(QTest::qWaitFor([&] { return answered() >= count; }, 10000));
        return answered();
    }

    // In the order sent; status 0 for those not answered yet.
    const std::vector<RawHttp::Answer> &answers() const { return m_answers; }

private:
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    std::vector<QByteArray> m_data;
    std::vector<RawHttp::Answer> m_answers;
    bool m_sent = false;
};

// Every request at once (see AtOnce); the answers in the same order.
std::vector<RawHttp::Answer> allAtOnce(int port, const QString &source, const QList<QByteArray> &requests)
{
    AtOnce all(port, source, requests);
    if (!all.sent())
        return {};
    all.waitForAnswers(requests.size());
    return all.answers();
}

// The service's `hash-gate`: a FIFO of which each hashing job takes one byte before it starts.
// Until the test lets them through, the requests that need an Argon2id run wait in the queue,
// holding their address's hashing share, while the service answers everything else.
class HashGateFifo
{
public:
    HashGateFifo() : m_path(m_dir.filePath("hash-gate"))
    {
        const QByteArray path = QFile::encodeName(m_path);
        if (m_dir.isValid() && ::mkfifo(path.constData(), 0600) == 0)
            m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    }
    ~HashGateFifo()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool ok() const { return m_fd >= 0; }
    QStringList setting() const { return {"--hash-gate", m_path}; }
    // Lets `count` more hashing jobs start.
    bool let(int count)
    {
        const QByteArray tokens(count, 'x');
        return ::write(m_fd, tokens.constData(), tokens.size()) == tokens.size();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_fd = -1;
};

// File rights as octal digits ("600").
QString rightsOf(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QString::number(st.st_mode & 0777, 8);
}

} // namespace

class TestServiceLimits : public QObject
{
    Q_OBJECT

private slots:
    void connectionsBeyondTheCapAreToldBusy()
    {
        // The cap comes from a settings file.
        QTemporaryDir dir;
        QFile settings(dir.filePath("service.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("# a small cap\nmax-connections = 4\n");
        settings.close();
        ServiceProcess svc;
        svc.setSettings({"--settings", settings.fileName()});
        QVERIFY2(svc.start(), svc.output().constData());
        std::vector<std::unique_ptr<QTcpSocket>> served;
        for (int i = 0; i < 4; ++i) {
            served.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(RawHttp::connect(*served.back(), svc.port()));
            const auto a = RawHttp::exchange(*served.back(), RawHttp::formPost(kApp, kFreeAddress));
            QCOMPARE(a.status, 200);
            QCOMPARE(a.body, QByteArray("success"));
        }
        for (int i = 0; i < 3; ++i) {
            const auto busy = postFrom(svc.port(), "127.0.0.1", kApp, kFreeAddress);
            QCOMPARE(busy.status, 503);
            QVERIFY(busy.headers.value("retry-after").toInt() > 0);
            QCOMPARE(busy.headers.value("connection"), QByteArray("close"));
        }
        // The connections within the cap go on being served on the same connection.
        for (auto &s : served) {
            QCOMPARE(s->state(), QAbstractSocket::ConnectedState);
            QCOMPARE(RawHttp::exchange(*s, RawHttp::formPost(kApp, kFreeAddress)).body, QByteArray("success"));
        }
        served.clear(); // closes them
        QTRY_COMPARE_WITH_TIMEOUT(postFrom(svc.port(), "127.0.0.1", kApp, kFreeAddress).status, 200, 5000);
    }

    void badSettingsStopTheStart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown name") << QByteArray("idle-timeout = 5\nmax-sockets = 3\n") << QByteArray("service.conf:2: unknown setting max-sockets");
        QTest::newRow("not a number") << QByteArray("max-connections = many\n") << QByteArray("service.conf:1: bad max-connections: many");
        QTest::newRow("no value") << QByteArray("\n\nresets\n") << QByteArray("service.conf:3: not a NAME = VALUE line");
        QTest::newRow("header limit beyond the parser's")
            << QByteArray("max-header-bytes = 100000\n")
            << QByteArray("service.conf:1: bad max-header-bytes: 100000 (1024 to 65536: the HTTP parser holds no longer header line)");
        QTest::newRow("hashing gate that is no FIFO") << QByteArray("hash-gate = /dev/null\n") << QByteArray("bad hash-gate: /dev/null is not a FIFO");
    }

    void badSettingsStopTheStart()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        QFile settings(dir.filePath("service.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
        settings.close();
        ServiceProcess svc;
        svc.setSettings({"--settings", settings.fileName()});
        QVERIFY(!svc.start());
        QVERIFY2(svc.output().contains(message), svc.output().constData());
    }

    void slowClientsHoldNobodyUp()
    {
        ServiceProcess svc;
        // Far more clients in the middle of a request than network threads. Their time-out is
        // beyond the test's run: what is checked here is only that they hold nobody up.
        svc.setSettings({"--io-threads", "2", "--request-timeout", "3600"});
        QVERIFY2(svc.start(), svc.output().constData());
        const QByteArray slowRequest = RawHttp::formPost(kApp, kFreeAddress);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        int sent = 0;
        auto dribble = [&] {
            for (auto &s : slow) {
                s->write(slowRequest.mid(sent, 1));
                s->flush();
            }
            ++sent;
        };
        for (int i = 0; i < 64; ++i) {
            slow.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(RawHttp::connect(*slow.back(), svc.port()));
        }
        // Normal traffic meanwhile, a byte of every slow request between two normal ones: every
        // normal request is answered while every slow one is still coming in.
        for (int i = 0; i < 20; ++i) {
            dribble();
            QVERIFY(svc.post("app_admin.php", {{"ui", "checkaccount"}, {"email", "free@example.org"}}).isWord("success"));
        }
        QVERIFY(sent < slowRequest.size());
        // The slow requests were read all along: once whole, each is answered.
        for (auto &s : slow) {
            QCOMPARE(s->state(), QAbstractSocket::ConnectedState);
            const auto a = RawHttp::exchange(*s, slowRequest.mid(sent));
            QCOMPARE(a.status, 200);
            QCOMPARE(a.body, QByteArray("success"));
        }
    }

    void requestsThatDoNotComeWholeAreCut()
    {
        ServiceProcess svc;
        // The idle time-out is beyond the test's run: only the request time-out can cut.
        svc.setSettings({"--request-timeout", "1", "--idle-timeout", "3600"});
        QVERIFY2(svc.start(), svc.output().constData());
        const QByteArray slowRequest = RawHttp::formPost(kApp, kFreeAddress);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (int i = 0; i < 8; ++i) {
            slow.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(RawHttp::connect(*slow.back(), svc.port()));
        }
        // Bytes keep coming, but never the whole request: the time-out is for all of it, not
        // for each read.
        int sent = 0;
        QTimer dribble;
        QObject::connect(&dribble, &QTimer::timeout, [&] {
            if (sent + 1 >= slowRequest.size())
                return;
            for (auto &s : slow)
                s->write(slowRequest.mid(sent, 1));
            ++sent;
        });
        dribble.start(100);
        for (auto &s : slow)
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(sent > 0);
        // Others are served as always.
        QCOMPARE(postFrom(svc.port(), "127.0.0.1", kApp, kFreeAddress).body, QByteArray("success"));
    }

    void wrongPasswordsAreLimitedPerAddress()
    {
        ServiceProcess svc;
        svc.setSettings({"--login-failures", "5", "--login-window", "600"});
        QVERIFY2(svc.start(), svc.output().constData());
        const QString email = "kit@example.org";
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", email}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        const int port = svc.port();
        // From 127.0.0.2, successful logins never count: ten of them, then five wrong ones are
        // all answered, and the sixth wrong one is refused.
        for (int i = 0; i < 10; ++i)
            QVERIFY(postFrom(port, "127.0.0.2", kApp, loginBody("get_account", email, "right-one")).body.contains("success"));
        for (int i = 0; i < 5; ++i) {
            const auto wrong = postFrom(port, "127.0.0.2", kApp, loginBody("get_users", email, "wrong-one"));
            QCOMPARE(wrong.status, 200);
            QVERIFY2(wrong.body.contains("<data>incorrect</data>"), wrong.body.constData());
        }
        const auto sixth = postFrom(port, "127.0.0.2", kApp, loginBody("get_users", email, "wrong-one"));
        QCOMPARE(sixth.status, 429);
        const int retry = sixth.headers.value("retry-after").toInt();
        QVERIFY2(retry > 0 && retry <= 600, sixth.headers.value("retry-after").constData());
        // That address is refused even with the right password now, whatever it signs in to.
        QCOMPARE(postFrom(port, "127.0.0.2", kApp, loginBody("get_account", email, "right-one")).status, 429);
        // Another address is not blocked.
        const auto other = postFrom(port, "127.0.0.3", kApp, loginBody("get_account", email, "right-one"));
        QCOMPARE(other.status, 200);
        QVERIFY(other.body.contains("<data>success</data>"));
        // Texts that need no login are still served to the blocked address.
        QCOMPARE(postFrom(port, "127.0.0.2", kApp, kFreeAddress).body, QByteArray("success"));
    }

    void behindTheTrustedProxyClientsAreKnownByItsHeader()
    {
        ServiceProcess svc;
        svc.setSettings({"--login-failures", "2", "--trusted-proxy", "127.0.0.5"});
        QVERIFY2(svc.start(), svc.output().constData());
        const QByteArray wrong = loginBody("get_account", "nobody@example.org", "wrong-one");
        const QByteArray viaProxy = "X-Forwarded-For: 198.51.100.7, 203.0.113.9\r\n";
        for (int i = 0; i < 2; ++i)
            QCOMPARE(postFrom(svc.port(), "127.0.0.5", kApp, wrong, viaProxy).status, 200);
        QCOMPARE(postFrom(svc.port(), "127.0.0.5", kApp, wrong, viaProxy).status, 429);
        // A line of the client's own before the proxy's changes nothing: the proxy's entry, the
        // last of all lines, names the client.
        QCOMPARE(postFrom(svc.port(), "127.0.0.5", kApp, wrong,
                          "X-Forwarded-For: 192.0.2.99\r\nX-Forwarded-For: 198.51.100.7, 203.0.113.9\r\n")
                     .status,
                 429);
        // Another client behind the same proxy, and the proxy's own address, are not blocked.
        QCOMPARE(postFrom(svc.port(), "127.0.0.5", kApp, wrong, "X-Forwarded-For: 203.0.113.10\r\n").status, 200);
        QCOMPARE(postFrom(svc.port(), "127.0.0.5", kApp, wrong).status, 200);
        // Anyone else naming that client speaks for itself only.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(postFrom(svc.port(), "127.0.0.6", kApp, wrong, "X-Forwarded-For: 192.0.2.1\r\n").status, 200);
        QCOMPARE(postFrom(svc.port(), "127.0.0.6", kApp, wrong, "X-Forwarded-For: 192.0.2.2\r\n").status, 429);
    }

    void accountRequestsAreLimitedPerAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body"); // %1: a number that makes the request new
        QTest::newRow("registration") << kApp << "ui=add_account&email=new%1%40example.org&password=secret-1&affiliate=0";
        QTest::newRow("password reset") << "/admin/send_email.php" << "email=new%1%40example.org";
        QTest::newRow("account check") << kApp << "ui=checkaccount&email=new%1%40example.org";
        QTest::newRow("share with a friend") << "/admin/sendmail.php" << "email=friend%1%40example.org&name=Ann&message=Look";
        QTest::newRow("analytics hit") << "/collect" << "v=1&tid=UA-TEST&cid=c%1&t=event&ec=App&ea=Launch";
    }

    void accountRequestsAreLimitedPerAddress()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        ServiceProcess svc;
        svc.setSettings({"--registrations", "3", "--resets", "3", "--account-checks", "3", "--shares", "3",
                         "--account-window", "600", "--hits", "3", "--hit-window", "600"});
        QVERIFY2(svc.start(), svc.output().constData());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(postFrom(svc.port(), "127.0.0.2", path, body.arg(i).toUtf8()).status, 200);
        const auto refused = postFrom(svc.port(), "127.0.0.2", path, body.arg(3).toUtf8());
        QCOMPARE(refused.status, 429);
        QVERIFY(refused.headers.value("retry-after").toInt() > 0);
        QCOMPARE(postFrom(svc.port(), "127.0.0.3", path, body.arg(4).toUtf8()).status, 200);
    }

    void oneAddressHoldsOnlyItsShareOfConnections()
    {
        ServiceProcess svc;
        svc.setSettings({"--connections-per-address", "3", "--trusted-proxy", "127.0.0.5"});
        QVERIFY2(svc.start(), svc.output().constData());
        std::vector<std::unique_ptr<QTcpSocket>> held;
        auto holdFrom = [&](const QString &source) {
            held.push_back(std::make_unique<QTcpSocket>());
            if (!RawHttp::connect(*held.back(), svc.port(), source))
                return RawHttp::Answer();
            return RawHttp::exchange(*held.back(), RawHttp::formPost(kApp, kFreeAddress));
        };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(holdFrom("127.0.0.2").status, 200);
        const auto fourth = postFrom(svc.port(), "127.0.0.2", kApp, kFreeAddress);
        QCOMPARE(fourth.status, 429);
        QVERIFY(fourth.headers.value("retry-after").toInt() > 0);
        QCOMPARE(fourth.headers.value("connection"), QByteArray("close"));
        // Other addresses are served, and the trusted proxy speaks for many clients.
        QCOMPARE(holdFrom("127.0.0.3").status, 200);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(holdFrom("127.0.0.5").status, 200);
        // Once one of its connections closes, the address may open another (once the service
        // has seen the close), and then holds its share again.
        held.front().reset();
        bool served = false;
        auto another = [&] {
            served = served || holdFrom("127.0.0.2").status == 200;
            return served;
        };
        QTRY_VERIFY_WITH_TIMEOUT(another(), 5000);
        QCOMPARE(postFrom(svc.port(), "127.0.0.2", kApp, kFreeAddress).status, 429);
    }

    void loginLimitHoldsForLoginsThatComeAtOnce()
    {
        ServiceProcess svc;
        svc.setSettings({"--login-failures", "5", "--login-window", "600", "--hash-threads", "8"});
        QVERIFY2(svc.start(), svc.output().constData());
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", "kit@example.org"}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        // Wrong passwords and unknown addresses alike, a hundred at once from one address.
        QList<QByteArray> guesses;
        for (int i = 0; i < 100; ++i)
            guesses << RawHttp::formPost(kApp, i % 2 ? loginBody("get_users", "kit@example.org", "wrong-one")
                                                     : loginBody("get_users", QString("who%1@example.org").arg(i), "x-1"));
        int checked = 0;
        int refused = 0;
        for (const auto &a : allAtOnce(svc.port(), "127.0.0.2", guesses)) {
            if (a.status == 200 && (a.body.contains("<data>incorrect</data>") || a.body.contains("<data>none</data>")))
                ++checked;
            else if (a.status == 429 && a.headers.value("retry-after").toInt() > 0)
                ++refused;
        }
        QCOMPARE(checked, 5);
        QCOMPARE(refused, 95);
    }

    void verifiedLoginsAreRememberedByAccount()
    {
        // One hashing job per address, and the hashing held at its gate: while a wrong login of
        // 127.0.0.2 waits there, a login from that address that is not remembered is refused
        // at once, and one that is remembered is answered.
        HashGateFifo gate;
        QVERIFY(gate.ok());
        ServiceProcess svc;
        svc.setSettings(QStringList{"--hash-threads", "1", "--hash-jobs-per-address", "1", "--remembered-logins", "2"} +
                        gate.setting());
        QVERIFY2(svc.start(), svc.output().constData());
        for (const QString who : {"ann", "bob", "cy"}) {
            QVERIFY(gate.let(1));
            QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", who + "@example.org"}, {"password", "secret-1"}, {"affiliate", "0"}})
                        .isWord("success"));
        }
        const int port = svc.port();
        auto verify = [&](const QString &email) { // from another address, through the gate
            return gate.let(1) &&
                   postFrom(port, "127.0.0.3", kApp, loginBody("get_account", email, "secret-1")).body.contains("<data>success</data>");
        };
        auto remembered = [&](const QStringList &emails) {
            QList<QByteArray> logins;
            for (const QString &email : emails)
                logins << RawHttp::formPost(kApp, loginBody("get_account", email, "secret-1"));
            const auto answers = allAtOnce(port, "127.0.0.2", logins);
            return answers.size() == size_t(emails.size()) &&
                   std::all_of(answers.begin(), answers.end(), [](const RawHttp::Answer &a) {
                       return a.status == 200 && a.body.contains("<data>success</data>");
                   });
        };
        auto forgotten = [&](const QString &email) {
            return postFrom(port, "127.0.0.2", kApp, loginBody("get_account", email, "secret-1")).status == 429;
        };
        const QByteArray wrong = RawHttp::formPost(kApp, loginBody("get_users", "ann@example.org", "wrong-one"));
        // Two wrong logins at once: one is refused, the other holds the address's hashing job.
        std::unique_ptr<AtOnce> held;
        auto hold = [&] {
            held = std::make_unique<AtOnce>(port, "127.0.0.2", QList<QByteArray>{wrong, wrong});
            return held->sent() && held->waitForAnswers(1) == 1;
        };
        auto release = [&] {
            if (!gate.let(1) || held->waitForAnswers(2) != 2)
                return false;
            QList<int> statuses;
            for (const auto &a : held->answers())
                statuses << (a.body.contains("<data>incorrect</data>") ? 200 : a.status);
            std::sort(statuses.begin(), statuses.end());
            return statuses == QList<int>{200, 429};
        };
        const QStringList annTyped = {"ANN@example.org", "Ann@Example.org", "ann@EXAMPLE.ORG", "aNn@example.Org",
                                      "AnN@eXample.org", "ann@example.ORG", "ANN@EXAMPLE.ORG", "Ann@example.org"};

        QVERIFY(verify("ann@example.org"));
        QVERIFY(hold());
        // However the address is typed, the account's login is remembered: none needs a hash.
        QVERIFY(remembered(annTyped));
        QVERIFY(forgotten("bob@example.org")); // never verified: it would need a hash
        QVERIFY(release());
        // Room for two: bob joins, ann is used again, and cy takes the place of the one used
        // least lately (bob), not of the first one in nor of everyone.
        QVERIFY(verify("bob@example.org"));
        QVERIFY(hold());
        QVERIFY(remembered({"Ann@example.org"}));
        QVERIFY(release());
        QVERIFY(verify("cy@example.org"));
        QVERIFY(hold());
        QVERIFY(forgotten("bob@example.org"));
        QVERIFY(remembered(annTyped));
        QVERIFY(remembered({"cy@example.org"}));
        QVERIFY(release());
    }

    void hashingWorkOfOneAddressIsBounded()
    {
        HashGateFifo gate;
        QVERIFY(gate.ok());
        ServiceProcess svc;
        svc.setSettings(QStringList{"--hash-threads", "1", "--hash-jobs-per-address", "2"} + gate.setting());
        QVERIFY2(svc.start(), svc.output().constData());
        QVERIFY(gate.let(1));
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", "kit@example.org"}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        // Wrong passwords are never remembered: each needs an Argon2id run. With the hashing
        // held, two of them wait and the other eighteen are refused meanwhile.
        AtOnce guesses(svc.port(), "127.0.0.2",
                       QList<QByteArray>(20, RawHttp::formPost(kApp, loginBody("get_users", "kit@example.org", "wrong-one"))));
        QVERIFY(guesses.sent());
        QCOMPARE(guesses.waitForAnswers(18), 18);
        // Another address has its own share, also while that one's is taken.
        AtOnce other(svc.port(), "127.0.0.3",
                     {RawHttp::formPost(kApp, loginBody("get_account", "kit@example.org", "right-one"))});
        QVERIFY(other.sent());
        QVERIFY(gate.let(3));
        QCOMPARE(guesses.waitForAnswers(20), 20);
        int checked = 0;
        int refused = 0;
        for (const auto &a : guesses.answers()) {
            if (a.status == 200 && a.body.contains("<data>incorrect</data>"))
                ++checked;
            else if (a.status == 429 && a.headers.value("retry-after").toInt() > 0)
                ++refused;
        }
        QCOMPARE(checked, 2);
        QCOMPARE(refused, 18);
        QCOMPARE(other.waitForAnswers(1), 1);
        QVERIFY(other.answers().front().body.contains("<data>success</data>"));
    }

    void loginsOfClientsThatLeftAreNotChecked()
    {
        // The wrong logins that are checked count: those dropped because their client left do not.
        HashGateFifo gate;
        QVERIFY(gate.ok());
        ServiceProcess svc;
        svc.setSettings(QStringList{"--hash-threads", "1", "--login-failures", "25", "--login-window", "600"} +
                        gate.setting());
        QVERIFY2(svc.start(), svc.output().constData());
        QVERIFY(gate.let(1));
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", "kit@example.org"}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        const QByteArray wrong = RawHttp::formPost(kApp, loginBody("get_users", "kit@example.org", "wrong-one"));
        {
            std::vector<std::unique_ptr<QTcpSocket>> leaving;
            for (int i = 0; i < 20; ++i) {
                leaving.push_back(std::make_unique<QTcpSocket>());
                QVERIFY(RawHttp::connect(*leaving.back(), svc.port(), "127.0.0.2"));
                leaving.back()->write(wrong);
                QVERIFY(leaving.back()->waitForBytesWritten(5000));
            }
        } // all twenty leave before any of their logins may be hashed
        // Each of the twenty passes the gate and finds its client gone; then twenty-five wrong
        // logins are checked and the next is refused.
        QVERIFY(gate.let(20));
        int checked = 0;
        RawHttp::Answer a;
        for (int i = 0; i < 26; ++i) {
            QVERIFY(gate.let(1));
            a = postFrom(svc.port(), "127.0.0.2", kApp, loginBody("get_users", "kit@example.org", "wrong-one"));
            if (a.status != 200)
                break;
            QVERIFY2(a.body.contains("<data>incorrect</data>"), a.body.constData());
            ++checked;
        }
        QCOMPARE(checked, 25);
        QCOMPARE(a.status, 429);
    }

    void recentHitsAreForThisMachineAndBounded()
    {
        ServiceProcess svc;
        svc.setSettings({"--trusted-proxy", "127.0.0.5"});
        QVERIFY2(svc.start(), svc.output().constData());
        // Hits with every field at its longest, more than one reply holds.
        QTcpSocket poster;
        QVERIFY(RawHttp::connect(poster, svc.port()));
        const QByteArray longest(500, 'x');
        for (int i = 0; i < 450; ++i) {
            QByteArray hit = "v=1&tid=UA-TEST&cid=c" + QByteArray::number(i) + "&t=event";
            for (const char *f : {"ec", "ea", "el", "ev", "dp"})
                hit += QByteArray("&") + f + "=" + longest;
            QCOMPARE(RawHttp::exchange(poster, RawHttp::formPost("/collect", hit)).status, 200);
        }
        auto recentFrom = [&](const QString &source, const QByteArray &headers) {
            QTcpSocket s;
            if (!RawHttp::connect(s, svc.port(), source))
                return RawHttp::Answer();
            return RawHttp::exchange(s, getRequest("/collect/recent?limit=5000", headers));
        };
        const auto recent = recentFrom("127.0.0.2", QByteArray());
        QCOMPARE(recent.status, 200);
        QVERIFY2(recent.body.size() <= 1024 * 1024 + 1024, QByteArray::number(recent.body.size()).constData());
        QVERIFY(recent.body.contains("<cid>c449</cid>")); // the newest are kept
        QVERIFY(!recent.body.contains("<cid>c0</cid>"));
        // Nobody through a proxy may read them, the trusted one included.
        QCOMPARE(recentFrom("127.0.0.2", "X-Forwarded-For: 127.0.0.1\r\n").status, 403);
        QCOMPARE(recentFrom("127.0.0.2", "Forwarded: for=127.0.0.1\r\n").status, 403);
        QCOMPARE(recentFrom("127.0.0.5", QByteArray()).status, 403);
    }

    void dataIsForTheServiceUserOnly()
    {
        QTemporaryDir parent;
        const QString data = parent.filePath("data"); // made by the service
        ServiceProcess svc;
        QVERIFY2(svc.start(data), svc.output().constData());
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", "kit@example.org"}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        const QStringList files = {"corvane-service.db", "corvane-service.db-wal", "corvane-service.db-shm"};
        QCOMPARE(rightsOf(data), QString("700"));
        for (const QString &f : files)
            QCOMPARE(rightsOf(data + "/" + f), QString("600"));
        // Files left readable by an older version are made private at the next start.
        svc.stop();
        for (const QString &f : files)
            QFile::setPermissions(data + "/" + f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY2(svc.restart(), svc.output().constData());
        for (const QString &f : files) {
            if (QFile::exists(data + "/" + f))
                QCOMPARE(rightsOf(data + "/" + f), QString("600"));
        }
        QCOMPARE(rightsOf(data + "/corvane-service.db"), QString("600"));
    }

    void killedAmidWritesKeepsEveryAnsweredOne()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        ServiceProcess svc;
        QVERIFY2(svc.start(data.path()), svc.output().constData());
        const QString email = "many@example.org";
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", email}, {"password", "secret-1"}, {"affiliate", "0"}})
                    .isWord("success"));

        // Eight chains of additions over keep-alive connections; the service is killed while
        // they are in full flow.
        QNetworkAccessManager net;
        QSet<QString> answered;
        int next = 0;
        int inFlight = 0;
        bool killed = false;
        std::function<void()> send = [&] {
            const QString name = QString("p%1").arg(next++);
            QNetworkRequest request(svc.address("app_admin.php"));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            QNetworkReply *reply = net.post(request, personBody(email, "secret-1", name));
            ++inFlight;
            QObject::connect(reply, &QNetworkReply::finished, [&, reply, name] {
                --inFlight;
                reply->deleteLater();
                if (reply->error() == QNetworkReply::NoError && reply->readAll() == "success")
                    answered.insert(name);
                if (!killed)
                    send();
            });
        };
        for (int i = 0; i < 8; ++i)
            send();
        QTRY_VERIFY_WITH_TIMEOUT(answered.size() >= 150, 60000);
        killed = true;
        svc.kill();
        QTRY_COMPARE_WITH_TIMEOUT(inFlight, 0, 10000);
        QVERIFY(next > answered.size()); // some were in flight when it died

        QVERIFY2(svc.restart(), svc.output().constData());
        QSet<QString> stored;
        for (const auto &person : svc.post("app_admin.php", {{"ui", "get_users"}, {"email", email}, {"password", "secret-1"}}).items())
            stored.insert(person.value("user_name").toString());
        for (const QString &name : answered)
            QVERIFY2(stored.contains(name), qPrintable(name));
        svc.stop();

        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "integrity");
            db.setDatabaseName(data.filePath("corvane-service.db"));
            QVERIFY(db.open());
            QSqlQuery check(db);
            QVERIFY(check.exec("PRAGMA integrity_check"));
            QVERIFY(check.next());
            QCOMPARE(check.value(0).toString(), QString("ok"));
        }
        QSqlDatabase::removeDatabase("integrity");
    }
};

QTEST_GUILESS_MAIN(TestServiceLimits)
#include "tst_service_limits.moc"
