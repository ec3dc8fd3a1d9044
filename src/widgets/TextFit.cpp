/*
 * Scales a field to its room, then puts its vertical middle back.
 */
#include "TextFit.h"

#include "TextField.h"

namespace TextFit {

void ShrinkToWidth(TextField *field, qreal room, qreal baseScale)
{
    if (!field || room <= 0)
        return;
    const qreal middle = field->y() + field->height() / 2;
    // Measured afresh at the base scale, so repeated calls do not compound.
    field->setScale(baseScale);
    const qreal w = field->width();
    if (w > room)
        field->setScale(baseScale * room / w);
    field->setY(middle - field->height() / 2);
}

} // namespace TextFit
