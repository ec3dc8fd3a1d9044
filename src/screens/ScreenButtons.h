// Buttons that are parts of a screen's layout asset (a group with a `back` and, for labelled
// ones, a `title_txt`): made tappable as one piece, labelled, and drawn dimmed while disarmed.
#pragma once

#include <QString>

class DisplayObject;

namespace ScreenButtons {

// The hand cursor, and the button itself receives the taps aimed at any of its children.
void prepare(DisplayObject *button);
// Sets the label shown in the button's `title_txt` (plain text).
void setLabel(DisplayObject *button, const QString &label);
// A disarmed button is drawn at 40 % opacity and shows no hand cursor.
void showArmed(DisplayObject *button, bool armed);

} // namespace ScreenButtons
