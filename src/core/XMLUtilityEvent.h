// Completion event of the local data-file loader.
#pragma once

#include "Event.h"

class XMLUtilityEvent : public Event
{
    CORVANE_EVENT_CLASS(XMLUtilityEvent)
public:
    explicit XMLUtilityEvent(const QString &type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString XML_LOADED = QStringLiteral("Xml_Loaded");
};
