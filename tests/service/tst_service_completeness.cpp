// Proves that the content shipped with corvane-service gives every reading of the application
// real text: each line of service/content/requests.tsv (every request for texts the
// application can send, with the reply fields it reads) is posted to the real service, started
// on a free port with a fresh data folder, and every field read must hold text. Pictures named
// by the replies must be served, as JPEG files, where the application fetches them.
#include "ServiceProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// One row of the catalogue, its six tab-separated columns in file order. lineNumber counts from 1
// and includes blank and comment lines, so a failure message points at the row as an editor shows
// it.
struct CatalogueLine
{
    int lineNumber = 0;
    QString script, ui, auth, fields, select, reads;

    // Leaves out select and reads, so lines that read different parts of the same reply share one
    // request. No column can hold a tab, as the row was split on tabs, so two different requests
    // cannot produce the same key.
    QString requestKey() const { return script + '\t' + ui + '\t' + auth + '\t' + fields; }
    QString describe() const
    {
        // The five texts go into one arg() call, which fills them in a single pass: a "%1" inside
        // a catalogue field stays as it is instead of being taken for a place marker.
        return QString("line %1: %2 %3 %4 [%5] -> %6").arg(lineNumber).arg(script, ui, fields, select, reads);
    }
};

using Item = QHash<QString, QString>;

// What is kept of a reply once its QNetworkReply is gone. A default-constructed one has status 0,
// so a request without a stored reply fails in check() as "HTTP status 0".
struct ParsedReply
{
    int status = 0;
    QByteArray body;
    bool wellFormed = false;
    QString dataText;
    QList<Item> items;
};

ParsedReply parse(const ServiceAnswer &reply)
{
    ParsedReply r;
    r.status = reply.status;
    r.body = reply.body;
    r.wellFormed = !reply.root().isNull();
    r.dataText = reply.dataText();
    for (const QVariantMap &item : reply.items()) {
        Item map;
        for (auto it = item.begin(); it != item.end(); ++it)
            map.insert(it.key(), it.value().toString());
        r.items.append(map);
    }
    return r;
}

// Compares as numbers when both sides are numbers, so "03" equals "3" and "1.0" equals "1";
// otherwise the trimmed texts must be identical, case included. An empty text is no number and so
// differs from "0".
bool sameValue(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const double x = a.trimmed().toDouble(&okA);
    const double y = b.trimmed().toDouble(&okB);
    return okA && okB ? x == y : a.trimmed() == b.trimmed();
}

// The placeholders the readings replace; any other "~word~" would reach the user as it stands.
const QSet<QString> &knownPlaceholders()
{
    static const QSet<QString> known = {
        "~first~", "~second~", "~name~", "~lastname~", "~age~",
        "~Fhe/Fshe~", "~FHe/FShe~", "~Fhim/Fher~", "~FHim/FHer~", "~Fhis/Fher~", "~FHis/FHer~",
        "~She/Sshe~", "~SHe/SShe~", "~Shim/Sher~", "~SHim/SHer~", "~Shis/Sher~", "~SHis/SHer~"};
    return known;
}

// The first placeholder of the text that is not allowed: allowed holds the placeholders the
// reading replaces in this text, or is null for any placeholder of the application.
QString unexpectedPlaceholder(const QString &text, const QStringList *allowed)
{
    // Whitespace ends a candidate, so "from ~5 to ~6" holds no placeholder, while "~first~,"
    // yields "~first~".
    static const QRegularExpression token("~[^~\\s]+~");
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured(0);
        // A non-null but empty list refuses every placeholder, which is what a read written as
        // "name:" with nothing after the colon asks for.
        if (allowed ? !allowed->contains(found) : !knownPlaceholders().contains(found))
            return found;
    }
    return QString();
}

