// Every site and reading request of the application against the service's own content folder:
// one case per script and `ui` with a sample field set and the reply shape the readers need.
#include "ServiceProcess.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in declaration order, so initTestCase fills the members that the
// later slots read. If it fails, the other tests are skipped, which is why those slots use m_svc
// and m_personId without checking them.
class TestServiceReadings : public QObject
{
    Q_OBJECT

private:
    // Declared before m_svc and so destroyed after it: the folder handed to the service outlives
    // the object that works in it.
    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_svc;
    FieldList m_owner; // login of the account that owns m_personId
    // Text of the `id` that get_users returns for the one person added during set-up; forecast
    // requests send it back.
    QString m_personId;

    // A missing key yields an empty string, so callers cannot tell an absent field from an empty
    // one.
    static QString text(const QVariantMap &item, const char *key) { return item.value(key).toString(); }

private slots:
    // The steps build on each other: start the service, add the account, add a person under its
    // login, then read back that person's id. Each check returns at the first failure, so no later
    // step runs on a half-made set-up.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_svc = std::make_unique<ServiceProcess>();
        QVERIFY2(m_svc->start(m_dir.filePath("data")), m_svc->output().constData()); // the default content
        m_owner = {{"email", "reader@example.org"}, {"password", "reading-1"}};
        // The login fields are appended to the request's own, here and in the calls below, so a
        // single m_owner list serves both to create the account and to act as it.
        QVERIFY(m_svc->post("app_admin.php", FieldList{{"ui", "add_account"}} + m_owner).isWord("success"));
        QVERIFY(m_svc->post("app_admin.php", FieldList{{"ui", "add_user"}, {"first_name", "Ada"}, {"middle_name", ""},
                                                       {"last_name", "Reed"}, {"cfirst_name", "Ada"}, {"cmiddle_name", ""},
                                                       {"clast_name", "Reed"}, {"dob", "1985-7-14"}, {"gender", "1"},
                                                       {"user_name", "ada"}} + m_owner)
                    .isWord("success"));
        const auto people = m_svc->post("app_admin.php", FieldList{{"ui", "get_users"}} + m_owner).items();
        // Must stay ahead of people.first(): a mismatch returns here, so first() is never called
        // on an empty list. The data folder is new for each run, so the person just added is the
        // only one expected.
        QCOMPARE(people.size(), 1);
        m_personId = text(people.first(), "id");
    }

    void cleanupTestCase() { m_svc.reset(); }

    // shape: "text" = at least one item whose listed fields are all non-empty;
    //        "list:N" = at least N items, each with the listed fields non-empty;
    //        "count:N" = exactly N items, each with the listed fields non-empty;
    //        "empty" = the empty list; "data" = a non-empty word as the text of `data`.
    void replyShape_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<FieldList>("fields");
        QTest::addColumn<bool>("owner"); // the request carries the person's id and the login
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("need");
        const QString pb = "profile_builder.php";
        const QString app = "app_admin.php";
        const QStringList desc = {"desc"};
        const QStringList titled = {"title", "desc"};
        auto row = [&](const char *name, const QString &script, const FieldList &f, const QString &shape,
                       const QStringList &need, bool owner = false) {
            // The values must be streamed in the order and with the exact types of the addColumn
            // calls above, since Qt Test matches them by position. The row name is what a failure
            // report shows.
            QTest::newRow(name) << script << f << owner << shape << need;
        };
        // A minimum suits a list that may grow with the content; `count:` is for requests whose
        // number of items is fixed.
        row("pages", "pages_admin.php", {{"ui", "getpages"}}, "list:9", {"id", "title", "desc"});
        row("chapters", pb, {{"ui", "getchapters"}}, "list:50", {"id", "ref", "boss", "title", "desc"});
        row("chapter by id", pb, {{"ui", "getsinglechapters"}, {"id", "43"}}, "count:1", desc);
        row("core", pb, {{"ui", "getcore"}, {"core1", "11"}, {"core2", "3"}, {"core3", "9"}}, "count:1", desc);
        row("life path", pb, {{"ui", "getprofile"}, {"ref", "1"}, {"num", "22"}}, "count:1", desc);
        row("hidden passion", pb, {{"ui", "getprofile"}, {"ref", "23"}, {"num", "5"}}, "count:1", desc);
        row("karmic lesson", pb, {{"ui", "getprofile"}, {"ref", "24"}, {"num", "8"}}, "count:1", desc);
        row("essence", pb, {{"ui", "getprofile"}, {"ref", "34"}, {"num", "16"}}, "count:1", desc);
        row("personal year", pb, {{"ui", "getprofile"}, {"ref", "35"}, {"num", "9"}}, "count:1", desc);
        // `num` goes out as text, so a letter works here as well as a number.
        row("physical transit", pb, {{"ui", "getprofile"}, {"ref", "36"}, {"num", "A"}}, "count:1", desc);
        row("mental transit", pb, {{"ui", "getprofile"}, {"ref", "37"}, {"num", "Q"}}, "count:1", desc);
        row("spiritual transit", pb, {{"ui", "getprofile"}, {"ref", "38"}, {"num", "Z"}}, "count:1", desc);
        // `need` stays empty because replyShape returns for this shape before looking at any
        // fields.
        row("no such reference", pb, {{"ui", "getprofile"}, {"ref", "999"}, {"num", "1"}}, "empty", {});
        row("lucky set", pb, {{"ui", "getallprofile"}, {"ref", "64"}}, "list:9", {"num", "desc"});
        row("yearly lucky set", pb, {{"ui", "getallprofile"}, {"ref", "65"}}, "list:9", {"num", "desc"});
        // The only row with owner set: replyShape adds `id`, `email` and `password` to the five
        // fields given here.
        row("daily forecast", app, {{"ui", "forecast"}, {"month", "3"}, {"day", "5"}, {"num", "3"}, {"daily", "0"}},
            "count:1", titled, true);
        row("challenges", app, {{"ui", "get_challenges"}}, "list:40", {"id", "num", "phase", "title", "desc"});
        row("compatibility", app, {{"ui", "get_compatabilities"}, {"one", "3"}, {"two", "6"}}, "count:1",
            {"title", "desc", "one", "two"});
        row("relationship forecast", app, {{"ui", "get_relationship_forecast"}, {"one", "2"}, {"two", "9"}}, "count:1",
            {"title", "desc", "one", "two"});
        row("dualities", app, {{"ui", "dualities"}, {"essence", "3"}, {"year", "7"}}, "count:1", desc);
        row("personal months", app, {{"ui", "personalmonths"}, {"year", "5"}}, "count:12", desc);
        row("single month", app, {{"ui", "singlemonths"}, {"year", "5"}, {"month", "7"}}, "count:1", titled);
        row("talents", "tt_admin.php", {{"ui", "get_all"}}, "list:18", {"codex", "title", "rank", "group"});
        row("inner reflection", "ir_admin.php", {{"ui", "get"}, {"num", "45"}}, "count:1", desc);
        row("lost object", "lo_admin.php", {{"ui", "get"}, {"num", "81"}}, "count:1", desc);
        row("lost object out of range", "lo_admin.php", {{"ui", "get"}, {"num", "200"}}, "empty", {});
        row("address", "aa_admin.php", {{"ui", "get"}, {"num", "99"}}, "count:1", desc);
        row("phone", "pa_admin.php", {{"ui", "get"}, {"num", "7"}}, "count:1", desc);
        const FieldList cores = {{"ui", "get"}, {"core1", "7"}, {"core2", "4"}, {"core3", "1"}};
        row("name advisor male", "name_analyzer_admin_male.php", cores, "count:1", desc);
        row("name advisor female", "name_analyzer_admin_female.php", cores, "count:1", desc);
        row("business name", "name_analyzer_admin.php", cores, "count:1", desc);
        row("blog", app, {{"ui", "get_blogs"}}, "list:1", {"id", "title", "subtitle", "date", "desc", "image"});
        row("updates", app, {{"ui", "getvendorupdates"}}, "list:1", {"aid", "message", "version"});
        row("news", app, {{"ui", "get_news_mage"}}, "list:1", {"id", "aid", "path", "link", "date"});
        row("advert", app, {{"ui", "get_ad"}}, "data", {});
    }

    // Runs once per row above. The status and the parsed root are checked first, as every shape
    // relies on them; `empty` and `data` then return early, leaving the item checks to the counted
    // shapes.
    void replyShape()
    {
        QFETCH(QString, script);
        QFETCH(FieldList, fields);
        QFETCH(bool, owner);
        QFETCH(QString, shape);
        QFETCH(QStringList, need);
        if (owner)
            fields += FieldList{{"id", m_personId}} + m_owner;
        const ServiceAnswer r = m_svc->post(script, fields);
        QCOMPARE(r.status, 200);
        // The failure message carries only the first 300 bytes of the body, enough to recognise a
        // reply that is not the expected document.
        QVERIFY2(!r.root().isNull(), r.body.left(300).constData());
        if (shape == "empty") {
            QVERIFY2(r.isEmptyList(), r.body.left(300).constData());
            return;
        }
        if (shape == "data") {
            // `data` must hold plain text and no nested elements. A null element has no children
            // either, so the text check that follows is needed too.
            QVERIFY(r.root().firstChildElement("data").firstChildElement().isNull());
            QVERIFY(!r.dataText().trimmed().isEmpty());
            return;
        }
        const auto items = r.items();
        // Takes what follows the colon: "count:12" gives 12 and "list:9" gives 9.
        const int n = shape.section(':', 1).toInt();
        if (shape.startsWith("count:"))
            QCOMPARE(items.size(), n);
        else
            QVERIFY2(items.size() >= n, qPrintable(QString::number(items.size())));
        for (const QVariantMap &item : items) {
            // A missing key reads as an empty string and blanks are trimmed, so an absent field,
            // "" and "  " all fail, with the key named in the message.
            for (const QString &key : need)
                QVERIFY2(!item.value(key).toString().trimmed().isEmpty(), qPrintable(key));
        }
    }

    // Both requests carry the same person id and differ only in the login, so the login alone must
    // decide between an empty list and one item.
    void forecastNeedsTheOwner()
    {
        const FieldList day = {{"ui", "forecast"}, {"id", m_personId}, {"month", "3"}, {"day", "5"}, {"num", "3"}, {"daily", "0"}};
        QVERIFY(m_svc->post("app_admin.php", day).isEmptyList());
        QCOMPARE(m_svc->post("app_admin.php", day + m_owner).items().size(), 1);
    }

    void challengesCoverEveryPhase()
    {
        QSet<QString> phases;
        for (const auto &item : m_svc->post("app_admin.php", {{"ui", "get_challenges"}}).items())
            phases.insert(text(item, "phase"));
        // Equality works both ways: a missing phase fails, and so does an unexpected one such as
        // "4". Repeats collapse in the set.
        QCOMPARE(phases, (QSet<QString>{"0", "1", "2", "3"}));
    }

    void talentsCoverEveryGroup()
    {
        QSet<int> groups;
        for (const auto &item : m_svc->post("tt_admin.php", {{"ui", "get_all"}}).items()) {
            // Text that is not a number becomes 0, which the loop over 1 to 18 never accepts as a
            // group.
            groups.insert(text(item, "group").toInt());
            // Checks character by character, so "307" would fail at its 0.
            for (const QChar c : text(item, "codex"))
                QVERIFY2(c >= '1' && c <= '9', qPrintable(text(item, "codex")));
        }
        // Only presence is required; unlike the phases, a further group would not fail.
        for (int g = 1; g <= 18; ++g)
            QVERIFY2(groups.contains(g), qPrintable(QString::number(g)));
    }

    // Every picture that the blog, the news banner and the advert name can be fetched.
    void picturesAreServed()
    {
        QStringList addresses;
        // An empty list would add no address and pass unnoticed here; the "blog" and "news" rows
        // are what demand at least one item.
        for (const auto &item : m_svc->post("app_admin.php", {{"ui", "get_blogs"}}).items())
            addresses << m_svc->base().toString() + "/blog_images/" + text(item, "image");
        for (const auto &item : m_svc->post("app_admin.php", {{"ui", "get_news_mage"}}).items())
            addresses << m_svc->base().toString() + "/news_images/" + text(item, "path");
        addresses << m_svc->base().toString() + "ads/" + m_svc->post("app_admin.php", {{"ui", "get_ad"}}).dataText();
        for (const QString &address : addresses) {
            const ServiceAnswer pic = m_svc->get(QUrl(address));
            QCOMPARE(pic.status, 200);
            // Tests the leading bytes, PNG or JPEG, so an error page sent with status 200 still
            // fails. The \x89 escape ends where it should because P is not a hex digit.
            QVERIFY2(pic.body.startsWith("\x89PNG") || pic.body.startsWith("\xFF\xD8"), qPrintable(address));
        }
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp rather than a header.
QTEST_MAIN(TestServiceReadings)
#include "tst_service_readings.moc"
