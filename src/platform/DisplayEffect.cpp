/*
 * Repaints an object's rendered picture with a shadow beneath it and a flat colour over it, either
 * of which may be absent. The setters store the settings and request a repaint; draw() works in
 * device pixels, while boundingRectFor() reserves room for the shadow in the object's units. Both
 * take the shift from shadowOffset(), so the reserved room and the drawing agree.
 */
#include "DisplayEffect.h"

#include <QPainter>
#include <QtMath>

namespace {

// Three box-blur passes over the alpha channel: close to a Gaussian of the given radius.
void blurAlpha(QImage &img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    // Holds the unblurred values, because the pass overwrites the pixels it reads from.
    std::vector<int> line(qMax(w, h));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = qAlpha(row[x]);
            int sum = 0;
            // The window spans 2 * radius + 1 pixels, and the edge pixel is repeated beyond the
            // border. With radius 1, alphas 0 0 90 0 0 become 0 30 30 30 0.
            for (int x = -radius; x <= radius; ++x)
                sum += line[qBound(0, x, w - 1)];
            for (int x = 0; x < w; ++x) {
                row[x] = qRgba(0, 0, 0, sum / (2 * radius + 1));
                sum += line[qMin(w - 1, x + radius + 1)] - line[qMax(0, x - radius)];
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
            int sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += line[qBound(0, y, h - 1)];
            for (int y = 0; y < h; ++y) {
                reinterpret_cast<QRgb *>(img.scanLine(y))[x] = qRgba(0, 0, 0, sum / (2 * radius + 1));
                sum += line[qMin(h - 1, y + radius + 1)] - line[qMax(0, y - radius)];
            }
        }
    }
}

} // namespace

void DisplayEffect::setTint(const std::optional<QColor> &tint)
{
    m_tint = tint;
    update();
}

void DisplayEffect::setShadow(const std::optional<DropShadow> &shadow)
{
    m_shadow = shadow;
    // The reserved area depends on the shadow, so Qt must ask for it again.
    updateBoundingRect();
    update();
}

QPointF DisplayEffect::shadowOffset() const
{
    if (!m_shadow)
        return QPointF();
    const qreal a = qDegreesToRadians(m_shadow->angle);
    // The y axis points down, so angle 90 and distance 3 give (0, 3), straight below.
    return QPointF(qCos(a), qSin(a)) * m_shadow->distance;
}

QRectF DisplayEffect::boundingRectFor(const QRectF &rect) const
{
    if (!m_shadow)
        return rect;
    // Three passes of radius blur / 2 spread the edge by 1.5 * blur: a blur of 10 reaches 15
    // units.
    const qreal b = m_shadow->blur * 1.5;
    return rect.united(rect.translated(shadowOffset()).adjusted(-b, -b, b, b));
}

void DisplayEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const QTransform world = painter->worldTransform();
    const qreal unit = qSqrt(qAbs(world.determinant())); // device pixels per unit, roughly
    // The source pixmap is already in device pixels, so the transform must not apply twice; it is
    // put back at the end.
    painter->setWorldTransform(QTransform());

    if (m_shadow) {
        QImage shadow = source.toImage().convertToFormat(QImage::Format_ARGB32);
        blurAlpha(shadow, qRound(m_shadow->blur * unit / 2));
        QImage colored(shadow.size(), QImage::Format_ARGB32_Premultiplied);
        colored.fill(Qt::transparent);
        {
            QPainter p(&colored);
            p.drawImage(0, 0, shadow);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QColor c = m_shadow->color;
            c.setAlphaF(qBound(0.0, m_shadow->alpha, 1.0));
            p.fillRect(colored.rect(), c);
        }
        // Subtracting the mapped origin drops the translation and keeps scale and rotation.
        const QPointF delta = world.map(shadowOffset()) - world.map(QPointF(0, 0));
        painter->drawImage(QPointF(offset) + delta, colored);
    }

    if (m_tint) {
        QPixmap tinted = source;
        {
            QPainter p(&tinted);
            // SourceIn replaces the colour and keeps the picture's alpha, so the fill itself has
            // to be opaque.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QColor c = *m_tint;
            c.setAlpha(255);
            p.fillRect(tinted.rect(), c);
        }
        painter->drawPixmap(offset, tinted);
    } else {
        painter->drawPixmap(offset, source);
    }
    painter->setWorldTransform(world);
}
