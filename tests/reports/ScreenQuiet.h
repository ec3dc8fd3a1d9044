// Proofs that a screen has gone quiet, taken from the application's own order of work instead of
// a wait: the service client sends its requests one after another and a screen makes its next
// request in the handler of the reply before it, so once the client has no request left nothing
// more comes from a screen that no longer listens; the picture writer writes pictures in the
// order they are asked for, so a probe picture of our own comes out after every picture asked
// for before it.
//     QVERIFY(ScreenQuiet::serviceIdle());
//     ScreenQuiet::PictureProbe probe;
//     QVERIFY(probe.wait() && probe.before.isEmpty());
#pragma once

#include "CV_Event.h"
#include "ImageSaver.h"
#include "PhpUtility.h"
#include "SceneInput.h"

#include <QDir>
#include <QGraphicsRectItem>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ScreenQuiet {

// Once no request is left on the client's general channel.
inline bool serviceIdle(int ms = 30000)
{
    return SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, ms);
}

// A probe picture (for a person no screen shows), asked for when made. Once wait() is true its
// SAVE_COMPLETE has come, and `before` holds the paths of the pictures completed in between:
// every picture asked for before the probe and not yet written then. Made inside a handler, it
// marks that very moment.
class PictureProbe
{
public:
    PictureProbe()
    {
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &m_context, [this](Event &) {
            if (m_done)
                return;
            if (ImageSaver::lastSavedPath() == m_path)
                m_done = true;
            else
                before << ImageSaver::lastSavedPath();
        });
        QGraphicsRectItem probe(0, 0, 4, 4);
        probe.setBrush(Qt::black);
        ImageSaver::SaveImage(&probe, kName, kPerson);
    }
    bool wait(int ms = 30000) const { return SceneInput::waitFor([this] { return m_done; }, ms); }

    QStringList before;

private:
    static constexpr double kPerson = 999999;
    static inline const QString kName = QStringLiteral("quiet_probe.jpg");
    const QString m_path = QDir(ImageSaver::pictureFolder(kPerson)).filePath(kName);
    QObject m_context;
    bool m_done = false;
};

} // namespace ScreenQuiet
