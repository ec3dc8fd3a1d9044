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
    // The file or web address the picture came from (set by load(), or by whoever fetched it),
    // empty for a picture made in memory.
    QString source() const { return m_source; }
    void setSource(const QString &source) { m_source = source; }

    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on);

    // Multiply: white parts let what lies below show through, dark parts darken it.
    void setMultiplyBlend(bool on);

    QPainterPath ownContentPath() const override;

protected:
    QRectF ownBounds() const override;
    void paintContent(QPainter *painter) override;

private:
    QImage m_image;
    QString m_source;
    bool m_smoothing = true;
    bool m_multiply = false;
};
