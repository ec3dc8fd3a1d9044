// The vector drawing of a sprite: a list of filled and outlined shapes, drawn in the order they
// were added, below the sprite's children. Fill and line settings apply to the shapes drawn
// after them, as with a pen and brush.
#pragma once

#include <QBrush>
#include <QColor>
#include <QGradientStops>
#include <QPainterPath>
#include <QPen>
#include <functional>
#include <vector>

class QPainter;

class Graphics
{
public:
    explicit Graphics(std::function<void()> changed) : m_changed(std::move(changed)) {}

    void clear();

    // `color` is 0xRRGGBB; alpha 0..1.
    void beginFill(quint32 color, qreal alpha = 1);
    void beginFill(const QColor &color);
    // A linear gradient across each shape's box at `angle` degrees (0 = left to right).
    void beginGradientFill(const QGradientStops &stops, qreal angle = 90);
    void beginBrushFill(const QBrush &brush); // any brush; gradients in bounding-box units
    void endFill();
    // thickness 0 is a hairline; a negative thickness turns the outline off.
    void lineStyle(qreal thickness = -1, quint32 color = 0, qreal alpha = 1);

    void drawRect(qreal x, qreal y, qreal w, qreal h);
    // Corners are ellipses `ellipseW` wide and `ellipseH` high (ellipseH < 0: same as width).
    void drawRoundRect(qreal x, qreal y, qreal w, qreal h, qreal ellipseW, qreal ellipseH = -1);
    void drawCircle(qreal cx, qreal cy, qreal r);
    void drawEllipse(qreal x, qreal y, qreal w, qreal h);
    void drawPath(const QPainterPath &path);
    // A free path: moveTo, lineTo and curveTo build it; endFill() or the next shape closes it.
    void moveTo(qreal x, qreal y);
    void lineTo(qreal x, qreal y);
    void curveTo(qreal cx, qreal cy, qreal x, qreal y);

    bool isEmpty() const { return m_shapes.empty() && m_open.isEmpty(); }
    QRectF bounds() const;
    // The area covered by fills and outlines, for hit tests and masks.
    QPainterPath outline() const;
    void paint(QPainter *painter) const;

private:
    struct Shape
    {
        QPainterPath path;
        QBrush brush;
        QPen pen;
    };
    void add(const QPainterPath &path);
    void flushOpen();

    std::function<void()> m_changed;
    std::vector<Shape> m_shapes;
    QPainterPath m_open;
    QBrush m_brush = Qt::NoBrush;
    QPen m_pen = Qt::NoPen;
};
