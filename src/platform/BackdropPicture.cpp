/*
 * Keeps a rendered copy of a symbol and draws that instead of the symbol itself. Resizing only
 * discards the copy; the next paintContent() renders it again at the current size and pixel
 * density.
 */
#include "BackdropPicture.h"

#include "LayoutAsset.h"

#include <QPaintDevice>
#include <QPainter>

BackdropPicture::BackdropPicture(const QString &symbol, DisplayObject *parent)
    : Sprite(parent), m_art(LayoutAsset::create(symbol))
{
    setObjectName(symbol);
    m_size = m_art->localBounds().size();
}

BackdropPicture::~BackdropPicture() = default;

void BackdropPicture::setWidth(qreal w)
{
    resize(QSizeF(w, m_size.height()));
}

void BackdropPicture::setHeight(qreal h)
{
    resize(QSizeF(m_size.width(), h));
}

void BackdropPicture::resize(const QSizeF &size)
{
    if (size == m_size)
        return;
    contentChanged();
    m_size = size;
    // A null picture is the mark that makes paintContent() render again.
    m_picture = QImage();
    update();
}

QPainterPath BackdropPicture::ownContentPath() const
{
    QPainterPath path;
    path.addRect(ownBounds());
    return path;
}

void BackdropPicture::paintContent(QPainter *painter)
{
    if (m_size.isEmpty())
        return;
    const qreal density = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    if (m_picture.isNull() || !qFuzzyCompare(m_picture.devicePixelRatio(), density)) {
        const QRectF art = m_art->localBounds();
        if (art.isEmpty())
            return;
        // The requested size becomes a scale on the symbol: art 200 units wide shown at 400 gets a
        // horizontal scale of 2.
        m_art->setScaleX(m_size.width() / art.width());
        m_art->setScaleY(m_size.height() / art.height());
        m_picture = m_art->renderToImage(density, Qt::black).convertToFormat(QImage::Format_RGB32);
        // The ratio stored here is what the next repaint compares with the device to decide
        // whether the copy still fits.
        m_picture.setDevicePixelRatio(density);
    }
    painter->drawImage(ownBounds(), m_picture);
}
