// Buttons that are parts of a screen's layout asset (a group with a `back` and, for labelled
// ones, a `title_txt`): made tappable as one piece, labelled, and drawn dimmed while disarmed.
#pragma once

#include "DisplayObject.h"
#include "MouseEvent.h"

#include <QString>

namespace ScreenButtons {

// The hand cursor, and the button itself receives the taps aimed at any of its children.
void prepare(DisplayObject *button);
// Sets the label shown in the button's `title_txt` (plain text).
void setLabel(DisplayObject *button, const QString &label);
// A disarmed button is drawn at 40 % opacity.
void showArmed(DisplayObject *button, bool armed);

// Arms (or disarms) a button: its `type` events (taps unless told otherwise) reach the owner's
// handler, and it shows the hand cursor while armed.
template <class T>
void arm(DisplayObject *button, T *owner, void (T::*handler)(Event &), bool on,
         const QString &type = MouseEvent::CLICK)
{
    if (!button)
        return;
    if (on)
        button->addEventListener(type, owner, handler);
    else
        button->removeEventListener(type, owner, handler);
    button->setButtonMode(on);
}

} // namespace ScreenButtons
