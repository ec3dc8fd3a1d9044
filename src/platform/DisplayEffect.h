// The one graphics effect of a display object: an optional solid colour tint (every pixel takes
// the colour, alpha kept) and an optional soft drop shadow under the object's drawing.
#pragma once

#include "DisplayObject.h"

#include <QGraphicsEffect>
#include <optional>

class DisplayEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit DisplayEffect(QObject *parent = nullptr) : QGraphicsEffect(parent) {}

    void setTint(const std::optional<QColor> &tint);
    void setShadow(const std::optional<DropShadow> &shadow);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QPointF shadowOffset() const;

    std::optional<QColor> m_tint;
    std::optional<DropShadow> m_shadow;
};
