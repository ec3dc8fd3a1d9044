// A display object that shows a picture at one unit per pixel, optionally smoothed when scaled.
// Bitmaps let taps fall through to their container unless mouseEnabled is set again.
#pragma once

#include "DisplayObject.h"

#include <QImage>

class Bitmap : public DisplayObject
{
    Q_OBJECT
public:
    explicit Bitmap(DisplayObject *parent = nullptr);
    explicit Bitmap(const QImage &image, DisplayObject *parent = nullptr);

    // Reads a picture file; false (with a debug-log line) and an empty bitmap when it cannot.
    bool load(const QString &path);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on);

    QPainterPath ownContentPath() const override;

protected:
    QRectF ownBounds() const override;
    void paintContent(QPainter *painter) override;

private:
    QImage m_image;
    bool m_smoothing = true;
};