// The application's picture loader decodes JPEG files.
bool isJpegPicture(const QByteArray &body)
{
    // The signature is tested first, so a PNG under a .jpg name fails without decoding; the
    // decoding then rejects a body that merely begins like a JPEG.
    return body.startsWith("\xFF\xD8\xFF") && !QImage::fromData(body, "JPEG").isNull();
}

} // namespace

// initTestCase() loads the catalogue, starts the service and creates the person; the tests after
// it depend on all three. everyRequestGetsText() runs once per kind of request: fetchAll() fills
// m_replies through the event loop, then check() judges each line from the stored replies and
// fetches pictures as it meets them.
class TestServiceCompleteness : public QObject
{
    Q_OBJECT

private:
    // Declared before m_service, so it is destroyed after it: the folder outlives the object that
    // runs the service in it.
    QTemporaryDir m_data;
    ServiceProcess m_service;
    QNetworkAccessManager m_net; // for many requests in flight at once
    QString m_base;              // ends in "admin/", as the application's base address does
    QString m_email = "content.check@example.org";
    QString m_password = "reading-texts-42";
    // Empty until initTestCase() has read it back from the service; fieldsOf() needs it for lines
    // whose auth is "person".
    QString m_personId;
    QList<CatalogueLine> m_lines;
    QHash<QString, ParsedReply> m_replies; // by request key
    QHash<QString, bool> m_pictures;       // by address: a picture is served there
    QList<CatalogueLine> m_todo;           // requests of the current batch
    int m_next = 0;                        // the next of them to send
    // Sent but not yet finished. Together with m_next it tells fetchAll() when a batch is done,
    // and its size limits how many requests pump() keeps open.
    QSet<QNetworkReply *> m_inFlight;

    QString sourceDir() const { return qEnvironmentVariable("CORVANE_SOURCE_DIR"); }

    // Posts a form and returns at once; the caller must delete the reply. Names and values are
    // percent-encoded, so a value such as "a&b=c" travels as "a%26b%3Dc" and cannot split into
    // further fields.
    QNetworkReply *send(const QString &script, const FieldList &fields)
    {
        QByteArray form;
        for (const auto &f : fields)
            form += (form.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
        const QString address = m_base + script + "?ran=" + QString::number(QRandomGenerator::global()->bounded(10000000));
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return m_net.post(request, form);
    }

    // Builds the form in a fixed order: ui, then the account and person if the line needs them,
    // then the line's own fields. A "-" in the fields column stands for none.
    FieldList fieldsOf(const CatalogueLine &line) const
    {
        FieldList fields{{"ui", line.ui}};
        if (line.auth == "person")
            fields << qMakePair(QString("email"), m_email) << qMakePair(QString("password"), m_password)
                   << qMakePair(QString("id"), m_personId);
        if (line.fields != "-") {
            for (const QString &pair : line.fields.split('&')) {
                // Cuts at the first '=', so a value may contain more of them: "a=b=c" gives the
                // field a with the value "b=c". Every pair in the catalogue needs an '='.
                const int eq = pair.indexOf('=');
                fields << qMakePair(pair.left(eq), pair.mid(eq + 1));
            }
        }
        return fields;
    }

    // Posts every distinct request of the lines, several at a time, and keeps the replies.
    void fetchAll(const QList<CatalogueLine> &lines)
    {
        m_todo.clear();
        m_next = 0;
        QSet<QString> seen;
        for (const CatalogueLine &l : lines) {
            // Two tests are needed: m_replies knows the requests answered for earlier rows, while
            // seen catches repeats within this batch, whose replies have not arrived yet.
            if (!m_replies.contains(l.requestKey()) && !seen.contains(l.requestKey())) {
                seen.insert(l.requestKey());
                m_todo.append(l);
            }
        }
        pump();
        // Runs the event loop while waiting, which lets the finished handlers work. Both
        // conditions count, since the last request is sent well before its reply is in. On a
        // timeout the macro returns from fetchAll() alone, so the caller has to ask whether the
        // test failed.
        QTRY_VERIFY_WITH_TIMEOUT(m_next == m_todo.size() && m_inFlight.isEmpty(), 240000);
    }

    // Tops the open requests up to 12 and returns. With 30 to send, the first call starts 12 and
    // each finished reply calls again to start the next, until m_next reaches the end.
    void pump()
    {
        while (m_inFlight.size() < 12 && m_next < m_todo.size()) {
            const CatalogueLine line = m_todo.at(m_next++);
            QNetworkReply *reply = send(line.script, fieldsOf(line));
            m_inFlight.insert(reply);
            // The key is captured by value because line is gone by the time the reply finishes. A
            // request that got no HTTP answer has no status attribute, so it is stored with status
            // 0 and check() reports it.
            connect(reply, &QNetworkReply::finished, this, [this, reply, key = line.requestKey()]() {
                m_replies.insert(key, parse(ServiceAnswer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()}));
                // Taken out before pump() is called, or the finished request would still occupy
                // one of the 12 places. The reply is deleted later because its own signal is being
                // handled here.
                m_inFlight.remove(reply);
                reply->deleteLater();
                pump();
            });
        }
    }

