// Cached report documents on a real storage folder: their names by version, person and age,
// the write through a save file, the existence test, and the purge to the system trash with
// its completion (what goes, what stays, what is deleted when the trash refuses it).
#include "AppPaths.h"
#include "CV_Event.h"
#include "CachedDocument.h"
#include "GlobalVarContainer.h"
#include "NumberText.h"
#include "PersonFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void touch(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Waits for one PURGE_COMPLETE.
struct PurgeWaiter : QObject
{
    int completions = 0;
    PurgeWaiter()
    {
        CachedDocument::addEventListener(CachedDocument::PURGE_COMPLETE, this, [this](Event &) { ++completions; });
    }
    bool wait() { return QTest::qWaitFor([this] { return completions > 0; }, 5000); }
};

} // namespace

class TestCachedDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void names_data();
    void names();
    void namesOfTheCurrentPerson();
    void writeExistShow();
    void writeIsSkippedWhenTheReportWent();
    void writeThatCannotBeMadeLeavesNoFile();
    void purgeTakesHtmlEntriesToTheTrash();
    void purgeIsAsynchronous();
    void trashRefusedDeletesOnlyDocumentNames();

private:
    QTemporaryDir m_dir;
    QString m_storage;
    QString m_trashHome;
};

void TestCachedDocument::init()
{
    QVERIFY(m_dir.isValid());
    m_storage = m_dir.filePath("storage");
    m_trashHome = m_dir.filePath("data");
    QDir().mkpath(m_storage);
    QDir().mkpath(m_trashHome);
    qputenv("CORVANE_STORAGE_DIR", m_storage.toUtf8());
    // The system trash of this test lives in its own folder, on the same file system.
    qputenv("XDG_DATA_HOME", m_trashHome.toUtf8());
    qputenv("HOME", m_dir.path().toUtf8());
    GlobalVarContainer::Reset();
}

void TestCachedDocument::cleanup()
{
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

void TestCachedDocument::names_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("talents");
    QTest::addColumn<QString>("diamond");
    QTest::newRow("1.2, person 57, age 40") << 1.2 << "profile_1_2_57.html" << "talents_1_2_57.html" << "diamond_1_2_40_57.html";
    QTest::newRow("1.10 is the number 1.1") << 1.10 << "profile_1_1_57.html" << "talents_1_1_57.html" << "diamond_1_1_40_57.html";
    QTest::newRow("whole number 1.0") << 1.0 << "profile_1_0_57.html" << "talents_1_0_57.html" << "diamond_1_0_40_57.html";
    QTest::newRow("2.25") << 2.25 << "profile_2_25_57.html" << "talents_2_25_57.html" << "diamond_2_25_40_57.html";
}

void TestCachedDocument::names()
{
    QFETCH(double, version);
    QFETCH(QString, profile);
    QFETCH(QString, talents);
    QFETCH(QString, diamond);
    QCOMPARE(CachedDocument::ProfileName(version, 57), profile);
    QCOMPARE(CachedDocument::TalentsName(version, 57), talents);
    QCOMPARE(CachedDocument::DiamondName(version, 40, 57), diamond);
    for (const QString &n : {profile, talents, diamond})
        QVERIFY(CachedDocument::IsDocumentName(n));
}

void TestCachedDocument::namesOfTheCurrentPerson()
{
    QVERIFY(CachedDocument::ProfileName().isEmpty());
    PersonRecord r = PersonFixture::record("Ann", "", "Lee", "07/04/1970");
    r.insert("id", "57");
    PersonFixture::build(r);
    GlobalVarContainer::VERSION_NUMBER = 1.2;
    QCOMPARE(CachedDocument::ProfileName(), QStringLiteral("profile_1_2_57.html"));
    QCOMPARE(CachedDocument::TalentsName(), QStringLiteral("talents_1_2_57.html"));
    const QString age = NumberText(GlobalVarContainer::USER->REAL_AGE);
    QCOMPARE(CachedDocument::DiamondName(), QStringLiteral("diamond_1_2_%1_57.html").arg(age));
}

void TestCachedDocument::writeExistShow()
{
    const QString name = CachedDocument::ProfileName(1.2, 57);
    QVERIFY(!CachedDocument::Exists(name));
    bool called = false, ok = false;
    QObject context;
    // "é" and "€" as UTF-8, no byte-order mark.
    const QString html = QStringLiteral("<html><body>caf\u00e9 \u20ac</body></html>");
    CachedDocument::Write(name, html, &context, [&](bool result) { called = true; ok = result; });
    QVERIFY(!called); // never inside the call
    QVERIFY(!CachedDocument::Exists(name));
    QVERIFY(QTest::qWaitFor([&] { return called; }, 5000));
    QVERIFY(ok);
    QVERIFY(CachedDocument::Exists(name));
    QFile f(m_storage + "/" + name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), html.toUtf8());
    QCOMPARE(CachedDocument::Address(name), QUrl::fromLocalFile(m_storage + "/" + name).toString());
    // A second write replaces the file whole.
    QVERIFY(CachedDocument::WriteNow(name, "short"));
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("short"));
    QCOMPARE(entries(m_storage), QStringList{name});
}

