// Starts the real corvane-service on a free loopback port with a fresh data folder, for tests
// that talk to it, and stops it again when the object goes.
#pragma once

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Launches the service, learns its address from the first line it prints, and reads its XML
// replies for a test. start() has to succeed before the rest is useful: it fills the base address
// that address() resolves paths against and items() fetches from.
class TestService
{
public:
    // Returns false (with `error` filled) when the service did not come up.
    bool start(QString &error)
    {
        if (!m_data.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString program = qEnvironmentVariable("CORVANE_APP_DIR") + QStringLiteral("/corvane-service");
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("--data"), m_data.path(), QStringLiteral("--port"), QStringLiteral("0")});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
            return false;
        }
        // The captured text keeps the slash after admin, which address() needs to place relative
        // paths below that folder.
        static const QRegularExpression line(QStringLiteral("^listening on (http://[^\\s]+/admin/)"));
        QByteArray out;
        // Output can arrive in pieces, so it is gathered until a line is complete. A process that
        // exits early ends the wait at once.
        const bool printed = QTest::qWaitFor([&] {
            out += m_process.readAllStandardOutput();
            return out.contains('\n') || m_process.state() == QProcess::NotRunning;
        }, 10000);
        if (!printed || !out.contains('\n')) {
            error = QStringLiteral("the service printed no address: %1")
                        .arg(QString::fromUtf8(m_process.readAllStandardError()));
            return false;
        }
        const auto match = line.match(QString::fromUtf8(out.left(out.indexOf('\n'))));
        if (!match.hasMatch()) {
            error = QStringLiteral("unexpected first line: %1").arg(QString::fromUtf8(out));
            return false;
        }
        m_base = QUrl(match.captured(1));
        return true;
    }

    ~TestService()
    {
        // terminate() is only a request, so a process still running after five seconds is killed.
        // The last wait lets it end before the QProcess is destroyed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // http://127.0.0.1:PORT/admin/
    QUrl baseAddress() const { return m_base; }
    // With port 5000, "list" gives /admin/list, while "/collect" replaces the whole path and gives
    // /collect.
    QUrl address(const QString &path) const { return m_base.resolved(QUrl(path)); }

    // The items of GET `path`'s <data> reply, each as element name -> text; empty on failure.
    QList<QMap<QString, QString>> items(const QString &path)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(address(path)));
        QSignalSpy done(reply, &QNetworkReply::finished);
        // On a timeout the reply is freed with its parent, the local network manager.
        if (!reply->isFinished() && !done.wait(10000))
            return {};
        QDomDocument doc;
        doc.setContent(reply->readAll());
        reply->deleteLater();
        QList<QMap<QString, QString>> result;
        for (QDomElement item = doc.documentElement().firstChildElement(QStringLiteral("item"));
             !item.isNull(); item = item.nextSiblingElement(QStringLiteral("item"))) {
            // When an item repeats an element name, the last text wins.
            QMap<QString, QString> fields;
            for (QDomElement f = item.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
                fields.insert(f.tagName(), f.text());
            result.append(fields);
        }
        return result;
    }

private:
    // Declared before the process and so destroyed after it: the folder is removed once the
    // service has stopped.
    QTemporaryDir m_data;
    QProcess m_process;
    QUrl m_base;
};
