// Saves a chart drawn on screen as a JPEG file in the current person's picture folder
// (CV_db/images/folder_<id> in the storage folder) so that a report document can show it.
// Drawing and encoding happen in the call; the file is written afterwards, one picture at a
// time, and SAVE_COMPLETE is raised on the class-level source once it is closed.
#pragma once

#include "ClassEventSource.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QGraphicsItem;

class ImageSaver : public ClassEventSource<ImageSaver>
{
public:
    ImageSaver() = delete;

    // Draws `object` and writes it as `fileName` into the picture folder of the current person
    // (`ID` of GlobalVarContainer::USER), replacing a file of that name.
    static void SaveImage(QGraphicsItem *object, const QString &fileName);
    // The same for the person with id `personId`.
    static void SaveImage(QGraphicsItem *object, const QString &fileName, double personId);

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
    // Baseline JPEG with a JFIF header, quality 50, 72 dots per inch.
    static QByteArray encodeJpeg(const QImage &picture);

    static constexpr int kQuality = 50;
    static constexpr int kDotsPerInch = 72;
    static constexpr int kExtraRows = 5;
};