void TestCachedDocument::writeIsSkippedWhenTheReportWent()
{
    bool called = false;
    auto *context = new QObject;
    CachedDocument::Write("profile_1_2_57.html", "<html/>", context, [&](bool) { called = true; });
    delete context;
    // Writes run in the order they were asked for: once a later one has completed, the first
    // has had its turn.
    bool later = false;
    QObject live;
    CachedDocument::Write("talents_1_0_3.html", "<html/>", &live, [&](bool) { later = true; });
    QVERIFY(QTest::qWaitFor([&] { return later; }, 5000));
    QVERIFY(!called);
    QVERIFY(!CachedDocument::Exists("profile_1_2_57.html"));
}

void TestCachedDocument::writeThatCannotBeMadeLeavesNoFile()
{
    // A folder stands under the name: the save file cannot replace it.
    QVERIFY(QDir().mkpath(m_storage + "/profile_1_2_57.html"));
    bool called = false, ok = true;
    QObject context;
    CachedDocument::Write("profile_1_2_57.html", "<html/>", &context, [&](bool r) { called = true; ok = r; });
    QVERIFY(QTest::qWaitFor([&] { return called; }, 5000));
    QVERIFY(!ok);
    QVERIFY(!CachedDocument::Exists("profile_1_2_57.html"));
    QCOMPARE(entries(m_storage), QStringList{"profile_1_2_57.html"}); // no temporary file left
    QVERIFY(!CachedDocument::WriteNow("../escape.html", "x"));
}

void TestCachedDocument::purgeTakesHtmlEntriesToTheTrash()
{
    touch(m_storage + "/CV_db/images/folder_57/karmic.jpg");
    touch(m_storage + "/CV_db/cv.db");
    for (const char *n : {"profile_1_2_57.html", "talents_1_0_3.html", "diamond_1_2_40_57.html", "notes.html.bak",
                          "a.b.html", "x.HTML", "readme", "page.htm"})
        touch(m_storage + "/" + n);
    QDir().mkpath(m_storage + "/old.html"); // folders are entries alike
    PurgeWaiter waiter;
    CachedDocument::Purge();
    QVERIFY(waiter.wait());
    QCOMPARE(waiter.completions, 1);
    QCOMPARE(entries(m_storage), (QStringList{"CV_db", "a.b.html", "page.htm", "readme", "x.HTML"}));
    QVERIFY(QFile::exists(m_storage + "/CV_db/images/folder_57/karmic.jpg"));
    QCOMPARE(CachedDocument::LastPurge().trashed, 5);
    QCOMPARE(CachedDocument::LastPurge().deleted, 0);
    QCOMPARE(CachedDocument::LastPurge().stayed, 0);
    // In the trash, not deleted.
    const QStringList trashed = entries(m_trashHome + "/Trash/files");
    for (const char *n : {"profile_1_2_57.html", "notes.html.bak", "old.html"})
        QVERIFY2(trashed.contains(n), qPrintable(trashed.join(",")));
}

void TestCachedDocument::purgeIsAsynchronous()
{
    touch(m_storage + "/profile_1_2_57.html");
    PurgeWaiter waiter;
    CachedDocument::Purge();
    // Until the listing arrives, a report still finds its document.
    QVERIFY(CachedDocument::Exists("profile_1_2_57.html"));
    QCOMPARE(waiter.completions, 0);
    QVERIFY(waiter.wait());
    QVERIFY(!CachedDocument::Exists("profile_1_2_57.html"));
    // A listener registered after the call does not get that purge's completion.
    // Its completion is one delivery: once the earlier listener has it, the later one has
    // been passed over.
    CachedDocument::Purge();
    PurgeWaiter late;
    QVERIFY(QTest::qWaitFor([&] { return waiter.completions == 2; }, 5000));
    QCOMPARE(late.completions, 0);
}

void TestCachedDocument::trashRefusedDeletesOnlyDocumentNames()
{
    // A trash folder that cannot be made: XDG_DATA_HOME under a plain file.
    const QString blocker = m_dir.filePath("blocker");
    touch(blocker);
    qputenv("XDG_DATA_HOME", (blocker + "/data").toUtf8());
    for (const char *n : {"profile_1_2_57.html", "diamond_1_2_40_57.html", "notes.html.bak", "keep.txt"})
        touch(m_storage + "/" + n);
    PurgeWaiter waiter;
    CachedDocument::Purge();
    QVERIFY(waiter.wait());
    const CachedDocument::PurgeResult r = CachedDocument::LastPurge();
    QCOMPARE(r.trashed, 0);
    // Nothing was left beside the working folder by a trash that could not be made.
    QVERIFY(!QFile::exists(QDir::current().filePath("files/notes.html.bak")));
    // The outdated documents never show again; an entry of no document form is left.
    QCOMPARE(entries(m_storage), (QStringList{"keep.txt", "notes.html.bak"}));
    QCOMPARE(r.deleted, 2);
    QCOMPARE(r.stayed, 1);
}

QTEST_GUILESS_MAIN(TestCachedDocument)
#include "tst_cacheddocument.moc"
