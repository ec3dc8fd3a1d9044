// Keeps a one-line text within the room a layout gives it: a text that is wider is scaled down
// uniformly about its vertical middle, so long names shrink instead of running off their panel.
#pragma once

#include <QtGlobal>

class TextField;

namespace TextFit {

void ShrinkToWidth(TextField *field, qreal room);

} // namespace TextFit
