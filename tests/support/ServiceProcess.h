// Runs the real corvane-service for a test on a free (or given) loopback port, with a fresh or
// given data folder and an optional content folder, and speaks HTTP to it. It is killed when
// the object goes.
#pragma once

#include "ServiceAnswer.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class QNetworkReply;

using FieldList = QList<QPair<QString, QString>>;

class ServiceProcess : public QObject
{
    Q_OBJECT
public:
    explicit ServiceProcess(QObject *parent = nullptr);
    ~ServiceProcess() override;

    static QString binaryPath();
    // A loopback port that nothing listens on right now.
    static int freePort();

    // Starts the service on `port` (0: any free port) with a fresh data folder of its own;
    // `content` empty: the service's shipped content. True once it printed its address.
    bool start(int port = 0, const QString &content = QString());
    // The same with the data folder `dataDir`, which outlives this object.
    bool start(const QString &dataDir, const QString &content = QString(), int port = 0);
    // Settings given to the service on top of the fixtures' own (later ones win). By default every
    // per-address limit (logins, registrations, resets, account checks, shares, analytics hits,
    // hashing jobs, connections) is off, since every test client comes from loopback; a test of
    // the limits gives them here.
    void setSettings(const QStringList &settings) { m_settings = settings; }
    static QStringList fixtureSettings();

    // Stops with SIGTERM (SIGKILL if it does not end), then starts again on the port asked for
    // before, with the same data and content.
    bool restart();
    // Stops with SIGTERM, or SIGKILL when it does not end in time.
    void stop();
    // SIGKILL: no chance to finish anything in progress.
    void kill();

    // "http://127.0.0.1:PORT/admin/"
    QUrl base() const { return m_base; }
    QString baseAddress() const { return m_base.toString(); }
    int port() const { return m_base.port(); }
    // `path` resolved against the base address; "/collect" is at the server's root.
    QUrl address(const QString &path) const { return m_base.resolved(QUrl(path)); }
    QUrl root() const { return address(QStringLiteral("/")); }
    // Everything the service printed so far.
    QByteArray output() const { return m_output; }

    // Makes the web-service client use this service (through the setting, as the app does).
    void useForClient() const;

    // A form post to `script` (relative to the base address) with a cache-busting "ran".
    ServiceAnswer post(const QString &script, const FieldList &fields);
    ServiceAnswer postRaw(const QString &path, const QByteArray &body);
    ServiceAnswer get(const QUrl &url);
    ServiceAnswer get(const QString &path) { return get(address(path)); }

private:
    bool launch();
    ServiceAnswer wait(QNetworkReply *reply);

    QTemporaryDir m_ownData;
    QString m_dataDir;
    QString m_content;
    QStringList m_settings;
    int m_port = 0;
    QProcess m_process;
    QNetworkAccessManager m_net;
    QUrl m_base;
    QByteArray m_output;
};
