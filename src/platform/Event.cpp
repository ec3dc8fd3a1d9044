/*
 * Builds a one-line text of an event's class name, type, flags and numeric phase.
 */
#include "Event.h"

QString Event::toString() const
{
    return QStringLiteral("[%1 type=\"%2\" bubbles=%3 cancelable=%4 eventPhase=%5]")
        .arg(className(), m_type, m_bubbles ? QStringLiteral("true") : QStringLiteral("false"),
             m_cancelable ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(m_phase);
}
