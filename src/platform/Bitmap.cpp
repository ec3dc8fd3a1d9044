/*
 * Holds an image and paints it at the origin, with optional smoothing and multiply blending.
 * Constructor and load() both go through setImage(), which announces the changed content.
 */
#include "Bitmap.h"

#include "DebugLog.h"

#include <QImageReader>
#include <QPainter>

Bitmap::Bitmap(DisplayObject *parent) : DisplayObject(parent)
{
    setMouseEnabled(false);
}

Bitmap::Bitmap(const QImage &image, DisplayObject *parent) : Bitmap(parent)
{
    setImage(image);
}

bool Bitmap::load(const QString &path)
{
    QImageReader reader(path);
    // Recorded before the read, so source() names the path even when reading fails; the failure
    // branch also clears the picture shown earlier.
    m_source = path;
    QImage img = reader.read();
    if (img.isNull()) {
        DebugLog::write(QStringLiteral("Picture could not be read: %1 (%2)").arg(path, reader.errorString()));
        setImage(QImage());
        return false;
    }
    setImage(img);
    return true;
}

void Bitmap::setImage(const QImage &image)
{
    m_image = image;
    contentChanged();
}

void Bitmap::setMultiplyBlend(bool on)
{
    m_multiply = on;
    update();
}

void Bitmap::setSmoothing(bool on)
{
    m_smoothing = on;
    update();
}

QRectF Bitmap::ownBounds() const
{
    // A 640 by 480 pixel image covers 640 by 480 units; a null image has empty bounds.
    return m_image.isNull() ? QRectF() : QRectF(QPointF(0, 0), QSizeF(m_image.size()));
}

QPainterPath Bitmap::ownContentPath() const
{
    QPainterPath p;
    p.addRect(ownBounds());
    return p;
}

void Bitmap::paintContent(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smoothing);
    if (m_multiply)
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    painter->drawImage(ownBounds(), m_image);
    // Restored so that whatever is painted next with this painter is not multiplied too.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
