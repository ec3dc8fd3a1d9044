// Completion events of the web-service client: the general channel and the update channel.
#pragma once

#include "Event.h"

class PhpUtilityEvent : public Event
{
    CORVANE_EVENT_CLASS(PhpUtilityEvent)
public:
    explicit PhpUtilityEvent(const QString &type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString PXML_LOADED = QStringLiteral("PXml_Loaded");
    static inline const QString UPDATE_LOADED = QStringLiteral("Update_Loaded");
    // An attempt of a general-channel request failed; its PXML_LOADED is still to come.
    static inline const QString ATTEMPT_FAILED = QStringLiteral("PXml_AttemptFailed");
    // A general-channel attempt was answered after an earlier one had failed.
    static inline const QString ANSWERED_AGAIN = QStringLiteral("PXml_AnsweredAgain");
};
