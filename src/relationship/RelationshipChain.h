// Runs a relationship reading's chain of requests through the web-service client strictly one
// at a time: the completion listener is added just before each request and removed first in
// its handler. Each reply is handed on in order; a reply whose every attempt failed ends the
// chain with `failed` and nothing more is sent. Stopping (or destroying) the chain releases
// the listener, so a late reply builds nothing.
#pragma once

#include "RelationshipRequest.h"
#include "ServiceReply.h"
#include "ServiceRequest.h"

#include <QList>
#include <QObject>

class Event;

class RelationshipChain : public QObject
{
    Q_OBJECT
public:
    // `compatibilityVariant`: 0 for the profile's compatibility texts, 1 for the forecasts'.
    explicit RelationshipChain(double compatibilityVariant, QObject *parent = nullptr);
    ~RelationshipChain() override;

    void Start(const QList<RelationshipRequest> &requests);
    void Stop();
    bool IsRunning() const { return m_running; }
    const QList<ServiceReply> &Replies() const { return m_replies; }

    // The service request of one chain step.
    static ServiceRequest RequestFor(const RelationshipRequest &request, double compatibilityVariant);

signals:
    // Reply `step` (0-based) has arrived; Replies() holds it.
    void replied(int step);
    void finished();
    void failed();

private:
    void onLoaded(Event &event);
    void sendNext();

    double m_variant;
    QList<RelationshipRequest> m_requests;
    QList<ServiceReply> m_replies;
    bool m_running = false;
};
