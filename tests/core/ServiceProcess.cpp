/*
 * Runs the service executable as a child process, learns its address from the first line it
 * prints, and kills it again. start() has to succeed before useForClient(), because only a
 * matching line fills the base address that useForClient() passes on through the environment.
 */
#include "ServiceProcess.h"

#include "PhpUtility.h"
#include "Settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>

ServiceProcess::ServiceProcess() = default;

ServiceProcess::~ServiceProcess()
{
    stop();
}

QString ServiceProcess::contentFolder()
{
    return QStringLiteral(CORVANE_TEST_CONTENT);
}

int ServiceProcess::freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool ServiceProcess::start(int port, const QString &content)
{
    const QString program = QDir(qEnvironmentVariable("CORVANE_APP_DIR")).filePath(QStringLiteral("corvane-service"));
    m_process.setProgram(program);
    QStringList args{QStringLiteral("--port"), QString::number(port), QStringLiteral("--data"), m_data.path()};
    if (!content.isEmpty())
        args << QStringLiteral("--content") << content;
    m_process.setArguments(args);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // Output can arrive in pieces, so this waits until a whole line is buffered. The ten seconds
    // limit each wait, not the loop as a whole.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000))
            return false;
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const auto match = QRegularExpression(QStringLiteral("^listening on (http://[^/]+:(\\d+)/admin/)$")).match(line);
    if (!match.hasMatch())
        return false;
    m_base = match.captured(1);
    m_port = match.captured(2).toInt();
    return true;
}

void ServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The service keeps nothing a test needs after it: stop it at once.
    m_process.kill();
    m_process.waitForFinished(5000);
}

void ServiceProcess::useForClient() const
{
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", m_base.toUtf8());
    Settings::reload();
    PhpUtility::ReadSettings();
}
