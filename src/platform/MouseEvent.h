// Pointer events of the display list: presses, releases, taps, moves, hover and the wheel,
// raised by the stage on the display object under the pointer. They bubble up the display tree
// to the stage. The pointer position travels with the event, in stage and target coordinates.
#pragma once

#include "Event.h"

#include <QPointF>

class MouseEvent : public Event
{
    CORVANE_EVENT_CLASS(MouseEvent)
public:
    explicit MouseEvent(const QString &type, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");
    // Over/out bubble and follow the pointer's target; roll over/out do not bubble and are
    // raised on every object that the pointer enters or leaves.
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");

    qreal stageX = 0;
    qreal stageY = 0;
    // The pointer in the coordinates of the event's target.
    qreal localX = 0;
    qreal localY = 0;
    // Wheel turn in lines: 3 per notch of a common mouse wheel, positive away from the user.
    int delta = 0;
    bool buttonDown = false;

    QPointF stagePoint() const { return QPointF(stageX, stageY); }
};
