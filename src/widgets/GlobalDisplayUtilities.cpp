/*
 * Small helpers that tint, draw or scale display objects through their own setters and graphics.
 */
#include "GlobalDisplayUtilities.h"

#include "Sprite.h"

#include <QColor>

namespace GlobalUtilities {

void ChangeColor(DisplayObject *mc, quint32 color, qreal a)
{
    if (!mc)
        return;
    mc->setTint(QColor::fromRgb(color & 0xffffffu), a);
}

Sprite *CreateRoundBack(qreal w, qreal h, quint32 color, qreal r, qreal a, DisplayObject *parent)
{
    auto *back = new Sprite(parent);
    back->graphics().beginFill(color & 0xffffffu, a);
    back->graphics().drawRoundRect(0, 0, w, h, r, r);
    back->graphics().endFill();
    return back;
}

void ScaleToHeight(DisplayObject *o, qreal h)
{
    if (!o)
        return;
    // Back to scale 1 first, so height() is the natural height: 50 units scaled to 100 gives 2,
    // whatever the scale was before.
    o->setScale(1);
    const qreal natural = o->height();
    if (natural > 0)
        o->setScale(h / natural);
}

} // namespace GlobalUtilities
