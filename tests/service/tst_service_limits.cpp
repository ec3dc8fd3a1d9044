// The limits corvane-service holds its clients to, against the real binary: the connection cap
// and each address's share of it, slow clients, the per-address limits of logins, registrations,
// resets, account checks, shares and analytics hits, the hashing work one address may queue, the
// logins it remembers, who may read the analytics hits, the rights of its data files, and what a
// kill in the middle of many writes leaves in the database.
#include "RawHttp.h"
#include "ServiceProcess.h"

#include <QElapsedTimer>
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

#include <sys/stat.h>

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

// Sends every request at once, each on a connection of its own from `source`: all but their
// last byte first, then the last bytes one after the other, so that they reach the service
// together. Returns the answers in the same order.
QList<RawHttp::Answer> allAtOnce(int port, const QString &source, const QList<QByteArray> &requests)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (const QByteArray &r : requests) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        if (!RawHttp::connect(*sockets.back(), port, source))
            return {};
        sockets.back()->write(r.chopped(1));
        sockets.back()->waitForBytesWritten(5000);
    }
    for (size_t i = 0; i < sockets.size(); ++i) {
        sockets[i]->write(requests[static_cast<int>(i)].right(1));
        sockets[i]->flush();
    }
    QList<RawHttp::Answer> answers;
    for (auto &s : sockets)
        answers << RawHttp::exchange(*s, QByteArray());
    return answers;
}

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
        // Far more dribbling clients than network threads.
        svc.setSettings({"--io-threads", "2", "--request-timeout", "4"});
        QVERIFY2(svc.start(), svc.output().constData());
        const QByteArray slowRequest = RawHttp::formPost(kApp, kFreeAddress);
        std::vector<std::unique_ptr<QTcpSocket>> slow;
        for (int i = 0; i < 64; ++i) {
            slow.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(RawHttp::connect(*slow.back(), svc.port()));
        }
        int sent = 0;
        QTimer dribble;
        QObject::connect(&dribble, &QTimer::timeout, [&] {
            for (auto &s : slow)
                s->write(slowRequest.mid(sent, 1)); // a byte a second
            ++sent;
        });
        dribble.start(1000);
        QTRY_VERIFY_WITH_TIMEOUT(sent >= 1, 20000); // the slow requests are under way

        // Normal traffic meanwhile: every request answered while every slow request is still
        // coming in, long before the service cuts the slow ones off.
        for (int i = 0; i < 20; ++i)
            QVERIFY(svc.post("app_admin.php", {{"ui", "checkaccount"}, {"email", "free@example.org"}}).isWord("success"));
        for (auto &s : slow)
            QCOMPARE(s->state(), QAbstractSocket::ConnectedState);
        QVERIFY(sent < slowRequest.size());

        // A request that has not come whole within the request time-out is cut off.
        for (auto &s : slow)
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(sent < slowRequest.size());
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
        // One hashing thread and one hashing job per address: a login that is not remembered
        // and comes with others at once is refused.
        ServiceProcess svc;
        svc.setSettings({"--hash-threads", "1", "--hash-jobs-per-address", "1", "--remembered-logins", "2"});
        QVERIFY2(svc.start(), svc.output().constData());
        for (const QString who : {"ann", "bob", "cy"})
            QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", who + "@example.org"}, {"password", "secret-1"}, {"affiliate", "0"}})
                        .isWord("success"));
        auto login = [&](const QString &email) {
            return postFrom(svc.port(), "127.0.0.2", kApp, loginBody("get_account", email, "secret-1"));
        };
        const QStringList annTyped = {"ANN@example.org", "Ann@Example.org", "ann@EXAMPLE.ORG", "aNn@example.Org",
                                      "AnN@eXample.org", "ann@example.ORG", "ANN@EXAMPLE.ORG", "Ann@example.org"};
        auto allRemembered = [&] {
            QList<QByteArray> logins;
            for (const QString &email : annTyped)
                logins << RawHttp::formPost(kApp, loginBody("get_account", email, "secret-1"));
            for (const auto &a : allAtOnce(svc.port(), "127.0.0.2", logins)) {
                if (a.status != 200 || !a.body.contains("<data>success</data>"))
                    return false;
            }
            return true;
        };
        QVERIFY(login("ann@example.org").body.contains("<data>success</data>"));
        // However the address is typed, the account's login is remembered: none needs a hash.
        QVERIFY(allRemembered());
        // Room for two: bob joins, ann is used again, and cy takes the place of the one used
        // least lately (bob), not of the first one in nor of everyone.
        QVERIFY(login("bob@example.org").body.contains("<data>success</data>"));
        QVERIFY(login("Ann@example.org").body.contains("<data>success</data>"));
        QVERIFY(login("cy@example.org").body.contains("<data>success</data>"));
        QVERIFY(allRemembered());
    }

    void hashingWorkOfOneAddressIsBounded()
    {
        ServiceProcess svc;
        svc.setSettings({"--hash-threads", "1", "--hash-jobs-per-address", "2"});
        QVERIFY2(svc.start(), svc.output().constData());
        QVERIFY(svc.post("app_admin.php", {{"ui", "add_account"}, {"email", "kit@example.org"}, {"password", "right-one"}, {"affiliate", "0"}})
                    .isWord("success"));
        // Wrong passwords are never remembered: each needs an Argon2id run.
        const QList<QByteArray> guesses(20, RawHttp::formPost(kApp, loginBody("get_users", "kit@example.org", "wrong-one")));
        int checked = 0;
        int refused = 0;
        for (const auto &a : allAtOnce(svc.port(), "127.0.0.2", guesses)) {
            if (a.status == 200 && a.body.contains("<data>incorrect</data>"))
                ++checked;
            else if (a.status == 429 && a.headers.value("retry-after").toInt() > 0)
                ++refused;
        }
        QCOMPARE(checked + refused, 20);
        QVERIFY2(refused > 0 && checked >= 2, qPrintable(QString("%1 checked, %2 refused").arg(checked).arg(refused)));
        // Another address has its own share.
        QVERIFY(postFrom(svc.port(), "127.0.0.3", kApp, loginBody("get_account", "kit@example.org", "right-one"))
                    .body.contains("<data>success</data>"));
    }

    void loginsOfClientsThatLeftAreNotChecked()
    {
        // The wrong logins that are checked count: those dropped because their client left do not.
        ServiceProcess svc;
        svc.setSettings({"--hash-threads", "1", "--login-failures", "25", "--login-window", "600"});
        QVERIFY2(svc.start(), svc.output().constData());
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
        } // all twenty leave while the first is being checked
        int checked = 0;
        for (int i = 0; i < 25; ++i) {
            const auto a = postFrom(svc.port(), "127.0.0.2", kApp, loginBody("get_users", "kit@example.org", "wrong-one"));
            if (a.status != 200)
                break;
            ++checked;
        }
        // Had the twenty been checked, five would be left.
        QVERIFY2(checked >= 15, qPrintable(QString::number(checked)));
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
