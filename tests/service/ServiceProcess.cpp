/*
 * Runs the service binary as a child process and turns HTTP exchanges with it into plain blocking
 * calls. The first line the child prints supplies the base address, so a successful start has to
 * come before any request. Requests end in one shared wait that copies status and body out of the
 * network reply, and the XML readers parse that body afresh on each call. Output gathered while
 * starting and stopping stays available for failure messages.
 */
#include "ServiceProcess.h"

#include <QNetworkReply>
#include <QSignalSpy>

QDomElement ServiceReply::root() const
{
    QDomDocument doc;
    // A body that is not XML gives a null element; lookups on it are null too, so the readers
    // return an empty list or a null string.
    if (!doc.setContent(body))
        return QDomElement();
    return doc.documentElement();
}

QList<QVariantMap> ServiceReply::items() const
{
    QList<QVariantMap> out;
    const QDomElement data = root().firstChildElement("data");
    for (QDomElement item = data.firstChildElement("item"); !item.isNull(); item = item.nextSiblingElement("item")) {
        QVariantMap map;
        for (QDomElement f = item.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
            map.insert(f.tagName(), f.text());
        out.append(map);
    }
    return out;
}

QString ServiceReply::dataText() const
{
    const QDomElement data = root().firstChildElement("data");
    return data.isNull() ? QString() : data.text();
}

ServiceProcess::ServiceProcess(QObject *parent) : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

ServiceProcess::~ServiceProcess()
{
    stop();
}

QString ServiceProcess::binaryPath()
{
    return qEnvironmentVariable("CORVANE_APP_DIR") + "/corvane-service";
}

bool ServiceProcess::start(const QString &dataDir, const QString &contentDir)
{
    QStringList args = {"--data", dataDir, "--port", "0"};
    if (!contentDir.isEmpty())
        args << "--content" << contentDir;
    m_output.clear();
    m_process.start(binaryPath(), args);
    if (!m_process.waitForStarted(10000))
        return false;
    // The line may arrive in pieces, so reading goes on until a newline; the wait also fails when
    // the child exits first.
    while (!m_output.contains('\n')) {
        if (!m_process.waitForReadyRead(30000))
            return false;
        m_output += m_process.readAll();
    }
    const QByteArray first = m_output.left(m_output.indexOf('\n')).trimmed();
    const QByteArray prefix = "listening on ";
    if (!first.startsWith(prefix))
        return false;
    m_base = QUrl(QString::fromUtf8(first.mid(prefix.size())));
    // port() is -1 when the address names no port, so such a line fails the start.
    return m_base.isValid() && m_base.port() > 0;
}

void ServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_net.clearConnectionCache(); // idle keep-alive connections would hold the server's workers
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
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

QUrl ServiceProcess::root() const
{
    QUrl u = m_base;
    u.setPath("/");
    return u;
}

ServiceReply ServiceProcess::post(const QString &script, const FieldList &fields)
{
    QByteArray form;
    for (const auto &f : fields) {
        if (!form.isEmpty())
            form += '&';
        // Encoding keeps separators inside values apart from the real ones: "Acme & Sons" travels
        // as Acme%20%26%20Sons.
        form += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    QUrl url = m_base.resolved(QUrl(script));
    url.setQuery("ran=" + QString::number(std::rand() % 10000000));
    return postRaw(url.toString(), form);
}

ServiceReply ServiceProcess::postRaw(const QString &path, const QByteArray &body)
{
    const QUrl url = QUrl(path).isRelative() ? m_base.resolved(QUrl(path)) : QUrl(path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return wait(m_net.post(request, body));
}

ServiceReply ServiceProcess::get(const QUrl &url)
{
    return wait(m_net.get(QNetworkRequest(url)));
}

ServiceReply ServiceProcess::wait(QNetworkReply *reply)
{
    // The spy exists before the check, so a finish in between is not missed; without an HTTP
    // answer the status converts to 0.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(60000);
    ServiceReply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    reply->deleteLater();
    return out;
}
