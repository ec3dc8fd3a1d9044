/*
 * Draws a graphics item into an image on the calling thread and hands it to a PicturePool for
 * encoding and writing. SaveImage checks the person id and the file name, draws, creates the
 * folder and submits; a step that fails is submitted to the same pool as a failure. The pool's
 * callback stores the outcome in one shared WriterState and then raises SAVE_COMPLETE, so
 * listeners can ask for the result. writer() makes the pool when it is needed, while writerState()
 * gives access without making one.
 */
#include "ImageSaver.h"

#include "AppPaths.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "DisplayObject.h"
#include "GlobalVarContainer.h"
#include "PicturePool.h"
#include "User.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <cmath>

namespace {

// The outcome fields describe the latest finished picture only and are overwritten by the next
// one.
struct WriterState
{
    // Becomes null by itself when the application destroys the pool, so users of the state test it
    // before each call.
    QPointer<PicturePool> pool;
    bool lastOk = false;
    QString lastPath;
};

WriterState &writerState()
{
    static WriterState state;
    return state;
}

WriterState &writer()
{
    WriterState &state = writerState();
    // Without an application object no pool is made and the pointer stays null.
    if (!state.pool && QCoreApplication::instance()) {
        // Lives with the application, so no write outlives it.
        state.pool = new PicturePool(
            [](bool ok, const QString &path, const QString &why) {
                if (!ok)
                    DebugLog::write(QStringLiteral("Picture not saved: ") + why);
                WriterState &w = writer();
                // Stored before the event is raised, so a handler of SAVE_COMPLETE reads the
                // outcome of its own picture.
                w.lastOk = ok;
                w.lastPath = path;
                ImageSaver::dispatchEvent(CV_Event(CV_Event::SAVE_COMPLETE));
            },
            QCoreApplication::instance());
    }
    return state;
}

// Sends the failure through the pool instead of reporting it here, so the requester learns of it
// by the same event as for a written picture. Without a pool nothing is reported.
void fail(const QString &why, QObject *requester)
{
    if (PicturePool *pool = writer().pool)
        pool->submitFailure(why, requester);
}

// A file name chosen by the caller, kept inside the person's folder.
bool isPlainFileName(const QString &name)
{
    // Separators and the two dot names could lead to another folder: "chart.jpg" passes,
    // "a/chart.jpg" and ".." do not.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

// Paints an item tree that is not a display object: each visible child in stacking order,
// with its own transform and opacity.
void paintTree(QPainter *painter, QGraphicsItem *item)
{
    // Qt returns the children sorted by stacking order, and both loops below rely on that.
    const QList<QGraphicsItem *> children = item->childItems();
    auto paintChild = [&](QGraphicsItem *child) {
        if (!child->isVisibleTo(item))
            return;
        painter->save();
        // Combined with the transform already set, so nested children end up in the coordinates of
        // the outermost item.
        painter->setTransform(child->itemTransform(item), true);
        // Opacity multiplies down the tree: a child at 0.5 inside a child at 0.5 is drawn at 0.25.
        painter->setOpacity(painter->opacity() * child->opacity());
        paintTree(painter, child);
        painter->restore();
    };
    // A child is painted before its parent either by its own flag or by a negative z value
    // together with the second flag.
    auto behind = [item](QGraphicsItem *child) {
        return (child->flags() & QGraphicsItem::ItemStacksBehindParent)
            || ((child->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent) && child->zValue() < 0);
    };
    for (QGraphicsItem *child : children) {
        if (behind(child))
            paintChild(child);
    }
    // An item without contents is not painted itself, but its children still are.
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.rect = item->boundingRect().toAlignedRect();
        option.exposedRect = item->boundingRect();
        item->paint(painter, &option, nullptr);
    }
    // Saved here so that the clip set for these children ends with them and does not reach the
    // item's siblings.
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
    // NaN fails the first test. Up to 9e15 a double holds whole numbers exactly, so the cast below
    // loses nothing.
    if (!std::isfinite(personId) || personId < 0 || personId != std::floor(personId) || personId > 9e15)
        return QString();
    // The integer cast keeps the name in plain digits; formatting 1234567 as a double would give
    // 1.23457e+06.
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
        // Items of other kinds may extend to negative coordinates or have children outside their
        // own rectangle, so both rectangles are united.
        bounds = object->boundingRect() | object->childrenBoundingRect();
    }
    // Fractions are cut off: bounds of 200.7 by 99.2 give a picture of 200 by 104 pixels, the
    // extra rows included.
    const int width = static_cast<int>(std::floor(bounds.width()));
    const int height = static_cast<int>(std::floor(bounds.height()));
    if (width < 1 || height < 1)
        return QImage();

