// Test helper: runs the real corvane-service binary on a free loopback port with a data folder
// of the test's, and speaks HTTP to it through QNetworkAccessManager.
#pragma once

#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

using FieldList = QList<QPair<QString, QString>>;

// One HTTP answer of the service, with readers for the reply shapes of the protocol.
struct ServiceReply
{
    int status = 0;
    QByteArray body;

    QDomElement root() const;
    // The `item` children of `data`, each as name -> text.
    QList<QVariantMap> items() const;
    // The text of `data`, or a null string when there is no `data`.
    QString dataText() const;
    bool isWord(const QString &word) const { return status == 200 && body == word.toUtf8(); }
    bool isEmptyList() const { return status == 200 && root().firstChildElement("data").childNodes().isEmpty() && !root().firstChildElement("data").isNull(); }
};

class ServiceProcess : public QObject
{
    Q_OBJECT
public:
    explicit ServiceProcess(QObject *parent = nullptr);
    ~ServiceProcess() override;

    static QString binaryPath();

    // Starts the service on a free port; true once it printed the address it listens on.
    bool start(const QString &dataDir, const QString &contentDir = QString());
    // Stops it with SIGTERM, or SIGKILL for a kill in the middle of work.
    void stop();
    void kill();

    QUrl base() const { return m_base; } // ends in "/admin/"
    QUrl root() const;                   // the server's root, for /collect
    QByteArray output() const { return m_output; }

    ServiceReply post(const QString &script, const FieldList &fields);
    ServiceReply postRaw(const QString &path, const QByteArray &body);
    ServiceReply get(const QUrl &url);

private:
    ServiceReply wait(class QNetworkReply *reply);

    QProcess m_process;
    QNetworkAccessManager m_net;
    QUrl m_base;
    QByteArray m_output;
};
