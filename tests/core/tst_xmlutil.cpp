// The data-file loader: one completion per load and never inside the call, loads one after the
// other, the whitespace rule, and missing or malformed files.
#include "DebugLog.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records completions one at a time: each listen() is good for one event, because the handler
// unregisters itself. Being a QObject, it also serves as the key by which its listener is removed.
struct Waiter : QObject
{
    QStringList roots; // the root tag in myXML at each completion
    void onLoaded(Event &)
    {
        XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &Waiter::onLoaded);
        // myXML is shared by all loads, so the tag is taken during the event, before a later load
        // can replace the document.
        roots << XMLUtil::myXML.documentElement().tagName();
    }
    void listen() { XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &Waiter::onLoaded); }
};

} // namespace

class TestXmlUtil : public QObject
{
    Q_OBJECT

    QTemporaryDir m_app;

    void write(const QString &name, const QByteArray &text)
    {
        QDir(m_app.path()).mkpath(QFileInfo(name).path());
        QFile f(QDir(m_app.path()).filePath(name));
        // A failed check here returns from write() alone; the caller goes on to its next statement
        // with the failure recorded.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void initTestCase()
    {
        // Set before the first load, so that relative paths such as xml/one.xml can resolve to the
        // files written below.
        qputenv("CORVANE_APP_DIR", m_app.path().toUtf8());
        write(QStringLiteral("xml/one.xml"), "<one>\n  <a>1</a>\n\t<b> text </b>\n</one>\n");
        write(QStringLiteral("xml/two.xml"), "<?xml version=\"1.0\"?><two><c/></two>");
        write(QStringLiteral("xml/bad.xml"), "<one><a>1</one>");
    }
    // The failure test searches the log, so lines from earlier tests must not satisfy it.
    void init() { DebugLog::clear(); }

    void completesLaterWithTheDocument()
    {
        Waiter w;
        w.listen();
        XMLUtil::LoadMXL(QStringLiteral("xml/one.xml"));
        QVERIFY(w.roots.isEmpty()); // never inside the call
        QTRY_COMPARE(w.roots, QStringList({"one"}));
        // Indentation and line breaks leave no whitespace text nodes.
        const QDomElement root = XMLUtil::myXML.documentElement();
        // Kept whitespace would give five children: a text node before a, between a and b, and
        // after b.
        QCOMPARE(root.childNodes().size(), 2);
        QVERIFY(root.firstChild().isElement());
        // Spaces around real text survive; only nodes made up entirely of whitespace are dropped.
        QCOMPARE(root.firstChildElement("b").text(), QStringLiteral(" text "));
    }

    void filesLoadedOneAfterTheOther()
    {
        Waiter w;
        w.listen();
        XMLUtil::LoadMXL(QStringLiteral("xml/one.xml"));
        QTRY_COMPARE(w.roots.size(), 1);
        // The first completion removed the listener, so the second load needs a new registration.
        w.listen();
        XMLUtil::LoadMXL(QStringLiteral("xml/two.xml"));
        QTRY_COMPARE(w.roots, QStringList({"one", "two"}));
    }

    void overlappingLoadsEachReachTheirOwnCaller()
    {
        Waiter first, second;
        first.listen();
        XMLUtil::LoadMXL(QStringLiteral("xml/one.xml"));
        // Both listeners are registered before either load completes. If the first completion
        // reached both, second would record "one" and the last comparison would fail.
        second.listen();
        XMLUtil::LoadMXL(QStringLiteral("xml/two.xml"));
        QTRY_COMPARE(second.roots.size(), 1);
        QCOMPARE(first.roots, QStringList({"one"}));
        QCOMPARE(second.roots, QStringList({"two"}));
    }

    void missingOrMalformedFileCompletesOnceWithAnEmptyDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("logStart");
        QTest::addRow("missing") << "xml/none.xml" << "Could not read the data file";
        QTest::addRow("malformed") << "xml/bad.xml" << "Could not parse the XML";
    }
    void missingOrMalformedFileCompletesOnceWithAnEmptyDocument()
    {
        QFETCH(QString, path);
        QFETCH(QString, logStart);
        Waiter w;
        w.listen();
        // Fills myXML first, so the null root checked later shows that the failed load replaced
        // the old document.
        XMLUtil::LoadMXL(QStringLiteral("xml/one.xml"));
        QTRY_COMPARE(w.roots.size(), 1);

        int calls = 0;
        QObject owner;
        XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, &owner, [&](Event &) { ++calls; });
        XMLUtil::LoadMXL(path);
        QTRY_COMPARE(calls, 1);
        QVERIFY(XMLUtil::myXML.documentElement().isNull());
        bool logged = false;
        for (const QString &line : DebugLog::recent())
            logged = logged || line.startsWith(logStart);
        QVERIFY(logged);
        XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, &owner);
    }
};

QTEST_GUILESS_MAIN(TestXmlUtil)
#include "tst_xmlutil.moc"
