// A layout symbol shown as one opaque picture: the symbol is drawn once at the size the
// backdrop is given (over black, the stage's own colour) and that picture is copied on every
// repaint after, so a full-stage backdrop of gradients costs a copy rather than a redraw. It is
// drawn again when its size, or the screen's pixel density, changes.
#pragma once

#include "Sprite.h"

#include <QImage>
#include <QSizeF>
#include <memory>

class BackdropPicture : public Sprite
{
    Q_OBJECT
public:
    // Named after the symbol, at the symbol's own size until a width or height is set.
    explicit BackdropPicture(const QString &symbol, DisplayObject *parent = nullptr);
    ~BackdropPicture() override;

    // The backdrop's size in stage units; its scale stays 1.
    void setWidth(qreal w) override;
    void setHeight(qreal h) override;

    // The picture drawn by the last repaint (empty before the first one).
    const QImage &picture() const { return m_picture; }

    QPainterPath ownContentPath() const override;

protected:
    QRectF ownBounds() const override { return QRectF(QPointF(0, 0), m_size); }
    void paintContent(QPainter *painter) override;

private:
    void resize(const QSizeF &size);

    std::unique_ptr<Sprite> m_art; // the symbol, kept off the display list
    QSizeF m_size;
    QImage m_picture;
};
