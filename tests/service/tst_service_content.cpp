// How corvane-service serves content tables, with a small content folder written by the test:
// row matching, escaping and line breaks, the replies assembled by code, pictures, start-up
// refusal of a broken file, and the usage-analytics collector.
#include "ServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const kTables = R"(<?xml version="1.0" encoding="UTF-8"?>
<content>
  <table script="profile_builder.php" ui="getprofile" match="ref,num">
    <row ref="1" num="7"><item><title>Life Path 7</title><desc><![CDATA[First line
second <line> & ~first~]]></desc></item></row>
    <row ref="36" num="A"><item><desc>Physical transit A</desc></item></row>
    <row ref="36" num="B"><item><desc>Physical transit B</desc></item></row>
  </table>
  <table script="profile_builder.php" ui="getallprofile" match="ref">
    <row ref="64"><item><num>1</num><desc>one</desc></item><item><num>2</num><desc>two</desc></item></row>
  </table>
  <table script="profile_builder.php" ui="getchapters">
    <item><id>5</id><ref>intro</ref><boss>0</boss><title>Intro</title><desc>Chapter five</desc></item>
    <item><id>12</id><ref>sub</ref><boss>5</boss><title>Sub</title><desc>Chapter twelve</desc></item>
  </table>
  <table script="app_admin.php" ui="singlemonths" match="year,month">
    <row year="4" month="1"><item><title>January in 4</title><desc>Y4 M1</desc></item></row>
    <row year="4" month="12"><item><title>December in 4</title><desc>Y4 M12</desc></item></row>
  </table>
  <table script="app_admin.php" ui="forecast" match="num">
    <row num="3"><item><title>A day of 3</title><desc>Speak up, ~first~.</desc></item></row>
  </table>
  <table script="app_admin.php" ui="get_ad"><item><image>banner.png</image></item></table>
</content>
)";

} // namespace

