// Saves a chart drawn on screen as a JPEG file in the current person's picture folder
// (CV_db/images/folder_<id> in the storage folder) so that a report document can show it.
// The chart is drawn in the call (display objects live on the interface thread); encoding and
// writing run on a few worker threads (PicturePool), so a reading may hand over its pictures
// one after another without waiting. Each file is written under a temporary name and renamed;
// SAVE_COMPLETE is raised on the class-level source once per picture, in the order they were
// given, one per turn of the event loop, never inside the call.
#pragma once

#include "ClassEventSource.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QGraphicsItem;
class QObject;

class ImageSaver : public ClassEventSource<ImageSaver>
{
public:
    ImageSaver() = delete;

    // Draws `object` and writes it as `fileName` into the picture folder of the current person
    // (`ID` of GlobalVarContainer::USER), replacing a file of that name.
    // A `requester` may cancel its pictures; those not finished when it is destroyed are
    // dropped the same way.
    static void SaveImage(QGraphicsItem *object, const QString &fileName, QObject *requester = nullptr);
    // The same for the person with id `personId`.
    static void SaveImage(QGraphicsItem *object, const QString &fileName, double personId,
                          QObject *requester = nullptr);
    // Drops every picture of `requester` whose SAVE_COMPLETE has not been raised: no file more
    // is written for them and no event is raised.
    static void cancel(const QObject *requester);
    // Pictures given whose SAVE_COMPLETE has not been raised yet.
    static int pendingPictures();
    // Blocks until the workers are idle: every picture given has been encoded and written,
    // or dropped with its temporary file removed. For tests and the end of the application.
    static void waitForWorkers();

    // Whether the picture whose SAVE_COMPLETE was raised last was written; when not, the
    // reason is in the debug log and the caller goes on without the picture.
    static bool lastSaveSucceeded();
    // Absolute path of that picture.
    static QString lastSavedPath();

    // The folder of a person's pictures; empty when `personId` is not a whole number >= 0.
    static QString pictureFolder(double personId);
    // The opaque picture of `object`: its width x (height + 5) pixels, white wherever the
    // object does not draw.
    static QImage drawPicture(QGraphicsItem *object);
    // Baseline JPEG with a JFIF header, quality 50, 72 dots per inch; empty when it fails,
    // with the reason in `why` (any thread) or, without it, in the debug log.
    static QByteArray encodeJpeg(const QImage &picture, QString *why = nullptr);

    static constexpr int kQuality = 50;
    static constexpr int kDotsPerInch = 72;
    static constexpr int kExtraRows = 5;
};
