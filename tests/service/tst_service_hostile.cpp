// Hostile clients against the real corvane-service over loopback: each case sends raw bytes
// that no well-behaved client sends, expects the service's refusal (or nothing, when the client
// leaves), and then a normal request from another client must be answered as always.
#include "RawHttp.h"
#include "ServiceProcess.h"

#include <QTcpSocket>
#include <QtTest>

namespace {

const QByteArray kCheck = RawHttp::formPost("/admin/app_admin.php", "ui=checkaccount&email=free%40example.org");

QByteArray post(const QByteArray &headers, const QByteArray &body = QByteArray())
{
    return "POST /admin/app_admin.php HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n" + body;
}

QByteArray chunked(const QByteArray &chunks)
{
    return post("Transfer-Encoding: chunked\r\n", chunks);
}

} // namespace

class TestServiceHostile : public QObject
{
    Q_OBJECT

    ServiceProcess m_svc;

private slots:
    void initTestCase()
    {
        // The largest header the service allows, so that what passes its limits reaches the
        // parser's own; bodies far larger than the read size.
        m_svc.setSettings({"--max-header-bytes", "65536", "--max-body-bytes", "1048576"});
        QVERIFY2(m_svc.start(), m_svc.output().constData());
    }

    void refusedAndOthersServed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("status"); // 0: the client leaves, nothing is expected
        const QByteArray form = "ui=x&";
        QTest::newRow("trailer value beyond a header line")
            << chunked("5\r\n" + form + "\r\n0\r\nX-T: " + QByteArray(65534, 'a') + "\r\n\r\n") << 431;
        QTest::newRow("trailers beyond the header limit together")
            << chunked("5\r\n" + form + "\r\n0\r\n" + QByteArray("X-T: aaaaaaaaaaaaaaaaaaaaaaaa\r\n").repeated(3000) + "\r\n")
            << 431;
        // Sent without its end: refused once the line passes the limit, not when it ends.
        QTest::newRow("chunk extension without end") << chunked("5;" + QByteArray(200000, 'e')) << 431;
        QTest::newRow("chunk lines beyond the header limit together")
            << chunked(QByteArray("1;e=f\r\na\r\n").repeated(20000) + "0\r\n\r\n") << 431;
        QTest::newRow("header value beyond the header limit") << post("X-T: " + QByteArray(65534, 'a') + "\r\n") << 431;
        QTest::newRow("request line beyond the header limit")
            << "GET /" + QByteArray(70000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n" << 431;
        QTest::newRow("chunked not the last coding")
            << post("Transfer-Encoding: chunked, gzip\r\n", "5\r\nui=x&\r\n0\r\n\r\n") << 400;
        QTest::newRow("a coding before chunked")
            << post("Transfer-Encoding: gzip, chunked\r\n", "5\r\nui=x&\r\n0\r\n\r\n") << 400;
        QTest::newRow("a coding on a line before chunked")
            << post("Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", "5\r\nui=x&\r\n0\r\n\r\n") << 400;
        QTest::newRow("chunked twice")
            << post("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "5\r\nui=x&\r\n0\r\n\r\n") << 400;
        QTest::newRow("unknown coding with a length") << post("Transfer-Encoding: gzip\r\nContent-Length: 5\r\n", form) << 400;
        QTest::newRow("chunked with a length")
            << post("Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", "5\r\nui=x&\r\n0\r\n\r\n") << 400;
        QTest::newRow("chunked in HTTP/1.0")
            << QByteArray("POST /admin/app_admin.php HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nui=x&\r\n0\r\n\r\n")
            << 400;
        QTest::newRow("empty coding") << post("Transfer-Encoding: \r\nContent-Length: 5\r\n", form) << 400;
        QTest::newRow("length beyond the body limit") << post("Content-Length: 2000000\r\n") << 413;
        QTest::newRow("chunk beyond the body limit") << chunked("fffff0\r\n") << 413;
        QTest::newRow("chunk size that overflows") << chunked("fffffffffffffffffffff\r\n") << 400;
        QTest::newRow("two lengths") << post("Content-Length: 5\r\nContent-Length: 6\r\n", form) << 400;
        QTest::newRow("negative length") << post("Content-Length: -1\r\n", form) << 400;
        QTest::newRow("header line without a colon") << post("Content-Length 5\r\n", form) << 400;
        QTest::newRow("not HTTP") << QByteArray("\x00\x01\x02\xff garbage\r\n\r\n", 16) << 400;
        QTest::newRow("leaves halfway through the header") << QByteArray("POST /admin/app_admin.php HTTP/1.1\r\nHo") << 0;
        QTest::newRow("leaves halfway through a chunk") << chunked("ff\r\nui=") << 0;
    }

    void refusedAndOthersServed()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, status);
        {
            QTcpSocket hostile;
            QVERIFY(RawHttp::connect(hostile, m_svc.port(), "127.0.0.2"));
            if (status == 0) {
                hostile.write(sent);
                QVERIFY(hostile.waitForBytesWritten(5000));
            } else {
                const auto refused = RawHttp::exchange(hostile, sent);
                QCOMPARE(refused.status, status);
                QCOMPARE(refused.headers.value("connection"), QByteArray("close"));
            }
        }
        QTcpSocket other;
        QVERIFY(RawHttp::connect(other, m_svc.port(), "127.0.0.3"));
        const auto normal = RawHttp::exchange(other, kCheck);
        QCOMPARE(normal.status, 200);
        QCOMPARE(normal.body, QByteArray("success"));
    }

    void wellFormedChunksAreRead()
    {
        // Chunks with extensions and a trailer, within the limits, are a request like any other.
        QTcpSocket client;
        QVERIFY(RawHttp::connect(client, m_svc.port()));
        const auto a = RawHttp::exchange(
            client, chunked("3;a=b\r\nui=\r\n1a\r\ncheckaccount&email=a%40b.c\r\n0\r\nX-Note: fine\r\n\r\n"));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray("success"));
        // The connection goes on.
        QCOMPARE(RawHttp::exchange(client, kCheck).body, QByteArray("success"));
    }
};

QTEST_GUILESS_MAIN(TestServiceHostile)
#include "tst_service_hostile.moc"