class TestServiceContent : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_content;
    QByteArray m_picture;
    std::unique_ptr<ServiceProcess> m_svc;

    ServiceAnswer call(const QString &script, const FieldList &fields) { return m_svc->post(script, fields); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_content = m_dir.filePath("content");
        QVERIFY(QDir().mkpath(m_content + "/images/blog_images"));
        QVERIFY(QDir().mkpath(m_content + "/images/ads"));
        QFile tables(m_content + "/tables.xml");
        QVERIFY(tables.open(QIODevice::WriteOnly));
        tables.write(kTables);
        tables.close();
        m_picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x');
        for (const QString &path : {QString("/images/blog_images/post1.png"), QString("/images/ads/banner.png")}) {
            QFile f(m_content + path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(m_picture);
        }
        QFile secret(m_dir.filePath("secret.png"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not for you");
        m_svc = std::make_unique<ServiceProcess>();
        QVERIFY2(m_svc->start(m_dir.filePath("data"), m_content), m_svc->output().constData());
    }

    void cleanupTestCase() { m_svc.reset(); }

    void rowMatching_data()
    {
        QTest::addColumn<FieldList>("fields");
        QTest::addColumn<QString>("desc"); // empty: the empty list
        QTest::newRow("exact") << FieldList{{"ui", "getprofile"}, {"ref", "1"}, {"num", "7"}} << "First line";
        QTest::newRow("numbers with zeros") << FieldList{{"ui", "getprofile"}, {"ref", "01"}, {"num", " 7"}} << "First line";
        QTest::newRow("letter") << FieldList{{"ui", "getprofile"}, {"ref", "36"}, {"num", "B"}} << "Physical transit B";
        QTest::newRow("letters are exact") << FieldList{{"ui", "getprofile"}, {"ref", "36"}, {"num", "b"}} << "";
        QTest::newRow("no such number") << FieldList{{"ui", "getprofile"}, {"ref", "1"}, {"num", "8"}} << "";
        QTest::newRow("field missing") << FieldList{{"ui", "getprofile"}, {"ref", "1"}} << "";
        QTest::newRow("not a number") << FieldList{{"ui", "getprofile"}, {"ref", "1"}, {"num", "7; DROP"}} << "";
    }

    void rowMatching()
    {
        QFETCH(FieldList, fields);
        QFETCH(QString, desc);
        const ServiceAnswer r = call("profile_builder.php", fields);
        QCOMPARE(r.status, 200);
        const auto items = r.items();
        if (desc.isEmpty()) {
            QVERIFY2(r.isEmptyList(), r.body.constData());
        } else {
            QCOMPARE(items.size(), 1);
            QVERIFY2(items.first().value("desc").toString().startsWith(desc), r.body.constData());
        }
    }

    void textsKeepMarkupAndLineBreaks()
    {
        const ServiceAnswer r = call("profile_builder.php", {{"ui", "getprofile"}, {"ref", "1"}, {"num", "7"}});
        const auto items = r.items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().value("title").toString(), QString("Life Path 7"));
        // The parsed text carries "\r" for the line break, not "\n".
        QCOMPARE(items.first().value("desc").toString(), QString("First line\rsecond <line> & ~first~"));
    }

    void readingSet()
    {
        const auto items = call("profile_builder.php", {{"ui", "getallprofile"}, {"ref", "64"}}).items();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[1].value("num").toString(), QString("2"));
    }

    void chapterById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("desc");
        QTest::newRow("top") << "5" << "Chapter five";
        QTest::newRow("child") << "12" << "Chapter twelve";
        QTest::newRow("missing") << "13" << "";
        QTest::newRow("not a number") << "x" << "";
    }

    void chapterById()
    {
        QFETCH(QString, id);
        QFETCH(QString, desc);
        const auto items = call("profile_builder.php", {{"ui", "getsinglechapters"}, {"id", id}}).items();
        QCOMPARE(items.size(), desc.isEmpty() ? 0 : 1);
        if (!desc.isEmpty())
            QCOMPARE(items.first().value("desc").toString(), desc);
    }

    void personalMonthsAreTwelve()
    {
        const auto items = call("app_admin.php", {{"ui", "personalmonths"}, {"year", "4"}}).items();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items[0].value("desc").toString(), QString("Y4 M1"));
        QCOMPARE(items[11].value("desc").toString(), QString("Y4 M12"));
        QCOMPARE(items[5].value("desc").toString(), QString(""));
        QVERIFY(call("app_admin.php", {{"ui", "personalmonths"}, {"year", "5"}}).isEmptyList());
    }

    void advertIsTheTextOfData()
    {
        const ServiceAnswer r = call("app_admin.php", {{"ui", "get_ad"}});
        QCOMPARE(r.dataText(), QString("banner.png"));
        const ServiceAnswer pic = m_svc->get(m_svc->base().resolved(QUrl("ads/" + r.dataText())));
        QCOMPARE(pic.status, 200);
        QCOMPARE(pic.body, m_picture);
    }

    void catalogueWithoutTableIsEmptyList()
    {
        QVERIFY(call("app_admin.php", {{"ui", "get_blogs"}}).isEmptyList());
        QVERIFY(call("tt_admin.php", {{"ui", "get_all"}}).isEmptyList());
        QVERIFY(call("lo_admin.php", {{"ui", "get"}, {"num", "40"}}).isEmptyList());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("address"); // relative to the base address
        QTest::addColumn<int>("status");
        QTest::newRow("blog picture") << "/blog_images/post1.png" << 200;
        QTest::newRow("blog picture, single slash") << "blog_images/post1.png" << 200;
        QTest::newRow("missing picture") << "/blog_images/none.png" << 404;
        QTest::newRow("not a picture") << "/blog_images/tables.xml" << 404;
        QTest::newRow("climbing out") << "/blog_images/%2E%2E%2F%2E%2E%2Fsecret.png" << 404;
        QTest::newRow("dot name") << "/blog_images/.hidden.png" << 404;
    }

    void pictures()
    {
        QFETCH(QString, address);
        QFETCH(int, status);
        const QUrl url(m_svc->base().toString() + address, QUrl::TolerantMode);
        const ServiceAnswer r = m_svc->get(url);
        QCOMPARE(r.status, status);
        if (status == 200)
            QCOMPARE(r.body, m_picture);
        else
            QVERIFY(!r.body.contains("not for you"));
    }

    void analyticsCollector()
    {
        const QUrl collect = m_svc->root().resolved(QUrl("collect"));
        QCOMPARE(m_svc->postRaw(collect.toString(), "v=1&tid=UA-TEST&cid=c1&t=event&ec=App%20Actions&ea=Launch&el=App%20Launched&ev=9").status, 200);
        QCOMPARE(m_svc->postRaw(collect.toString(), "v=1&tid=UA-TEST&cid=c1&t=pageview&dp=%2Fdaily").status, 200);
        QCOMPARE(m_svc->postRaw(collect.toString(), "v=1&tid=UA-TEST&cid=c1&t=shout").status, 400);
        QCOMPARE(m_svc->postRaw(collect.toString(), "v=1&cid=c1&t=event").status, 400);
        const ServiceAnswer recent = m_svc->get(m_svc->root().resolved(QUrl("collect/recent")));
        QCOMPARE(recent.status, 200);
        QDomDocument doc;
        QVERIFY(doc.setContent(recent.body));
        QCOMPARE(doc.documentElement().tagName(), QString("data"));
        const QDomNodeList items = doc.documentElement().elementsByTagName("item");
        QCOMPARE(items.size(), 2);
        const QDomElement first = items.at(0).toElement();
        QCOMPARE(first.firstChildElement("t").text(), QString("event"));
        QCOMPARE(first.firstChildElement("ec").text(), QString("App Actions"));
        QCOMPARE(first.firstChildElement("el").text(), QString("App Launched"));
        QCOMPARE(first.firstChildElement("ev").text(), QString("9"));
        QCOMPARE(first.firstChildElement("tid").text(), QString("UA-TEST"));
        QCOMPARE(items.at(1).toElement().firstChildElement("dp").text(), QString("/daily"));
    }

    void brokenContentStopsTheStart()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("content")));
        QFile bad(dir.filePath("content/bad.xml"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("<content><table script=\"x.php\" ui=\"get\"><row><item><desc>open");
        bad.close();
        ServiceProcess svc;
        QVERIFY(!svc.start(dir.filePath("data"), dir.filePath("content")));
        QVERIFY2(svc.output().contains("bad.xml"), svc.output().constData());
    }
};

QTEST_MAIN(TestServiceContent)
#include "tst_service_content.moc"
