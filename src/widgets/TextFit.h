// Keeps a one-line text within the room a layout gives it: a text that is wider is scaled down
// uniformly about its vertical middle, so long names shrink instead of running off their panel.
#pragma once

#include <QtGlobal>

class TextField;

namespace TextFit {

// `baseScale` is the field's scale when the text fits; `room` is in the parent's units.
void ShrinkToWidth(TextField *field, qreal room, qreal baseScale = 1);

} // namespace TextFit
