/*
 * Starts the service as a child process, learns its address from its first line of output, and
 * sends it blocking HTTP requests. Both start() forms store the folder, content and port that
 * launch() uses, which lets restart() repeat them. The base address is set once a launch has
 * succeeded, and relative request paths are resolved against it, so a start has to come before
 * them.
 */
#include "ServiceProcess.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>

#include <cstdlib>

ServiceProcess::ServiceProcess(QObject *parent) : QObject(parent)
{
    // Error output joins the normal output, so output() shows both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

ServiceProcess::~ServiceProcess()
{
    // Nobody reads anything of the service after this, and a graceful stop would wait for the
    // idle keep-alive connections of the app's own client: end it at once.
    kill();
}

QString ServiceProcess::binaryPath()
{
    return qEnvironmentVariable("CORVANE_APP_DIR") + QStringLiteral("/corvane-service");
}

int ServiceProcess::freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool ServiceProcess::start(int port, const QString &content)
{
    if (!m_ownData.isValid()) {
        m_output = "no temporary folder for the service's data";
        return false;
    }
    return start(m_ownData.path(), content, port);
}

bool ServiceProcess::start(const QString &dataDir, const QString &content, int port)
{
    m_dataDir = dataDir;
    m_content = content;
    m_port = port;
    return launch();
}

bool ServiceProcess::restart()
{
    stop();
    // The port asked for is reused, not the one received: after start() with port 0 the address
    // may differ, so base() has to be read again.
    return launch();
}

QStringList ServiceProcess::fixtureSettings()
{
    QStringList settings;
    for (const char *limit : {"login-failures", "registrations", "resets", "account-checks", "shares", "hits",
                              "hash-jobs-per-address", "connections-per-address"})
        settings << QStringLiteral("--") + QLatin1String(limit) << QStringLiteral("0");
    return settings;
}

bool ServiceProcess::launch()
{
    QStringList args{QStringLiteral("--data"), m_dataDir, QStringLiteral("--port"), QString::number(m_port)};
    args << fixtureSettings() << m_settings;
    if (!m_content.isEmpty())
        args << QStringLiteral("--content") << m_content;
    m_output.clear();
    // Cleared first, so a failed launch does not leave the previous run's address behind.
    m_base.clear();
    m_process.start(binaryPath(), args);
    if (!m_process.waitForStarted(10000)) {
        m_output = "cannot start " + binaryPath().toUtf8() + ": " + m_process.errorString().toUtf8();
        return false;
    }
    // The first line is the address it listens on; anything else means it did not come up.
    while (!m_output.contains('\n')) {
        // The line may arrive in pieces. The wait fails when the process ends or stays silent for
        // 30 seconds, and what it printed is kept for the test to show.
        if (!m_process.waitForReadyRead(30000)) {
            m_output += m_process.readAll();
            break;
        }
        m_output += m_process.readAll();
    }
    const QByteArray prefix = "listening on ";
    const QByteArray first = m_output.left(m_output.indexOf('\n')).trimmed();
    if (!m_output.contains('\n') || !first.startsWith(prefix))
        return false;
    const QUrl base(QString::fromUtf8(first.mid(prefix.size())));
    // The closing slash matters: "x.php" resolved against "/admin/" gives "/admin/x.php", but
    // against "/admin" it would give "/x.php".
    if (!base.isValid() || base.port() <= 0 || !base.path().endsWith(QLatin1String("/admin/")))
        return false;
    m_base = base;
    return true;
}

void ServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_net.clearConnectionCache(); // the test's idle keep-alive connections close before the stop
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Keeps the last words printed while stopping; the next launch() clears them.
    m_output += m_process.readAll();
}

void ServiceProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
    m_output += m_process.readAll();
}

ServiceAnswer ServiceProcess::post(const QString &script, const FieldList &fields)
{
    QByteArray form;
    for (const auto &f : fields) {
        if (!form.isEmpty())
            form += '&';
        // Encoding both parts keeps a "&" or "=" inside a value from splitting the form; a plus
        // goes out as "%2B". Order and repeated names are kept.
        form += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    QUrl url = m_base.resolved(QUrl(script));
    url.setQuery("ran=" + QString::number(std::rand() % 10000000));
    return postRaw(url.toString(), form);
}

ServiceAnswer ServiceProcess::postRaw(const QString &path, const QByteArray &body)
{
    // An absolute address is used as it stands, which is how post() passes its finished URL.
    const QUrl url = QUrl(path).isRelative() ? m_base.resolved(QUrl(path)) : QUrl(path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return wait(m_net.post(request, body));
}

ServiceAnswer ServiceProcess::get(const QUrl &url)
{
    return wait(m_net.get(QNetworkRequest(url)));
}

ServiceAnswer ServiceProcess::wait(QNetworkReply *reply)
{
    // Waiting runs an event loop, so a relay living on this thread can still pass the request on.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(60000);
    ServiceAnswer out;
    // With no HTTP answer, such as a refused connection, the attribute is unset and the status
    // becomes 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    reply->deleteLater();
    return out;
}
