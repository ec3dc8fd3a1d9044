#include "ImageSaver.h"

#include "AppPaths.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "DisplayObject.h"
#include "GlobalVarContainer.h"
#include "User.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QQueue>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <cmath>

namespace {

struct PendingPicture
{
    QString path;    // empty when the picture could not be made
    QByteArray jpeg;
};

struct WriterState
{
    QPointer<QObject> context;
    QQueue<PendingPicture> queue;
    bool scheduled = false;
    bool lastOk = false;
    QString lastPath;
};

WriterState &writer()
{
    static WriterState state;
    if (!state.context) {
        // Lives with the application, so no write outlives it.
        state.context = new QObject(QCoreApplication::instance());
        state.queue.clear();
        state.scheduled = false;
    }
    return state;
}

void writeNext();

void schedule()
{
    WriterState &w = writer();
    if (w.scheduled || w.queue.isEmpty())
        return;
    w.scheduled = true;
    QTimer::singleShot(0, w.context, [] {
        writer().scheduled = false;
        writeNext();
    });
}

// Writes one queued picture, then raises SAVE_COMPLETE for it.
void writeNext()
{
    WriterState &w = writer();
    if (w.queue.isEmpty())
        return;
    const PendingPicture picture = w.queue.dequeue();
    bool ok = !picture.path.isEmpty();
    if (ok) {
        QSaveFile file(picture.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(picture.jpeg) != picture.jpeg.size()
            || !file.commit()) {
            DebugLog::write(QStringLiteral("Picture not saved: %1: %2").arg(picture.path, file.errorString()));
            ok = false;
        }
    }
    w.lastOk = ok;
    w.lastPath = picture.path;
    // The next picture waits for its own turn, after every listener of this one has run.
    schedule();
    ImageSaver::dispatchEvent(CV_Event(CV_Event::SAVE_COMPLETE));
}

void fail(const QString &why)
{
    DebugLog::write(QStringLiteral("Picture not saved: ") + why);
    writer().queue.enqueue({QString(), QByteArray()});
    schedule();
}

// A file name chosen by the caller, kept inside the person's folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

// Paints an item tree that is not a display object: each visible child in stacking order,
// with its own transform and opacity.
void paintTree(QPainter *painter, QGraphicsItem *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    auto paintChild = [&](QGraphicsItem *child) {
        if (!child->isVisibleTo(item))
            return;
        painter->save();
        painter->setTransform(child->itemTransform(item), true);
        painter->setOpacity(painter->opacity() * child->opacity());
        paintTree(painter, child);
        painter->restore();
    };
    auto behind = [item](QGraphicsItem *child) {
        return (child->flags() & QGraphicsItem::ItemStacksBehindParent)
            || ((child->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent) && child->zValue() < 0);
    };
    for (QGraphicsItem *child : children) {
        if (behind(child))
            paintChild(child);
    }
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.rect = item->boundingRect().toAlignedRect();
        option.exposedRect = item->boundingRect();
        item->paint(painter, &option, nullptr);
    }
    painter->save();
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    for (QGraphicsItem *child : children) {
        if (!behind(child))
            paintChild(child);
    }
    painter->restore();
}

} // namespace

QString ImageSaver::pictureFolder(double personId)
{
    if (!std::isfinite(personId) || personId < 0 || personId != std::floor(personId) || personId > 9e15)
        return QString();
    const QString folder = QStringLiteral("images/folder_") + QString::number(static_cast<qint64>(personId));
    return QDir(AppPaths::storageFile(QStringLiteral("CV_db"))).filePath(folder);
}

QImage ImageSaver::drawPicture(QGraphicsItem *object)
{
    if (!object)
        return QImage();
    QImage content;
    QRectF bounds;
    if (auto *display = dynamic_cast<DisplayObject *>(object)) {
        // Display objects draw through their own scene, so tints, masks and shadows show.
        bounds = QRectF(0, 0, display->width(), display->height());
        if (bounds.width() >= 1 && bounds.height() >= 1)
            content = display->renderToImage(1, Qt::transparent);
    } else {
        bounds = object->boundingRect() | object->childrenBoundingRect();
    }
    const int width = static_cast<int>(std::floor(bounds.width()));
    const int height = static_cast<int>(std::floor(bounds.height()));
    if (width < 1 || height < 1)
        return QImage();

    QImage picture(width, height + kExtraRows, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    if (!content.isNull()) {
        painter.drawImage(QPointF(0, 0), content);
    } else {
        painter.translate(-bounds.topLeft());
        paintTree(&painter, object);
    }
    painter.end();
    return picture;
}

QByteArray ImageSaver::encodeJpeg(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kQuality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(image)) {
        DebugLog::write(QStringLiteral("JPEG encoding failed: ") + writer.errorString());
        return QByteArray();
    }
    return bytes;
}

void ImageSaver::SaveImage(QGraphicsItem *object, const QString &fileName)
{
    const auto &user = GlobalVarContainer::USER;
    SaveImage(object, fileName, user ? user->ID : std::nan(""));
}

void ImageSaver::SaveImage(QGraphicsItem *object, const QString &fileName, double personId)
{
    const QString folder = pictureFolder(personId);
    if (folder.isEmpty()) {
        fail(QStringLiteral("no current person with a valid id"));
        return;
    }
    if (!isPlainFileName(fileName)) {
        fail(QStringLiteral("\"%1\" is not a plain file name").arg(fileName));
        return;
    }
    const QImage picture = drawPicture(object);
    if (picture.isNull()) {
        fail(QStringLiteral("%1: nothing to draw").arg(fileName));
        return;
    }
    QByteArray jpeg = encodeJpeg(picture);
    if (jpeg.isEmpty()) {
        fail(QStringLiteral("%1: the picture could not be encoded").arg(fileName));
        return;
    }
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create the folder %1").arg(folder));
        return;
    }
    writer().queue.enqueue({QDir(folder).filePath(fileName), std::move(jpeg)});
    schedule();
}

bool ImageSaver::lastSaveSucceeded()
{
    return writer().lastOk;
}

QString ImageSaver::lastSavedPath()
{
    return writer().lastPath;
}
