// One channel of the web-service client: posts its requests one at a time in the order they
// were made, posts a failed request again after increasing delays, and reports each request's
// reply exactly once (an empty reply once every attempt has failed).
#pragma once

#include "ServiceReply.h"
#include "ServiceRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <functional>


#include <QNetworkReply>

class ServiceChannel : public QObject
{
    Q_OBJECT
public:
    struct Policy
    {
        // Delay before each further attempt; one attempt more than there are delays.
        QList<int> retryDelaysMs{1000, 2000, 4000, 8000, 16000};
        // Longest time one attempt may take before it counts as failed.
        int transferTimeoutMs = 30000;
    };
    // Called once per request, in order, with the reply and the mark given to post().
    using Completion = std::function<void(const ServiceReply &reply, quint64 mark)>;

    ServiceChannel(const QString &name, Completion completion, QObject *parent = nullptr);

    // Queues the request; it is posted once every request before it has completed.
    void post(const ServiceRequest &request, const QString &baseAddress, quint64 mark);

    void setPolicy(const Policy &policy) { m_policy = policy; }
    QNetworkReply *currentLoader() const { return m_loader; }
    bool isBusy() const { return m_busy; }
    int pendingCount() const { return m_queue.size() + (m_busy ? 1 : 0); }

    // The address of one attempt: base + script + "?ran=" + a whole number 0..9,999,999.
    static QString attemptAddress(const QString &baseAddress, const QString &script);
    // https, or plain http to a loopback address (127.0.0.0/8, ::1) only: TransportPolicy.
    static bool isAllowedBase(const QString &baseAddress);

signals:
    // An attempt of the current request failed (it is posted again, or completes empty after
    // the last attempt): lets waiting screens say so before every attempt has been made.
    void attemptFailed();
    // An attempt was answered after an earlier attempt on this channel had failed (of this
    // request or of one before it): the service can be reached again.
    void answeredAgain();

private:
    struct Pending
    {
        ServiceRequest request;
        QString base;
        quint64 mark = 0;
    };

    void startNext();
    void attempt();
    void onFinished(QNetworkReply *reply);
    void fail(const QString &failureType);
    void complete(const ServiceReply &reply);

    QString m_name;
    Completion m_completion;
    Policy m_policy;
    QNetworkAccessManager *m_manager = nullptr;
    QQueue<Pending> m_queue;
    Pending m_current;
    bool m_busy = false;
    int m_attempt = 0;
    // An attempt failed and none has been answered since.
    bool m_failedSinceAnswer = false;
    // Within the start of an attempt's transfer (see attempt()).
    bool m_starting = false;
    QPointer<QNetworkReply> m_loader;
    QTimer m_retryTimer;
};
