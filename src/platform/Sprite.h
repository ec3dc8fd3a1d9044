// A display container with its own vector drawing (graphics()), drawn below its children.
// Screens, panels, buttons and the roots of layout assets are sprites.
#pragma once

#include "DisplayObject.h"
#include "Graphics.h"

class Sprite : public DisplayObject
{
    Q_OBJECT
public:
    explicit Sprite(DisplayObject *parent = nullptr);

    Graphics &graphics() { return m_graphics; }
    const Graphics &graphics() const { return m_graphics; }

    QPainterPath ownContentPath() const override { return m_graphics.outline(); }

protected:
    QRectF ownBounds() const override { return m_graphics.bounds(); }
    void paintContent(QPainter *painter) override;

private:
    Graphics m_graphics;
};
