// The limits corvane-service holds its clients to, against the real binary: the connection cap,
// slow clients, the per-address login, registration and reset limits, and what a kill in the
// middle of many writes leaves in the database.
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
    }

    void accountRequestsAreLimitedPerAddress()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        ServiceProcess svc;
        svc.setSettings({"--registrations", "3", "--resets", "3", "--account-window", "600"});
        QVERIFY2(svc.start(), svc.output().constData());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(postFrom(svc.port(), "127.0.0.2", path, body.arg(i).toUtf8()).status, 200);
        const auto refused = postFrom(svc.port(), "127.0.0.2", path, body.arg(3).toUtf8());
        QCOMPARE(refused.status, 429);
        QVERIFY(refused.headers.value("retry-after").toInt() > 0);
        QCOMPARE(postFrom(svc.port(), "127.0.0.3", path, body.arg(4).toUtf8()).status, 200);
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
