/*
 * Swaps the line's text for the retry message on a failed attempt and puts the kept text back on
 * the next answer. The kept text and the retrying flag carry the state between the two events.
 */
#include "ServiceRetryNotice.h"

#include "PhpUtility.h"
#include "PhpUtilityEvent.h"

ServiceRetryNotice::ServiceRetryNotice(Line line, QObject *owner)
    : QObject(owner)
    , m_line(std::move(line))
{
    PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &ServiceRetryNotice::onAttemptFailed);
    PhpUtility::addEventListener(PhpUtilityEvent::ANSWERED_AGAIN, this, &ServiceRetryNotice::onAnsweredAgain);
}

ServiceRetryNotice::~ServiceRetryNotice()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &ServiceRetryNotice::onAttemptFailed);
    PhpUtility::removeEventListener(PhpUtilityEvent::ANSWERED_AGAIN, this, &ServiceRetryNotice::onAnsweredAgain);
}

void ServiceRetryNotice::step(const QString &text)
{
    // Both tests count: once the screen has replaced the retry message itself, a step is written
    // directly.
    if (m_retrying && m_line.text() == RETRYING) {
        m_own = text;
        return;
    }
    m_line.show(text);
}

void ServiceRetryNotice::onAttemptFailed(Event &)
{
    if (m_line.waiting && !m_line.waiting())
        return;
    const QString shown = m_line.text();
    // On a second failure in a row, going on would overwrite the kept text with the retry message
    // itself.
    if (shown == RETRYING)
        return;
    m_own = shown;
    m_retrying = true;
    m_line.show(RETRYING);
}

void ServiceRetryNotice::onAnsweredAgain(Event &)
{
    if (!std::exchange(m_retrying, false))
        return;
    // The screen may have written a text of its own since; that one stays.
    if (m_line.text() == RETRYING)
        m_line.show(m_own);
}
