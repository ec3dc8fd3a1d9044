// Which addresses a web view's document may read: the storage folder's files and inline data.
#include "WebContentPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks WebContentPolicy::allowsResource() against a real folder tree, because the answer depends
// on where a path leads and not just on how it is spelled. initTestCase() builds the storage
// folder, a sibling, an outside folder and a link between them before the data rows form their
// addresses from these paths. Each row then pairs one address with the expected answer.
class TestWebContentPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allowsResource_data();
    void allowsResource();

private:
    QTemporaryDir m_root;
    QString m_storage;
};

void TestWebContentPolicy::initTestCase()
{
    m_storage = m_root.filePath(QStringLiteral("storage"));
    QVERIFY(QDir().mkpath(m_storage + "/CV_db/images/folder_7"));
    // Its path begins with the same characters as the storage path, for the sibling row below.
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("storage-other"))));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("outside"))));
    QFile(m_storage + "/CV_db/images/folder_7/a.jpg").open(QIODevice::WriteOnly);
    QFile(m_root.filePath(QStringLiteral("outside/secret.txt"))).open(QIODevice::WriteOnly);
    // A link inside the storage folder that leads out of it.
    QVERIFY(QFile::link(m_root.filePath(QStringLiteral("outside")), m_storage + "/escape"));
}

void TestWebContentPolicy::allowsResource_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");
    const QString s = m_storage;
    const QString r = m_root.path();
    QTest::newRow("chart picture") << QUrl::fromLocalFile(s + "/CV_db/images/folder_7/a.jpg") << true;
    // The file doesn't exist, so the check must resolve paths without requiring the last part to
    // be there.
    QTest::newRow("document not written yet") << QUrl::fromLocalFile(s + "/profile_1_0_7.html") << true;
    QTest::newRow("the folder itself") << QUrl::fromLocalFile(s + "/") << true;
    QTest::newRow("file outside") << QUrl::fromLocalFile(r + "/outside/secret.txt") << false;
    // The text starts with the storage path, so a comparison made before ".." is resolved would
    // let it through.
    QTest::newRow("climbing out") << QUrl(QUrl::fromLocalFile(s).toString() + "/../outside/secret.txt") << false;
    // A bare prefix comparison would accept "storage-other"; the match has to end at a folder
    // boundary.
    QTest::newRow("sibling with same prefix") << QUrl::fromLocalFile(r + "/storage-other/x.png") << false;
    // Nothing in the spelling leaves the folder; the link must be followed to find out.
    QTest::newRow("link leading out") << QUrl::fromLocalFile(s + "/escape/secret.txt") << false;
    QTest::newRow("system file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    // The path alone lies within the storage folder, so the host has to be looked at too.
    QTest::newRow("file on another host") << QUrl(QStringLiteral("file://server") + s + "/a.jpg") << false;
    QTest::newRow("inline data") << QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")) << true;
    QTest::newRow("blank page") << QUrl(QStringLiteral("about:blank")) << true;
    QTest::newRow("web address") << QUrl(QStringLiteral("https://www.corvane.example/a.png")) << false;
    QTest::newRow("loopback web address") << QUrl(QStringLiteral("http://127.0.0.1:8787/admin/x")) << false;
    QTest::newRow("other scheme") << QUrl(QStringLiteral("ftp://127.0.0.1/x")) << false;
}

void TestWebContentPolicy::allowsResource()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    QCOMPARE(WebContentPolicy::allowsResource(url, m_storage), allowed);
}

QTEST_GUILESS_MAIN(TestWebContentPolicy)
#include "tst_webcontentpolicy.moc"
