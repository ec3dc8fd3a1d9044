/*
 * Sends a list of requests through the shared PhpUtility client, each one only after the reply
 * before it has been stored. Start resets the state and sends the first; onLoaded stores and
 * announces a reply, then calls sendNext, until there are as many replies as requests.
 */
#include "RelationshipChain.h"

#include "PhpRequests.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"

RelationshipChain::RelationshipChain(double compatibilityVariant, QObject *parent)
    : QObject(parent), m_variant(compatibilityVariant)
{
}

RelationshipChain::~RelationshipChain()
{
    Stop();
}

ServiceRequest RelationshipChain::RequestFor(const RelationshipRequest &r, double compatibilityVariant)
{
    switch (r.kind) {
    case RelationshipRequest::Compatibility:
        return PhpRequests::GetCompatibility(r.a, r.b, compatibilityVariant);
    case RelationshipRequest::Reading:
        return PhpRequests::GetReadings(r.a, r.b);
    case RelationshipRequest::SingleMonth:
        return PhpRequests::GetSingleMonths(r.a, r.b);
    case RelationshipRequest::Chapters:
        break;
    }
    return PhpRequests::GetChapters();
}

void RelationshipChain::Start(const QList<RelationshipRequest> &requests)
{
    // Drops the listener of a chain still running before sendNext adds it again.
    Stop();
    m_requests = requests;
    m_replies.clear();
    m_running = true;
    sendNext();
}

void RelationshipChain::Stop()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipChain::onLoaded);
    m_running = false;
}

void RelationshipChain::sendNext()
{
    // The reply count is also the index of the next request; an empty list emits finished inside
    // Start.
    if (m_replies.size() >= m_requests.size()) {
        m_running = false;
        emit finished();
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipChain::onLoaded);
    PhpUtility::Post(RequestFor(m_requests[m_replies.size()], m_variant));
}

void RelationshipChain::onLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipChain::onLoaded);
    if (!m_running)
        return;
    if (PhpUtility::myXML.transportFailed()) {
        m_running = false;
        emit failed();
        return;
    }
    m_replies.append(PhpUtility::myXML);
    emit replied(int(m_replies.size()) - 1);
    // A slot connected to replied may have called Stop, so the flag is tested again before
    // sending.
    if (m_running)
        sendNext();
}
