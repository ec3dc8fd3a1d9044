// Runs the real corvane-service for a test: a fresh data folder, the test's own content, a
// free loopback port (or a given one), stopped when the object goes.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServiceProcess
{
public:
    ServiceProcess();
    ~ServiceProcess();

    // Starts the service on `port` (0: any free port) and waits for its "listening on" line.
    // `content` is the content folder; empty: the service's own shipped content.
    bool start(int port = 0, const QString &content = contentFolder());
    void stop();
    // "http://127.0.0.1:PORT/admin/"
    QString baseAddress() const { return m_base; }
    int port() const { return m_port; }
    // Makes the web-service client use this service (through the setting, as the app does).
    void useForClient() const;

    // A loopback port that nothing listens on right now.
    static int freePort();
    static QString contentFolder();

private:
    QTemporaryDir m_data;
    QProcess m_process;
    QString m_base;
    int m_port = 0;
};