    bool pictureAt(const QString &address)
    {
        // Failures are remembered as well as successes, so a picture named by many items is
        // fetched once per run.
        if (!m_pictures.contains(address)) {
            const ServiceAnswer reply = m_service.get(QUrl(address));
            m_pictures.insert(address, reply.status == 200 && isJpegPicture(reply.body));
        }
        return m_pictures.value(address);
    }

    // The items of a reply that the application reads for this line, or an explanation.
    QList<Item> chosen(const CatalogueLine &line, const ParsedReply &reply, QString &why) const
    {
        // A non-empty why makes check() fail with that text; an empty list without one gets
        // check()'s general message. The prefixes below are tested before the conditions, so a
        // condition list cannot begin with a child named count, at, top or rank.
        const QString &s = line.select;
        const QList<Item> &items = reply.items;
        auto number = [&](const QString &prefix) { return s.mid(prefix.size()).toInt(); };
        if (s == "first")
            return items.mid(0, 1);
        if (s == "each") {
            if (items.isEmpty())
                why = "no items";
            return items;
        }
        if (s.startsWith("count=")) {
            if (items.size() != number("count="))
                why = QString("%1 items").arg(items.size());
            return items;
        }
        // Counts from 0, so "at=2" takes the third item. mid() past the end gives an empty list
        // instead of failing.
        if (s.startsWith("at="))
            return items.mid(number("at="), 1);
        // Counts from 0 among the items without a boss. With boss values "0", "4", "" and "0",
        // "top=2" skips the second item and picks the fourth.
        if (s.startsWith("top=")) {
            QList<Item> top;
            for (const Item &i : items) {
                bool ok = false;
                if (i.value("boss").toDouble(&ok) < 1 || !ok)
                    top.append(i); // an empty boss counts as 0, as the application reads it
            }
            return top.mid(number("top="), 1);
        }
        // Counts from 1 in the order of num, whatever the order in the reply. For num values 3, 1,
        // 2, "rank=2" takes the last item. For 1, 2, 4, "rank=3" finds 4 in third place and
        // reports the gap.
        if (s.startsWith("rank=")) {
            QList<Item> sorted = items;
            std::stable_sort(sorted.begin(), sorted.end(), [](const Item &a, const Item &b) {
                return a.value("num").toDouble() < b.value("num").toDouble();
            });
            const int k = number("rank=");
            if (k < 1 || k > sorted.size())
                return {};
            if (!sameValue(sorted.at(k - 1).value("num"), QString::number(k)))
                why = QString("position %1 holds the text of %2").arg(k).arg(sorted.at(k - 1).value("num"));
            return {sorted.at(k - 1)};
        }
        // Wraps the reply's own text in an item with the single child "data", so the reads column
        // can name it like any other child.
        if (s == "data")
            return {Item{{"data", reply.dataText}}};
        // k=v&k=v: the first item whose children match.
        for (const Item &i : items) {
            // Every condition must hold: "month=3&day=5" accepts an item with month "03" and day
            // "5". A child the item lacks compares as empty text.
            bool all = true;
            for (const QString &cond : s.split('&')) {
                const int eq = cond.indexOf('=');
                if (!sameValue(i.value(cond.left(eq)), cond.mid(eq + 1)))
                    all = false;
            }
            if (all)
                return {i};
        }
        return {};
    }