    QImage picture(width, height + kExtraRows, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and this format keeps no transparency, so the white has
    // to be laid down before drawing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    // A display object whose rendering came back null is also painted through paintTree.
    if (!content.isNull()) {
        painter.drawImage(QPointF(0, 0), content);
    } else {
        // Moves the top left corner of the bounds to the origin: bounds starting at (-10, -20)
        // shift the drawing by (10, 20).
        painter.translate(-bounds.topLeft());
        paintTree(&painter, object);
    }
    painter.end();
    return picture;
}

QByteArray ImageSaver::encodeJpeg(const QImage &picture, QString *why)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // JPEG density is set through dots per meter here: 72 / 0.0254 is 2834.6, rounded to 2835.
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
        if (why)
            *why = writer.errorString();
        else
            DebugLog::write(QStringLiteral("JPEG encoding failed: ") + writer.errorString());
        return QByteArray();
    }
    return bytes;
}

void ImageSaver::SaveImage(QGraphicsItem *object, const QString &fileName, QObject *requester)
{
    const auto &user = GlobalVarContainer::USER;
    // Without a current person the id is NaN, which pictureFolder turns into an empty folder and
    // so into a reported failure.
    SaveImage(object, fileName, user ? user->ID : std::nan(""), requester);
}

void ImageSaver::SaveImage(QGraphicsItem *object, const QString &fileName, double personId, QObject *requester)
{
    const QString folder = pictureFolder(personId);
    if (folder.isEmpty()) {
        fail(QStringLiteral("no current person with a valid id"), requester);
        return;
    }
    if (!isPlainFileName(fileName)) {
        fail(QStringLiteral("\"%1\" is not a plain file name").arg(fileName), requester);
        return;
    }
    // Display objects are drawn here, on the interface thread; encoding and writing go to
    // the workers.
    const QImage picture = drawPicture(object);
    if (picture.isNull()) {
        fail(QStringLiteral("%1: nothing to draw").arg(fileName), requester);
        return;
    }
    // Comes after the drawing, so a request with nothing to draw creates no folder. An existing
    // folder counts as success.
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create the folder %1").arg(folder), requester);
        return;
    }
    if (PicturePool *pool = writer().pool)
        pool->submit(picture, QDir(folder).filePath(fileName), requester);
}

void ImageSaver::cancel(const QObject *requester)
{
    // Called by screens as they go, perhaps after the application: no pool is made for it.
    if (PicturePool *pool = writerState().pool)
        pool->cancel(requester);
}

int ImageSaver::pendingPictures()
{
    // Reads the state without making a pool; no pool means that nothing is pending.
    PicturePool *pool = writerState().pool;
    return pool ? pool->pending() : 0;
}

void ImageSaver::waitForWorkers()
{
    if (PicturePool *pool = writerState().pool)
        pool->waitForWorkers();
}

bool ImageSaver::lastSaveSucceeded()
{
    // False until a picture has been written; best read inside a SAVE_COMPLETE handler, before the
    // next picture replaces the value.
    return writer().lastOk;
}

QString ImageSaver::lastSavedPath()
{
    return writer().lastPath;
}
