/*
 * Collects vector shapes and replays them through a QPainter. Each finished shape keeps a copy of
 * the brush and pen in force when it was stored, so later settings never alter it. A free path
 * builds up in m_open and is stored by flushOpen(), which the fill, line and shape calls run first
 * so that the path gets the old settings. The m_changed callback runs whenever a shape is stored
 * or the drawing is cleared.
 */
#include "Graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>

namespace {

QColor rgb(quint32 color, qreal alpha)
{
    // The top byte is masked off; opacity comes from the alpha argument alone, clamped because
    // setAlphaF() expects 0 to 1.
    QColor c(QRgb(color & 0xFFFFFF));
    c.setAlphaF(qBound(0.0, alpha, 1.0));
    return c;
}

} // namespace

void Graphics::clear()
{
    m_shapes.clear();
    m_open = QPainterPath();
    m_brush = Qt::NoBrush;
    m_pen = Qt::NoPen;
    m_changed();
}

void Graphics::beginFill(quint32 color, qreal alpha)
{
    beginFill(rgb(color, alpha));
}

void Graphics::beginFill(const QColor &color)
{
    flushOpen();
    m_brush = QBrush(color);
}

void Graphics::beginGradientFill(const QGradientStops &stops, qreal angle)
{
    const qreal a = qDegreesToRadians(angle);
    // Half a unit vector either side of the box centre: 0 degrees runs from (0, 0.5) to (1, 0.5),
    // 90 degrees from (0.5, 0) to (0.5, 1).
    const QPointF dir(qCos(a) / 2, qSin(a) / 2);
    QLinearGradient g(QPointF(0.5, 0.5) - dir, QPointF(0.5, 0.5) + dir);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setStops(stops);
    beginBrushFill(QBrush(g));
}

void Graphics::beginBrushFill(const QBrush &brush)
{
    flushOpen();
    m_brush = brush;
}

void Graphics::endFill()
{
    flushOpen();
    m_brush = Qt::NoBrush;
}

void Graphics::lineStyle(qreal thickness, quint32 color, qreal alpha)
{
    flushOpen();
    if (thickness < 0) {
        m_pen = Qt::NoPen;
        return;
    }
    m_pen = QPen(rgb(color, alpha), thickness);
    m_pen.setJoinStyle(Qt::RoundJoin);
    m_pen.setCapStyle(Qt::RoundCap);
}

void Graphics::add(const QPainterPath &path)
{
    flushOpen();
    m_shapes.push_back(Shape{path, m_brush, m_pen});
    m_changed();
}

void Graphics::flushOpen()
{
    // A path holding only a moveTo counts as empty, so its starting point survives until a segment
    // follows.
    if (m_open.isEmpty())
        return;
    QPainterPath p = m_open;
    m_open = QPainterPath();
    m_shapes.push_back(Shape{p, m_brush, m_pen});
    m_changed();
}

void Graphics::drawRect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    add(p);
}

void Graphics::drawRoundRect(qreal x, qreal y, qreal w, qreal h, qreal ellipseW, qreal ellipseH)
{
    if (ellipseH < 0)
        ellipseH = ellipseW;
    QPainterPath p;
    // The corner sizes are full ellipse axes and Qt wants radii, so 20 becomes 10.
    p.addRoundedRect(x, y, w, h, ellipseW / 2, ellipseH / 2);
    add(p);
}

void Graphics::drawCircle(qreal cx, qreal cy, qreal r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    add(p);
}

void Graphics::drawEllipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath p;
    p.addEllipse(x, y, w, h);
    add(p);
}

void Graphics::drawPath(const QPainterPath &path)
{
    add(path);
}

void Graphics::moveTo(qreal x, qreal y)
{
    m_open.moveTo(x, y);
}

void Graphics::lineTo(qreal x, qreal y)
{
    m_open.lineTo(x, y);
}

void Graphics::curveTo(qreal cx, qreal cy, qreal x, qreal y)
{
    m_open.quadTo(cx, cy, x, y);
}

QRectF Graphics::bounds() const
{
    QRectF r;
    auto unite = [&r](const QRectF &b) { r = r.isNull() ? b : r.united(b); };
    for (const Shape &s : m_shapes) {
        QRectF b = s.path.boundingRect();
        if (s.pen.style() != Qt::NoPen) {
            // The stroke straddles the path, so half its width lies outside; a hairline is counted
            // as 1 unit wide and adds 0.5 on each side.
            const qreal half = qMax<qreal>(s.pen.widthF(), 1) / 2;
            b.adjust(-half, -half, half, half);
        }
        unite(b);
    }
    if (!m_open.isEmpty())
        unite(m_open.boundingRect());
    return r;
}

QPainterPath Graphics::outline() const
{
    QPainterPath out;
    // Under the default odd-even rule, an area covered by two overlapping shapes would count as
    // outside.
    out.setFillRule(Qt::WindingFill);
    for (const Shape &s : m_shapes) {
        if (s.brush.style() != Qt::NoBrush) {
            QPainterPath filled = s.path;
            filled.closeSubpath();
            out.addPath(filled.simplified());
        }
        if (s.pen.style() != Qt::NoPen) {
            QPainterPathStroker stroker;
            stroker.setWidth(qMax<qreal>(s.pen.widthF(), 1));
            out.addPath(stroker.createStroke(s.path).simplified());
        }
    }
    return out;
}

void Graphics::paint(QPainter *painter) const
{
    auto draw = [painter](const QPainterPath &path, const QBrush &brush, const QPen &pen) {
        painter->setPen(Qt::NoPen);
        if (brush.style() != Qt::NoBrush) {
            painter->setBrush(brush);
            painter->drawPath(path);
        }
        if (pen.style() != Qt::NoPen) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(pen);
            painter->drawPath(path);
        }
    };
    for (const Shape &s : m_shapes)
        draw(s.path, s.brush, s.pen);
    // A path still being built is drawn with the current settings, above the stored shapes.
    if (!m_open.isEmpty())
        draw(m_open, m_brush, m_pen);
}
