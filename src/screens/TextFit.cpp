/*
 * Measures the text at scale 1, so repeated calls do not compound, and re-centres it only after
 * shrinking it.
 */
#include "TextFit.h"

#include "TextField.h"

namespace TextFit {

void ShrinkToWidth(TextField *field, qreal room)
{
    if (!field || room <= 0)
        return;
    const qreal middle = field->y() + field->height() / 2;
    field->setScale(1);
    const qreal w = field->width();
    if (w <= room)
        return;
    field->setScale(room / w);
    field->setY(middle - field->height() / 2);
}

} // namespace TextFit
