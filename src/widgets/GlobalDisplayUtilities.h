// The drawing aids of the general utilities: a solid colour tint for a display object, a new
// container holding a filled rectangle with curved corners, and a uniform scale to a height. They live beside the display
// code; the rest of the namespace is in the numerology library.
#pragma once

#include <QtGlobal>

class DisplayObject;
class Sprite;

namespace GlobalUtilities {

// Replaces the object's colour by a solid tint: every pixel takes `color` (24-bit RGB), the
// object's own shape and transparency stay; then its opacity becomes `a`. A null object is
// left alone.
void ChangeColor(DisplayObject *mc, quint32 color, qreal a = 1);

// A new container with one filled rectangle from (0, 0), w by h, corner ellipses r by r,
// in `color` at opacity `a`. It belongs to `parent` when one is given, else to the caller.
Sprite *CreateRoundBack(qreal w, qreal h, quint32 color, qreal r = 15, qreal a = 1,
                        DisplayObject *parent = nullptr);

// Scales the object uniformly so that it is `h` tall; a null or empty object is left alone.
void ScaleToHeight(DisplayObject *o, qreal h);

} // namespace GlobalUtilities
