// A key pressed or released while the stage window has the keyboard. Raised on the input field
// that has the focus (bubbling to the stage), or on the stage itself. keyCode follows the usual
// display-list codes: 13 Enter, 27 Escape, 8 Backspace, 9 Tab, 32 Space, 37-40 the arrows,
// 48-57 the digits and 65-90 the letters; charCode is the character typed, 0 for none.
#pragma once

#include "Event.h"

#include <Qt>

class KeyboardEvent : public Event
{
    CORVANE_EVENT_CLASS(KeyboardEvent)
public:
    explicit KeyboardEvent(const QString &type, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    static constexpr int ENTER = 13;

    int keyCode = 0;
    int charCode = 0;
    int qtKey = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
};