    // Returns the first problem of the line, or an empty string if it passes. The request must
    // have gone through fetchAll() before.
    QString check(const CatalogueLine &line)
    {
        const ParsedReply &reply = m_replies.value(line.requestKey());
        if (reply.status != 200)
            return QString("HTTP status %1").arg(reply.status);
        if (!reply.wellFormed)
            return "reply is not well-formed XML: " + QString::fromUtf8(reply.body.left(120));
        QString why;
        const QList<Item> items = chosen(line, reply, why);
        // Asked before the test for an empty list, because "no items" or a wrong count explains
        // more than the general message.
        if (!why.isEmpty())
            return why;
        if (items.isEmpty())
            return QString("no item for the selection (%1 items in the reply)").arg(reply.items.size());
        for (const Item &item : items) {
            for (const QString &read : line.reads.split(',')) {
                // name, name>PICTURE-PREFIX or name:PLACEHOLDER|PLACEHOLDER
                const int arrow = read.indexOf('>');
                const int colon = read.indexOf(':');
                // The name ends at the arrow or colon, if there is one. "photo>img/" reads the
                // child photo, and for the text "a.jpg" looks for a picture at the base address
                // plus "img/a.jpg"; the prefix has to bring its own slash.
                const QString name = read.left(arrow >= 0 ? arrow : colon >= 0 ? colon : read.size());
                // "desc:~first~|~age~" allows these two placeholders. Without a colon the list
                // holds the whole read, but it goes unused, as null is passed below.
                const QStringList allowed = read.mid(colon + 1).split('|', Qt::SkipEmptyParts);
                const QString text = item.value(name).trimmed();
                if (text.isEmpty())
                    return QString("empty %1").arg(name);
                const QString unexpected = unexpectedPlaceholder(text, colon >= 0 ? &allowed : nullptr);
                if (!unexpected.isEmpty())
                    return QString("placeholder %1 in %2, which its reading does not replace").arg(unexpected, name);
                if (arrow >= 0 && !pictureAt(m_base + read.mid(arrow + 1) + text))
                    return QString("no picture at %1").arg(m_base + read.mid(arrow + 1) + text);
            }
        }
        return QString();
    }

private slots:
    // If a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QFile catalogue(sourceDir() + "/service/content/requests.tsv");
        QVERIFY2(catalogue.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(catalogue.fileName()));
        int number = 0;
        while (!catalogue.atEnd()) {
            // Trimming removes the line end and also a trailing tab, so a row with an empty last
            // column comes out with five columns and is refused below.
            const QString text = QString::fromUtf8(catalogue.readLine()).trimmed();
            ++number;
            if (text.isEmpty() || text.startsWith('#'))
                continue;
            const QStringList cols = text.split('\t');
            QVERIFY2(cols.size() == 6, qPrintable(QString("line %1 has %2 columns").arg(number).arg(cols.size())));
            // Filled by position: the order must match the declaration order of the members in
            // CatalogueLine.
            m_lines.append({number, cols[0], cols[1], cols[2], cols[3], cols[4], cols[5]});
        }

        QVERIFY2(m_service.start(m_data.path(), sourceDir() + "/service/content"), m_service.output().constData());
        m_base = m_service.base().toString();
        // Script names and picture paths are appended to the base as plain text, so it has to end
        // in the slash.
        QVERIFY(m_base.endsWith("admin/"));

