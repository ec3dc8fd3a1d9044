// A two-finger pinch on the stage, raised on the display object under the fingers' centre and
// bubbling to the stage. `scale` is the change since the previous pinch event (multiply it into
// a zoom), `totalScale` the change since the pinch began.
#pragma once

#include "Event.h"

class GestureEvent : public Event
{
    CORVANE_EVENT_CLASS(GestureEvent)
public:
    explicit GestureEvent(const QString &type, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString GESTURE_PINCH = QStringLiteral("gesturePinch");

    enum class Phase { Begin, Update, End };
    Phase phase = Phase::Update;
    qreal scale = 1;
    qreal totalScale = 1;
    qreal stageX = 0;
    qreal stageY = 0;
    qreal localX = 0;
    qreal localY = 0;
};
