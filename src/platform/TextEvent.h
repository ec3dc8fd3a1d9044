// Events of text fields: the user changed an input field's text, pressed Enter in it, the field
// gained or lost keyboard focus, or a link of an HTML text was tapped (the field's linkHref()
// then holds the link's address).
#pragma once

#include "Event.h"

class TextEvent : public Event
{
    CORVANE_EVENT_CLASS(TextEvent)
public:
    explicit TextEvent(const QString &type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString ENTER = QStringLiteral("enter");
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
    static inline const QString LINK = QStringLiteral("link");
};