        // An account with one person, for the requests that name a person.
        QVERIFY(m_service.post("app_admin.php", {{"ui", "add_account"}, {"email", m_email}, {"password", m_password},
                                                  {"affiliate", "0"}}).isWord("success"));
        // add_user needs the account's id, which is read from this reply; the new person's id is
        // in turn read from get_users.
        const ServiceAnswer login = m_service.post("app_admin.php", {{"ui", "get_account"}, {"email", m_email}, {"password", m_password}});
        const QString accountId = login.root().firstChildElement("item").firstChildElement("id").text();
        QVERIFY2(!accountId.isEmpty(), login.body.constData());
        const ServiceAnswer added = m_service.post("app_admin.php", {{"ui", "add_user"}, {"first_name", "Ada"}, {"middle_name", "Mae"},
                                            {"last_name", "Lovell"}, {"cfirst_name", "Ada"}, {"cmiddle_name", ""},
                                            {"clast_name", "Lovell"}, {"dob", "1985-7-14"}, {"gender", "1"},
                                            {"user_name", "ada"}, {"aid", accountId}, {"email", m_email},
                                            {"password", m_password}, {"vendor", "9"}});
        QVERIFY2(added.isWord("success"), added.body.constData());
        const ServiceAnswer people = m_service.post("app_admin.php", {{"ui", "get_users"}, {"email", m_email}, {"password", m_password}});
        // Exactly one person, so the first item below is surely the one just added.
        QCOMPARE(people.items().size(), 1);
        m_personId = people.items().first().value("id").toString();
        QVERIFY(!m_personId.isEmpty());
    }

    void cleanupTestCase()
    {
        m_net.clearConnectionCache(); // idle keep-alive connections would hold the shutdown up
        m_service.stop();
    }

    // The catalogue names every kind of request the application sends for texts; a catalogue
    // that lost one would let its readings go untested.
    void catalogueCoversEveryTextRequest()
    {
        const QStringList expected = {
            "pages_admin.php getpages", "profile_builder.php getchapters", "profile_builder.php getsinglechapters",
            "app_admin.php get_blogs", "app_admin.php getvendorupdates", "app_admin.php get_news_mage",
            "app_admin.php get_ad", "profile_builder.php getcore", "profile_builder.php getprofile",
            "profile_builder.php getallprofile", "app_admin.php forecast", "app_admin.php get_challenges",
            "app_admin.php get_compatabilities", "app_admin.php get_relationship_forecast", "app_admin.php dualities",
            "app_admin.php personalmonths", "app_admin.php singlemonths", "ir_admin.php get", "lo_admin.php get",
            "aa_admin.php get", "pa_admin.php get", "name_analyzer_admin_male.php get",
            "name_analyzer_admin_female.php get", "name_analyzer_admin.php get", "tt_admin.php get_all"};
        // Checked in one direction: a kind that the catalogue has and the list lacks passes here,
        // and is still tested by everyRequestGetsText().
        QSet<QString> present;
        for (const CatalogueLine &l : m_lines)
            present.insert(l.script + ' ' + l.ui);
        for (const QString &kind : expected)
            QVERIFY2(present.contains(kind), qPrintable("catalogue lacks " + kind));
    }

    // Makes one row per script and ui pair, in the order of first appearance, so a failure names
    // the kind of request it concerns.
    void everyRequestGetsText_data()
    {
        QTest::addColumn<QString>("kind");
        QStringList kinds;
        for (const CatalogueLine &l : m_lines) {
            const QString kind = l.script + ' ' + l.ui;
            if (!kinds.contains(kind))
                kinds.append(kind);
        }
        for (const QString &kind : kinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void everyRequestGetsText()
    {
        QFETCH(QString, kind);
        QList<CatalogueLine> lines;
        for (const CatalogueLine &l : m_lines) {
            if (l.script + ' ' + l.ui == kind)
                lines.append(l);
        }
        fetchAll(lines);
        if (QTest::currentTestFailed())
            return;
        // Problems are collected instead of stopping at the first; the message gives their full
        // number and shows up to 15.
        QStringList failures;
        for (const CatalogueLine &l : lines) {
            const QString problem = check(l);
            if (!problem.isEmpty())
                failures.append(l.describe() + ": " + problem);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 of %2 lines fail:\n").arg(failures.size()).arg(lines.size())
                                                + failures.mid(0, 15).join('\n')));

        // A reading keyed by numbers gives each key a text of its own: two keys with the same
        // text mean the fields were not looked at.
        QHash<QString, int> seenText;
        for (const CatalogueLine &l : lines) {
            // Covers lines that take the first item and read its desc. Two such lines with the
            // same request would also be reported, since they share one reply.
            if (l.select != "first" || !l.reads.contains("desc"))
                continue;
            const QList<Item> items = m_replies.value(l.requestKey()).items;
            const QString text = items.value(0).value("desc");
            if (seenText.contains(text))
                failures.append(QString("lines %1 and %2 share one text").arg(seenText.value(text)).arg(l.lineNumber));
            else
                seenText.insert(text, l.lineNumber);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 15).join('\n')));
    }

    // The service reads only the committed files; they must be what the committed generator
    // writes, or an edit of the texts would never reach the users.
    void shippedContentMatchesItsGenerator()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString content = sourceDir() + "/service/content";
        for (const QString &script : {QString("generate.py"), QString("catalogue.py")}) {
            QProcess python;
            // Error output joins the normal output, so a Python traceback appears in the failure
            // message below.
            python.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("PYTHONDONTWRITEBYTECODE", "1"); // nothing is written into the source tree
            python.setProcessEnvironment(env);
            python.start("python3", {content + "/generate/" + script, out.path()});
            // Also fails when python3 could not be started at all.
            QVERIFY2(python.waitForFinished(120000), qPrintable(script + " did not finish"));
            QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, python.readAll().constData());
        }
        QStringList generated;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            generated.append(QDir(out.path()).relativeFilePath(it.next()));
        // Guards the loop below, which would pass without comparing anything if the scripts had
        // written no files.
        QVERIFY(generated.contains("requests.tsv"));
        for (const QString &name : std::as_const(generated)) {
            // Both files are opened without text mode, so the comparison is byte for byte and line
            // endings count.
            QFile mine(out.filePath(name)), shipped(content + "/" + name);
            QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(name + " is generated but not committed"));
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QVERIFY2(mine.readAll() == shipped.readAll(), qPrintable(name + " differs from what the generator writes"));
        }
        // The opposite direction: finds a table still shipped although the generator no longer
        // writes it. It looks at XML files directly in the content folder.
        const QStringList tables = QDir(content).entryList({"*.xml"}, QDir::Files);
        for (const QString &table : tables)
            QVERIFY2(generated.contains(table), qPrintable(table + " is not written by the generator"));
    }

    // The forecast answers only the owner of the person: without the account's password the
    // same request gets no text, so the lines above really passed the access check.
    void forecastNeedsTheOwnersPassword()
    {
        const ServiceAnswer denied = m_service.post("app_admin.php", {{"ui", "forecast"}, {"email", m_email}, {"password", "not-the-password"},
                                             {"id", m_personId}, {"month", "3"}, {"day", "5"}, {"daily", "0"}, {"num", "3"}});
        // A refusal is an ordinary 200 reply with well-formed XML and no items. Checking the root
        // as well keeps an unreadable body from passing as a refusal.
        QCOMPARE(denied.status, 200);
        QVERIFY(!denied.root().isNull());
        QVERIFY(denied.items().isEmpty());
    }
};

// A core application is enough, since QImage decodes pictures without a GUI application.
QTEST_GUILESS_MAIN(TestServiceCompleteness)
#include "tst_service_completeness.moc"
