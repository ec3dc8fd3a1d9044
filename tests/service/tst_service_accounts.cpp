// Accounts, people, histories and the owner checks of corvane-service, through HTTP against
// the real binary; also what survives a restart or a kill, and bad or heavy input.
#include "ServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kApp = "app_admin.php";

// Builds the login part of a request under the names email and password. Requests that change a
// login differ: there the current one goes in oldemail and oldpass, and email and pass carry the
// new one.
FieldList login(const QString &email, const QString &password)
{
    return {{"email", email}, {"password", password}};
}

// Gives a complete person that the service accepts, so a test can spoil one field and know what
// caused the refusal. The name in first fills both first_name and cfirst_name, while cmiddle_name
// is present without a value.
FieldList personFields(const QString &userName, const QString &first, const QString &dob, const QString &gender = "0")
{
    return {{"first_name", first},     {"middle_name", "Q"},  {"last_name", "Stone"},
            {"cfirst_name", first},    {"cmiddle_name", ""},  {"clast_name", "Stone"},
            {"dob", dob},              {"gender", gender},    {"user_name", userName},
            {"vendor", "9"}};
}

} // namespace

// Every test function, and every data row of one, talks to a service process of its own with a
// fresh data folder, because init() and cleanup() run around each. Requests usually go through
// app(), and results are judged by the reply word or by the people and history lists read back
// afterwards. Where the protocol cannot show an effect, a test opens the service's SQLite file
// directly, in a scope of its own.
class TestServiceAccounts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_data;
    QString m_content;
    std::unique_ptr<ServiceProcess> m_svc;

    // Takes the list by value, so putting ui in front does not alter the caller's list, which
    // tests reuse for several requests.
    ServiceAnswer app(const QString &ui, FieldList fields)
    {
        fields.prepend({"ui", ui});
        return m_svc->post(kApp, fields);
    }

    // Registers an account with one person; returns the person's id.
    QString accountWithPerson(const QString &email, const QString &password, const QString &first)
    {
        // An empty string tells the caller that a step failed. The new person is taken as the last
        // of the people list, so this depends on the service listing people in the order they were
        // added.
        if (!app("add_account", login(email, password) + FieldList{{"affiliate", "0"}}).isWord("success"))
            return QString();
        if (!app("add_user", login(email, password) + personFields(first.toLower(), first, "1980-3-5")).isWord("success"))
            return QString();
        const auto people = app("get_users", login(email, password)).items();
        return people.isEmpty() ? QString() : people.last().value("id").toString();
    }

    void restart()
    {
        QVERIFY2(m_svc->restart(), m_svc->output().constData());
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The function name is the same for all rows of a data-driven test, so a counter makes the
        // folders unique: rows get names such as badPersonFields7-data and badPersonFields8-data.
        // Without it a row would find the accounts of the row before.
        static int run = 0;
        const QString name = QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++run);
        m_data = m_dir.filePath(name + "-data");
        m_content = m_dir.filePath(name + "-content");
        // Only the content folder is made here; the data folder is left to the service, which has
        // to cope with a path that does not exist yet.
        QVERIFY(QDir().mkpath(m_content));
        m_svc = std::make_unique<ServiceProcess>();
        QVERIFY2(m_svc->start(m_data, m_content), m_svc->output().constData());
    }

    // Destroying the object stops the service through its destructor, also after a failed check,
    // so no process is left running into the next test.
    void cleanup() { m_svc.reset(); }

    void accountFlow()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        // Unknown address and wrong password, before and after registering.
        QCOMPARE(app("get_users", ann).dataText(), QString("none"));
        // A null QString compares equal to an empty one, so this accepts a reply with an empty
        // data element as well as one with none.
        QCOMPARE(app("get_account", ann).dataText(), QString(""));
        QVERIFY(app("add_account", ann + FieldList{{"affiliate", "0"}}).isWord("success"));
        QVERIFY(app("add_account", ann + FieldList{{"affiliate", "0"}}).isWord("duplicate"));
        // Addresses are matched without regard to case: ANN@ is the account registered as ann@,
        // whatever the password.
        QVERIFY(app("add_account", login("ANN@example.org", "other-pass") + FieldList{{"affiliate", "0"}}).isWord("duplicate"));

        const ServiceAnswer good = app("get_account", ann);
        // Here item sits directly under the root, beside data, so items(), which looks inside
        // data, would not find it.
        const QString accountId = good.root().firstChildElement("item").firstChildElement("id").text();
        QVERIFY2(accountId.toInt() > 0, good.body.constData());
        const ServiceAnswer bad = app("get_account", login("ann@example.org", "sesame-2"));
        QVERIFY(bad.root().firstChildElement("data").text().isEmpty());
        QVERIFY(bad.root().firstChildElement("item").isNull());

        // The people list tells the two failures apart: "none" for an unknown address, "incorrect"
        // for a wrong password.
        QCOMPARE(app("get_users", login("ann@example.org", "wrong-one")).dataText(), QString("incorrect"));
        const ServiceAnswer empty = app("get_users", ann);
        // A known login without people gets a data element with no children. That differs from the
        // words above, since their text would count as a child node.
        QVERIFY(empty.isEmptyList());

        // A person, with every field of the people list in its form.
        QVERIFY(app("add_user", ann + personFields("annie", "Ann", "1985-7-14", "1") + FieldList{{"aid", accountId}})
                    .isWord("success"));
        auto people = app("get_users", ann).items();
        QCOMPARE(people.size(), 1);
        const QVariantMap p = people.first();
        QVERIFY(p.value("id").toInt() > 0);
        QCOMPARE(p.value("user_name").toString(), QString("annie"));
        QCOMPARE(p.value("gender").toString(), QString("1"));
        // Sent as 1985-7-14; the service pads month and day to two digits.
        QCOMPARE(p.value("dob").toString(), QString("1985-07-14"));
        QVERIFY(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(p.value("last_login").toString()).hasMatch());
        // cmiddle_name was sent empty and must still come back as an element, so presence is
        // tested rather than the value.
        for (const char *key : {"first_name", "middle_name", "last_name", "cfirst_name", "cmiddle_name", "clast_name"})
            QVERIFY2(p.contains(key), key);
        QCOMPARE(p.value("first_name").toString(), QString("Ann"));
        QCOMPARE(p.value("middle_name").toString(), QString("Q"));
        const QString id = p.value("id").toString();

        // Edit the names.
        FieldList names = {{"id", id}, {"first_name", "Anna"}, {"middle_name", ""}, {"last_name", "Berg"},
                           {"cfirst_name", "Anna"}, {"cmiddle_name", "M"}, {"clast_name", "Berg"}};
        QVERIFY(app("edit_usernames", names + ann).isWord("success"));
        people = app("get_users", ann).items();
        QCOMPARE(people.first().value("first_name").toString(), QString("Anna"));
        QCOMPARE(people.first().value("cmiddle_name").toString(), QString("M"));

        // A second person, then move it to a login of its own.
        QVERIFY(app("add_user", ann + personFields("bob", "Bob", "1990-12-31")).isWord("success"));
        people = app("get_users", ann).items();
        QCOMPARE(people.size(), 2);
        const QString bobId = people.last().value("id").toString();
        // "success" from checkaccount means that the address is still free, so a taken address
        // shows up as the negated check.
        QVERIFY(app("checkaccount", {{"email", "bob@example.org"}}).isWord("success"));
        QVERIFY(!app("checkaccount", {{"email", "ann@example.org"}}).isWord("success"));
        QVERIFY(app("edituserlogin", {{"id", bobId}, {"email", "bob@example.org"}, {"pass", "bobpass"},
                                      {"oldemail", "ann@example.org"}, {"oldpass", "sesame-1"}})
                    .isWord("success"));
        QVERIFY(!app("checkaccount", {{"email", "bob@example.org"}}).isWord("success"));
        QCOMPARE(app("get_users", ann).items().size(), 1);
        const auto bobs = app("get_users", login("bob@example.org", "bobpass")).items();
        QCOMPARE(bobs.size(), 1);
        QCOMPARE(bobs.first().value("id").toString(), bobId);
        // The address of an existing account cannot be taken by a move.
        QVERIFY(!app("edituserlogin", {{"id", id}, {"email", "bob@example.org"}, {"pass", "another"},
                                       {"oldemail", "ann@example.org"}, {"oldpass", "sesame-1"}})
                     .isWord("success"));

        // Right after a registration the application sends the account id it held before.
        QVERIFY(app("add_account", login("cleo@example.org", "cleo-pass")).isWord("success"));
        QVERIFY(app("add_user", login("cleo@example.org", "cleo-pass") + personFields("cleo", "Cleo", "1999-9-9") +
                                    FieldList{{"aid", "0"}})
                    .isWord("success"));
        QVERIFY(app("add_user", login("cleo@example.org", "cleo-pass") + personFields("cleo2", "Cleo", "1999-9-9") +
                                    FieldList{{"aid", accountId}})
                    .isWord("success"));
        // The login decides where a person goes and aid does not: both additions land with Cleo,
        // although one named Ann's account id, and Ann still has just the one person left after
        // Bob's move.
        QCOMPARE(app("get_users", login("cleo@example.org", "cleo-pass")).items().size(), 2);
        QCOMPARE(app("get_users", ann).items().size(), 1);

        // Delete, then change the whole account's login.
        QVERIFY(app("deleteuser", FieldList{{"id", id}} + ann).isWord("success"));
        QVERIFY(app("get_users", ann).isEmptyList());
        // Deleting the same id again is refused even with the right login, since no such person is
        // left.
        QVERIFY(!app("deleteuser", FieldList{{"id", id}} + ann).isWord("success"));
        QVERIFY(!app("editalluserslogin", {{"email", "ann@example.net"}, {"pass", "new-secret"},
                                           {"oldemail", "ann@example.org"}, {"oldpass", "not-hers"}})
                     .isWord("success"));
        QVERIFY(app("get_users", ann).isEmptyList());
        QVERIFY(app("editalluserslogin", {{"email", "ann@example.net"}, {"pass", "new-secret"},
                                          {"oldemail", "ann@example.org"}, {"oldpass", "sesame-1"}})
                    .isWord("success"));
        // After the real change the old address is unknown, hence "none" and not "incorrect".
        QCOMPARE(app("get_users", ann).dataText(), QString("none"));
        QVERIFY(app("get_users", login("ann@example.net", "new-secret")).isEmptyList());
        QVERIFY(!app("editalluserslogin", {{"email", "bob@example.org"}, {"pass", "new-secret"},
                                           {"oldemail", "ann@example.net"}, {"oldpass", "new-secret"}})
                     .isWord("success"));
    }

    void badPersonFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The shape is right but February has no 30th, so a check of the format alone would let it
        // through.
        QTest::newRow("birth date not a date") << "dob" << "1985-2-30";
        QTest::newRow("birth date in other order") << "dob" << "7/14/1985";
        // The tests that succeed send 0 or 1; 2 is the first value past them.
        QTest::newRow("gender out of range") << "gender" << "2";
        QTest::newRow("gender not a number") << "gender" << "f";
        QTest::newRow("user name empty") << "user_name" << " ";
        QTest::newRow("name too long") << "first_name" << QString(500, 'a');
    }

    void badPersonFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const FieldList ann = login("ann@example.org", "sesame-1");
        // The affiliate field is left out here, and registration has to succeed without it.
        QVERIFY(app("add_account", ann).isWord("success"));
        FieldList fields = personFields("annie", "Ann", "1985-7-14");
        bool replaced = false;
        // The value is changed in place so the field is not sent twice, with the good and the bad
        // value. Appending is only for a field that personFields() does not supply.
        for (auto &f : fields) {
            if (f.first == field) {
                f.second = value;
                replaced = true;
            }
        }
        if (!replaced)
            fields.append({field, value});
        QVERIFY(!app("add_user", ann + fields).isWord("success"));
        QVERIFY(app("get_users", ann).isEmptyList());
    }

    void namesMissingFromARequestAreRefused()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        // An edit without the name fields must not blank the person's names.
        QVERIFY(!app("edit_usernames", FieldList{{"id", id}} + ann).isWord("success"));
        // One name without the other five is refused as a whole; the next check shows that "Only"
        // was not stored.
        QVERIFY(!app("edit_usernames", FieldList{{"id", id}, {"first_name", "Only"}} + ann).isWord("success"));
        QCOMPARE(app("get_users", ann).items().first().value("first_name").toString(), QString("Ann"));
        FieldList incomplete = personFields("bob", "Bob", "1990-1-2");
        // Missing is not the same as empty: cmiddle_name goes out with no value and is fine,
        // whereas a request without clast_name at all is refused.
        incomplete.erase(std::remove_if(incomplete.begin(), incomplete.end(),
                                        [](const auto &f) { return f.first == "clast_name"; }),
                         incomplete.end());
        QVERIFY(!app("add_user", ann + incomplete).isWord("success"));
        QCOMPARE(app("get_users", ann).items().size(), 1);
    }

    void registrationRefusesBadInput_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no at sign") << "ann.example.org" << "sesame-1";
        // Five characters are too few, while the seven of bobpass are accepted in accountFlow().
        QTest::newRow("short password") << "ann@example.org" << "12345";
        QTest::newRow("long address") << QString(300, 'a') + "@example.org" << "sesame-1";
    }

    void registrationRefusesBadInput()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        const ServiceAnswer r = app("add_account", login(email, password));
        QVERIFY(!r.isWord("success") && !r.isWord("duplicate"));
        QCOMPARE(app("get_users", login(email, password)).dataText(), QString("none"));
    }

    void passwordsAreHashedAndNeverLogged()
    {
        // Both passwords contain "secret" and reach the service by different requests,
        // registration and login change, so each way of storing one is covered by the searches
        // below.
        QVERIFY(app("add_account", login("ann@example.org", "clear-text-secret")).isWord("success"));
        QVERIFY(app("get_account", login("ann@example.org", "clear-text-secret")).dataText().size() > 0);
        // The new address equals the old one: only the password changes, and the account's own
        // address must not count as taken.
        QVERIFY(app("editalluserslogin", {{"email", "ann@example.org"}, {"pass", "second-secret"},
                                          {"oldemail", "ann@example.org"}, {"oldpass", "clear-text-secret"}})
                    .isWord("success"));
        // Stopping comes first: the service is then done with the database, and stop() collects
        // the remaining output that the last check searches.
        m_svc->stop();
        {
            // The inner scope destroys the query and the database handle before removeDatabase();
            // Qt warns about a connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hash-check");
            db.setDatabaseName(m_data + "/corvane-service.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            // WAL mode is stored in the database file, so this separate connection reports what
            // the service set.
            QVERIFY(q.exec("PRAGMA journal_mode"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("wal"));
            QVERIFY(q.exec("SELECT password_hash FROM accounts"));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toString().startsWith("$argon2id$"), qPrintable(q.value(0).toString()));
        }
        QSqlDatabase::removeDatabase("hash-check");
        // Raw bytes are searched, not just table rows, so that a password left in a freed page or
        // a side file next to the database is found as well. Only files directly in the folder are
        // listed.
        for (const QString &file : QDir(m_data).entryList(QDir::Files)) {
            QFile f(m_data + "/" + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY2(!bytes.contains("clear-text-secret") && !bytes.contains("second-secret"), qPrintable(file));
        }
        QVERIFY(!m_svc->output().contains("secret"));
    }

    void passwordResetIsRecordedInTheOutbox()
    {
        QVERIFY(app("add_account", login("ann@example.org", "sesame-1")).isWord("success"));
        QVERIFY(m_svc->post("send_email.php", {{"email", "ann@example.org"}}).isWord("success"));
        // An unknown address and a malformed one get the same word, and neither may leave a row in
        // the outbox.
        QVERIFY(m_svc->post("send_email.php", {{"email", "nobody@example.org"}}).isWord("invalid"));
        QVERIFY(m_svc->post("send_email.php", {{"email", "not an address"}}).isWord("invalid"));
        // The sender's name goes into the subject, a mail header: a line break in it starts none.
        QVERIFY(m_svc->post("sendmail.php", {{"email", "friend@example.org"}, {"name", "Ann\r\nBcc: all@example.org\n"}, {"message", "Look at this"}}).isWord("success"));
        QVERIFY(!m_svc->post("sendmail.php", {{"email", "friend"}}).isWord("success"));
        m_svc->stop();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "outbox-check");
            db.setDatabaseName(m_data + "/corvane-service.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Ordering by id returns the mails in the order of the requests. Five requests were
            // sent and two succeeded, so exactly two rows are expected and the final next() must
            // fail.
            QVERIFY(q.exec("SELECT recipient, kind, body, subject FROM outbox ORDER BY id"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("ann@example.org"));
            QCOMPARE(q.value(1).toString(), QString("password_reset"));
            QVERIFY(!q.value(2).toString().contains("sesame"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("friend@example.org"));
            QCOMPARE(q.value(1).toString(), QString("share"));
            // The CR LF after Ann has become one space, and the line feed that ended the name has
            // left no extra one before "shared", so the Bcc text stays on the subject line.
            QCOMPARE(q.value(3).toString(), QString("Ann Bcc: all@example.org shared a Corvane reading with you"));
            QVERIFY(!q.next());
        }
        QSqlDatabase::removeDatabase("outbox-check");
    }

    void histories()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        // Reading requests name the person as uid, adding ones as userID. A person without records
        // gets an empty list, not an error word.
        QVERIFY(app("get_name_reports", FieldList{{"uid", id}} + ann).isEmptyList());

        QVERIFY(app("add_name_reports", FieldList{{"uname", "Acme & Sons"}, {"userID", id}, {"report_type", "0"}, {"gender", "0"}} + ann).isWord("success"));
        QVERIFY(app("add_name_reports", FieldList{{"uname", "Stone"}, {"userID", id}, {"report_type", "1"}, {"gender", "0"}} + ann).isWord("success"));
        QVERIFY(app("add_name_reports", FieldList{{"uname", "Mary Jo"}, {"userID", id}, {"report_type", "2"}, {"gender", "1"}} + ann).isWord("success"));
        // Types 0, 1 and 2 are accepted above; 7 is refused and must not show up in the count of
        // three.
        QVERIFY(!app("add_name_reports", FieldList{{"uname", "X"}, {"userID", id}, {"report_type", "7"}, {"gender", "0"}} + ann).isWord("success"));
        const auto names = app("get_name_reports", FieldList{{"uid", id}} + ann).items();
        QCOMPARE(names.size(), 3);
        // The ampersand has passed through form encoding and XML and back, and the records come in
        // the order they were added.
        QCOMPARE(names[0].value("uname").toString(), QString("Acme & Sons"));
        QCOMPARE(names[0].value("report_type").toString(), QString("0"));
        QCOMPARE(names[2].value("uname").toString(), QString("Mary Jo"));
        QCOMPARE(names[2].value("report_type").toString(), QString("2"));
        QCOMPARE(names[2].value("gender").toString(), QString("1"));

        QVERIFY(app("add_reflection_reports", FieldList{{"userID", id}, {"num", "314159265"}, {"repDate", "2026-02-07"}} + ann).isWord("success"));
        // One bad character in the number, or a date that is none, refuses the record; only the
        // first of the three requests is stored.
        QVERIFY(!app("add_reflection_reports", FieldList{{"userID", id}, {"num", "31x"}, {"repDate", "2026-02-07"}} + ann).isWord("success"));
        QVERIFY(!app("add_reflection_reports", FieldList{{"userID", id}, {"num", "123"}, {"repDate", "yesterday"}} + ann).isWord("success"));
        const auto reflections = app("get_reflection_reports", FieldList{{"uid", id}} + ann).items();
        QCOMPARE(reflections.size(), 1);
        QCOMPARE(reflections[0].value("rep_date").toString(), QString("2026-02-07"));
        // The names differ by direction: num and repDate are sent, numbers and rep_date come back.
        QCOMPARE(reflections[0].value("numbers").toString(), QString("314159265"));

        FieldList partner = {{"first_name", "Carl"}, {"middle_name", ""}, {"last_name", "Nash"}, {"cfirst_name", "Carl"},
                             {"cmiddle_name", ""}, {"clast_name", "Nash"}, {"dob", "1979-4-9"}, {"userID", id},
                             {"gender", "0"}, {"report_type", "1"}};
        QVERIFY(app("add_relationship", partner + ann).isWord("success"));
        const auto partners = app("get_relationships", FieldList{{"uid", id}} + ann).items();
        QCOMPARE(partners.size(), 1);
        const QVariantMap c = partners.first();
        QCOMPARE(c.value("first_name").toString(), QString("Carl"));
        QCOMPARE(c.value("clast_name").toString(), QString("Nash"));
        QCOMPARE(c.value("dob").toString(), QString("1979-04-09"));
        QCOMPARE(c.value("gender").toString(), QString("0"));
        QCOMPARE(c.value("report_type").toString(), QString("1"));
        QCOMPARE(c.value("user_name").toString(), QString("other"));

        // Deleting the person removes its histories with it.
        QVERIFY(app("deleteuser", FieldList{{"id", id}} + ann).isWord("success"));
        QVERIFY(app("get_relationships", FieldList{{"uid", id}} + ann).isEmptyList());
    }

    // Each request that names a person by id, sent by a second account, with no login, and by
    // the owner: only the owner's is carried out.
    void accessCheck_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("idField");
        QTest::addColumn<QString>("failure"); // "list" or "word"
        QTest::addColumn<FieldList>("extra");
        // These fields have to be complete: with one missing, the owner would be refused too, and
        // a stranger's refusal would prove nothing about ownership.
        const FieldList names = {{"first_name", "Eve"}, {"middle_name", ""}, {"last_name", "Hack"},
                                 {"cfirst_name", "Eve"}, {"cmiddle_name", ""}, {"clast_name", "Hack"}};
        QTest::newRow("edit_usernames") << "edit_usernames" << "id" << "word" << names;
        QTest::newRow("forecast") << "forecast" << "id" << "list" << FieldList{{"month", "3"}, {"day", "5"}, {"num", "3"}, {"daily", "1"}};
        QTest::newRow("get_name_reports") << "get_name_reports" << "uid" << "list" << FieldList{};
        QTest::newRow("add_name_reports") << "add_name_reports" << "userID" << "word" << FieldList{{"uname", "Evil"}, {"report_type", "1"}, {"gender", "0"}};
        QTest::newRow("get_reflection_reports") << "get_reflection_reports" << "uid" << "list" << FieldList{};
        QTest::newRow("add_reflection_reports") << "add_reflection_reports" << "userID" << "word" << FieldList{{"num", "111111111"}, {"repDate", "2026-01-01"}};
        QTest::newRow("get_relationships") << "get_relationships" << "uid" << "list" << FieldList{};
        QTest::newRow("add_relationship") << "add_relationship" << "userID" << "word" << (names + FieldList{{"dob", "1970-1-1"}, {"gender", "1"}, {"report_type", "0"}});
        // Fits the shared test body because the owner's deletion is the last request, after the
        // checks that Ann's data is intact.
        QTest::newRow("deleteuser") << "deleteuser" << "id" << "word" << FieldList{};
    }

    void accessCheck()
    {
        QFETCH(QString, ui);
        QFETCH(QString, idField);
        QFETCH(QString, failure);
        QFETCH(FieldList, extra);
        const QString annId = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        // Eve has a valid account and a person, so only the ownership of the id can be the reason
        // to refuse her.
        const QString eveId = accountWithPerson("eve@example.org", "eve-pass", "Eve");
        QVERIFY(!annId.isEmpty() && !eveId.isEmpty());
        // Something in each of Ann's histories, so that a leak would show.
        const FieldList ann = login("ann@example.org", "sesame-1");
        QVERIFY(app("add_name_reports", FieldList{{"uname", "Stone"}, {"userID", annId}, {"report_type", "1"}, {"gender", "0"}} + ann).isWord("success"));
        QVERIFY(app("add_reflection_reports", FieldList{{"userID", annId}, {"num", "123456789"}, {"repDate", "2026-02-07"}} + ann).isWord("success"));
        QVERIFY(app("add_relationship", FieldList{{"first_name", "Carl"}, {"middle_name", ""}, {"last_name", "Nash"}, {"cfirst_name", "Carl"},
                                                  {"cmiddle_name", ""}, {"clast_name", "Nash"}, {"dob", "1979-4-9"}, {"userID", annId},
                                                  {"gender", "0"}, {"report_type", "0"}} + ann).isWord("success"));

        const FieldList request = FieldList{{idField, annId}} + extra;
        // In order: a valid login of another account, no login fields at all, and the owner's
        // address with a wrong and with an empty password.
        const QList<FieldList> strangers = {login("eve@example.org", "eve-pass"), FieldList{},
                                            login("ann@example.org", "wrong-pass"), login("ann@example.org", "")};
        for (const FieldList &who : strangers) {
            const ServiceAnswer r = app(ui, request + who);
            // A refusal is still HTTP 200; only the body tells it apart.
            QCOMPARE(r.status, 200);
            // Requests that read answer a refusal with an empty list, requests that write with a
            // word other than success.
            if (failure == "list")
                QVERIFY2(r.isEmptyList(), r.body.constData());
            else
                QVERIFY2(!r.isWord("success"), r.body.constData());
        }
        // Ann's data is untouched.
        const auto people = app("get_users", ann).items();
        // Counts of one rule out a record added by a stranger, and the name rules out an edit,
        // which would have made it Eve.
        QCOMPARE(people.size(), 1);
        QCOMPARE(people.first().value("first_name").toString(), QString("Ann"));
        QCOMPARE(app("get_name_reports", FieldList{{"uid", annId}} + ann).items().size(), 1);
        QCOMPARE(app("get_relationships", FieldList{{"uid", annId}} + ann).items().size(), 1);
        QCOMPARE(app("get_reflection_reports", FieldList{{"uid", annId}} + ann).items().size(), 1);
        // The owner's own request is carried out (a forecast without a text is an empty list).
        const ServiceAnswer own = app(ui, request + ann);
        // Apart from forecast, the same fields succeed with the right login, so the refusals above
        // came from the login and not from a faulty request.
        if (failure == "word")
            QVERIFY2(own.isWord("success"), own.body.constData());
        else if (ui != "forecast")
            QVERIFY2(!own.items().isEmpty(), own.body.constData());
    }

    void strangerCannotMoveAPerson()
    {
        const QString annId = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!accountWithPerson("eve@example.org", "eve-pass", "Eve").isEmpty());
        // Eve's old login is valid, but the person is not hers; the second request gives no old
        // login at all.
        QVERIFY(!app("edituserlogin", {{"id", annId}, {"email", "stolen@example.org"}, {"pass", "stolen1"},
                                       {"oldemail", "eve@example.org"}, {"oldpass", "eve-pass"}})
                     .isWord("success"));
        QVERIFY(!app("edituserlogin", {{"id", annId}, {"email", "stolen@example.org"}, {"pass", "stolen1"}}).isWord("success"));
        QCOMPARE(app("get_users", login("ann@example.org", "sesame-1")).items().size(), 1);
        // A refused move must not leave the target account behind.
        QCOMPARE(app("get_users", login("stolen@example.org", "stolen1")).dataText(), QString("none"));
    }

    void forecastUpdatesLastLoginWhenDaily()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        {
            // The date is set back in the file while the service is running. The busy timeout lets
            // the update wait up to five seconds for a lock instead of failing at once.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "login-age");
            db.setDatabaseName(m_data + "/corvane-service.db");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA busy_timeout = 5000"));
            QVERIFY(q.exec("UPDATE people SET last_login = '2001-01-01 08:00:00'"));
        }
        QSqlDatabase::removeDatabase("login-age");
        const FieldList day = {{"id", id}, {"month", "3"}, {"day", "5"}, {"num", "3"}};
        // The reply is ignored; only the effect on last_login matters.
        app("forecast", day + FieldList{{"daily", "0"}} + ann);
        QCOMPARE(app("get_users", ann).items().first().value("last_login").toString(), QString("2001-01-01 08:00:00"));
        // A stranger's daily forecast does not touch it either.
        QVERIFY(!accountWithPerson("eve@example.org", "eve-pass", "Eve").isEmpty());
        app("forecast", day + FieldList{{"daily", "1"}} + login("eve@example.org", "eve-pass"));
        QCOMPARE(app("get_users", ann).items().first().value("last_login").toString(), QString("2001-01-01 08:00:00"));
        app("forecast", day + FieldList{{"daily", "1"}} + ann);
        const QString after = app("get_users", ann).items().first().value("last_login").toString();
        // The time of day cannot be predicted, so the first ten characters, the date, are
        // compared.
        QCOMPARE(after.left(10), QDate::currentDate().toString("yyyy-MM-dd"));
    }

    void restartKeepsEverything()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(app("add_name_reports", FieldList{{"uname", "Stone"}, {"userID", id}, {"report_type", "1"}, {"gender", "0"}} + ann).isWord("success"));
        QVERIFY(app("add_reflection_reports", FieldList{{"userID", id}, {"num", "987654321"}, {"repDate", "2026-02-07"}} + ann).isWord("success"));
        QVERIFY(app("add_relationship", FieldList{{"first_name", "Carl"}, {"middle_name", ""}, {"last_name", "Nash"}, {"cfirst_name", "Carl"},
                                                  {"cmiddle_name", ""}, {"clast_name", "Nash"}, {"dob", "1979-4-9"}, {"userID", id},
                                                  {"gender", "0"}, {"report_type", "2"}} + ann).isWord("success"));
        restart();
        // Reading with the old login also shows that the account and its password came back.
        QCOMPARE(app("get_users", ann).items().size(), 1);
        QCOMPARE(app("get_name_reports", FieldList{{"uid", id}} + ann).items().size(), 1);
        QCOMPARE(app("get_reflection_reports", FieldList{{"uid", id}} + ann).items().size(), 1);
        QCOMPARE(app("get_relationships", FieldList{{"uid", id}} + ann).items().first().value("report_type").toString(), QString("2"));
        QVERIFY(app("get_account", ann).dataText().size() > 0);
    }

    void killLosesNothingAnswered()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        for (int i = 0; i < 20; ++i) {
            QVERIFY(app("add_name_reports", FieldList{{"uname", QString("Name %1").arg(i)}, {"userID", id},
                                                      {"report_type", "2"}, {"gender", "1"}} + ann)
                        .isWord("success"));
        }
        m_svc->kill(); // SIGKILL: no chance to flush anything after the last answer
        QVERIFY(m_svc->restart());
        const auto names = app("get_name_reports", FieldList{{"uid", id}} + ann).items();
        QCOMPARE(names.size(), 20);
        // The last record is the one most at risk, as the kill followed right after its answer.
        QCOMPARE(names.last().value("uname").toString(), QString("Name 19"));
    }

    void badRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown script") << "nothing.php" << QByteArray("ui=get") << 404;
        QTest::newRow("unknown ui") << "app_admin.php" << QByteArray("ui=drop_tables") << 404;
        QTest::newRow("no ui") << "app_admin.php" << QByteArray("email=a@b.c") << 404;
        QTest::newRow("broken escapes") << "app_admin.php" << QByteArray("ui=get_users&email=%zz%&password=%") << 200;
        // The length is given because the body holds a zero byte, at which a plain C string would
        // end: 19 bytes up to the equals sign, 4 of address, 10 for &password= and 1 of password
        // make 34.
        QTest::newRow("binary body") << "app_admin.php" << QByteArray("ui=get_users&email=\xff\xfe\x00\x01&password=\x80", 34) << 200;
        QTest::newRow("id not a number") << "app_admin.php" << QByteArray("ui=deleteuser&id=1%20OR%201=1&email=a@b.c&password=x") << 200;
        QTest::newRow("quote in address") << "app_admin.php" << QByteArray("ui=get_account&email=a'%20OR%20'1'='1&password=x") << 200;
        // 300 * 1024 letters and the 19 bytes before them make 307219 bytes.
        QTest::newRow("body too large") << "app_admin.php" << (QByteArray("ui=get_users&email=") + QByteArray(300 * 1024, 'a')) << 413;
    }

    void badRequests()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // postRaw() sends the bytes as they are; post() would encode the broken ones away.
        const ServiceAnswer r = m_svc->postRaw(path, body);
        QCOMPARE(r.status, status);
        if (status == 200) {
            QVERIFY2(!r.isWord("success"), r.body.constData());
            if (r.body.startsWith("<?xml"))
                QVERIFY2(!r.root().isNull(), r.body.constData()); // still well-formed XML
        }
        // The service is still there and answers normally.
        QVERIFY(app("checkaccount", {{"email", "free@example.org"}}).isWord("success"));
    }

    void textsComeBackIntact()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        QVERIFY(app("add_account", ann).isWord("success"));
        // Holds markup, a ready-made entity and both kinds of quote, so escaping left out or done
        // twice would change the text.
        const QString tricky = QString::fromUtf8("Zoë <b>&amp;</b> \"O'Neil\"");
        QVERIFY(app("add_user", ann + FieldList{{"first_name", tricky}, {"middle_name", ""}, {"last_name", "Łukasz"},
                                                {"cfirst_name", ""}, {"cmiddle_name", ""}, {"clast_name", ""},
                                                {"dob", "2000-02-29"}, {"gender", "1"}, {"user_name", "zoe"}})
                    .isWord("success"));
        const auto people = app("get_users", ann).items();
        QCOMPARE(people.size(), 1);
        QCOMPARE(people.first().value("first_name").toString(), tricky);
        QCOMPARE(people.first().value("last_name").toString(), QString::fromUtf8("Łukasz"));
        QCOMPARE(people.first().value("dob").toString(), QString("2000-02-29"));

        // Bytes that are not UTF-8 and control characters still give a well-formed reply.
        const QByteArray raw = "ui=add_user&email=ann%40example.org&password=sesame-1&first_name=%FF%FEBad%01Name"
                               "&middle_name=&last_name=Line%0D%0ABreak&cfirst_name=&cmiddle_name=&clast_name="
                               "&dob=2001-1-1&gender=0&user_name=odd";
        QVERIFY(m_svc->postRaw(kApp, raw).isWord("success"));
        const ServiceAnswer list = app("get_users", ann);
        // The byte 0x01 is not allowed in XML, so passing it through would make the whole list
        // unreadable.
        QVERIFY2(!list.root().isNull(), list.body.constData());
        const auto all = list.items();
        QCOMPARE(all.size(), 2);
        // Each of the two bytes that are not UTF-8 became U+FFFD, and the control character is
        // gone. The literal is split because B, a and d are hex digits and would be read as part
        // of the last escape.
        QCOMPARE(all.last().value("first_name").toString(), QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD" "BadName"));
        QCOMPARE(all.last().value("last_name").toString(), QString("Line\rBreak"));
    }

    void concurrentMovesOfOnePersonSucceedOnce()
    {
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        // The helper's post() blocks until its answer is there, so overlapping requests need a
        // manager used directly.
        QNetworkAccessManager net;
        QList<QNetworkReply *> replies;
        for (int i = 0; i < 6; ++i) {
            QNetworkRequest request(m_svc->base().resolved(QUrl(kApp)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            // The body is built by hand, hence %40 for the at sign. The six requests differ only
            // in the new address and start from the same old login.
            replies.append(net.post(request, "ui=edituserlogin&id=" + id.toUtf8() + "&email=move" +
                                                 QByteArray::number(i) + "%40example.org&pass=moved-1" +
                                                 "&oldemail=ann%40example.org&oldpass=sesame-1"));
        }
        int finished = 0;
        // Connecting after posting misses nothing: the replies finish through the event loop,
        // which first runs in the wait below.
        for (QNetworkReply *r : replies)
            connect(r, &QNetworkReply::finished, this, [&finished] { ++finished; });
        QTRY_COMPARE_WITH_TIMEOUT(finished, replies.size(), 60000);
        // Only one move carries the person; the others are refused and leave no account behind.
        int moved = 0;
        for (int i = 0; i < replies.size(); ++i) {
            const bool success = replies[i]->readAll() == "success";
            const QString address = QStringLiteral("move%1@example.org").arg(i);
            const bool accountExists = !app("checkaccount", {{"email", address}}).isWord("success");
            // "success" and a taken address must go together, so a refused move that had created
            // its account before failing would be caught.
            QCOMPARE(accountExists, success);
            if (success) {
                ++moved;
                QCOMPARE(app("get_users", login(address, "moved-1")).items().size(), 1);
            }
            replies[i]->deleteLater();
        }
        QCOMPARE(moved, 1);
        QCOMPARE(app("get_users", login("ann@example.org", "sesame-1")).items().size(), 0);
    }

    void concurrentBurst()
    {
        const FieldList ann = login("ann@example.org", "sesame-1");
        const QString id = accountWithPerson("ann@example.org", "sesame-1", "Ann");
        QVERIFY(!id.isEmpty());
        QNetworkAccessManager net;
        QList<QNetworkReply *> replies;
        for (int i = 0; i < 60; ++i) {
            QUrl url = m_svc->base().resolved(QUrl(kApp));
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            // Three kinds of request take turns: adding a record, reading people, and logging in
            // with a wrong password. i runs from 0 to 59, so each kind is sent 20 times.
            const QByteArray body = i % 3 == 0
                ? "ui=add_name_reports&uname=Burst" + QByteArray::number(i) + "&userID=" + id.toUtf8() +
                      "&report_type=1&gender=0&email=ann%40example.org&password=sesame-1"
                : i % 3 == 1 ? QByteArray("ui=get_users&email=ann%40example.org&password=sesame-1")
                             : QByteArray("ui=get_account&email=ann%40example.org&password=wrong-") + QByteArray::number(i);
            replies.append(net.post(request, body));
        }
        int finished = 0;
        for (QNetworkReply *r : replies)
            connect(r, &QNetworkReply::finished, this, [&finished] { ++finished; });
        QTRY_COMPARE_WITH_TIMEOUT(finished, replies.size(), 60000);
        for (int i = 0; i < replies.size(); ++i) {
            QCOMPARE(replies[i]->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            const QByteArray body = replies[i]->readAll();
            if (i % 3 == 0)
                QCOMPARE(body, QByteArray("success"));
            replies[i]->deleteLater();
        }
        // Only the 20 additions may show up, with none lost or stored twice.
        QCOMPARE(app("get_name_reports", FieldList{{"uid", id}} + ann).items().size(), 20);
    }
};

// Supplies main() and the application object whose event loop the network calls need. The moc
// include after it is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestServiceAccounts)
#include "tst_service_accounts.moc"
