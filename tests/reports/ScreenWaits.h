// Waits on a screen's own events and states for the screen suites, never on a time. Proofs that a
// screen has gone quiet, taken from the application's own order of work: the service client sends its requests one after another and a screen makes its next
// request in the handler of the reply before it, so once the client has no request left nothing
// more comes from a screen that no longer listens; the picture writer writes pictures in the
// order they are asked for, so a probe picture of our own comes out after every picture asked
// for before it.
// for before it; cached documents are written in the order they are asked for, so a probe write
// of our own completes after every write asked for before it. And the moments a check or a gallery picture needs: the stage's resize taken,
// a document painted by the web view.
//     QVERIFY(ScreenWaits::serviceIdle());
//     ScreenWaits::PictureProbe probe;
//     QVERIFY(probe.wait() && probe.before.isEmpty());
//     QVERIFY(ScreenWaits::resizeStage(stage, QSize(1280, 800)));
#pragma once

#include "CV_Event.h"
#include "CachedDocument.h"
#include "ImageSaver.h"
#include "PhpUtility.h"
#include "SceneInput.h"
#include "Stage.h"
#include "Tween.h"
#include "WebView.h"

#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace ScreenWaits {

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

// Asks for a cached-document write of our own (a file of the storage folder, removed again) and
// waits for its completion: every write asked for before it has then run or been dropped.
inline bool documentWritesDone(int ms = 10000)
{
    const QString name = QStringLiteral("quiet_probe.html");
    QObject context;
    bool done = false;
    CachedDocument::Write(name, QStringLiteral("<html/>"), &context, [&](bool) { done = true; });
    const bool ok = SceneInput::waitFor([&] { return done; }, ms);
    QFile::remove(CachedDocument::Path(name));
    return ok;
}

// Once no square of a number-square picker is gliding (a tap takes effect on a settled grid).
template <class Picker>
bool pickerSettled(const Picker *picker, int ms = 10000)
{
    return SceneInput::waitFor([picker] {
        for (int i = 0; picker && i < Picker::kSquares; ++i) {
            if (Tween::isTweening(picker->square(i)))
                return false;
        }
        return true;
    }, ms);
}

// Once no tween runs on `root` or on any object below it (every slide and fade there ended).
inline bool tweensEnded(QObject *root, int ms = 10000)
{
    return SceneInput::waitFor([&] {
        if (!root || Tween::isTweening(root))
            return !root;
        const QList<QObject *> below = root->findChildren<QObject *>();
        return std::none_of(below.begin(), below.end(), [](QObject *o) { return Tween::isTweening(o); });
    }, ms);
}

// Resizes the stage and waits for its RESIZE to have been raised with that size (every
// listener has then laid out for it).
inline bool resizeStage(Stage *stage, const QSize &size, int ms = 10000)
{
    stage->resize(size);
    return SceneInput::waitFor([&] {
        return stage->stageWidth() == size.width() && stage->stageHeight() == size.height();
    }, ms);
}

// The stage picture over the web view's rectangle.
inline QImage viewArea(Stage *stage, WebView *view)
{
    return stage->grab(view->rect().toAlignedRect()).toImage();
}

// Once the shown web view's rectangle on the stage holds a painted document: more than one colour
// (a report has text), and different from `unlike` when that is given (the picture before a
// scroll). False when there is no shown view.
inline bool documentPainted(Stage *stage, WebView *view, const QImage &unlike = QImage(), int ms = 20000)
{
    if (!view || !view->isShown())
        return false;
    return SceneInput::waitFor([&] {
        if (!view)
            return false;
        const QImage shot = viewArea(stage, view);
        if (shot.isNull() || (!unlike.isNull() && shot == unlike))
            return false;
        const QRgb first = shot.pixel(0, 0);
        for (int y = 0; y < shot.height(); y += 3) {
            for (int x = 0; x < shot.width(); x += 3) {
                if (shot.pixel(x, y) != first)
                    return true;
            }
        }
        return false;
    }, ms);
}

// Pages the shown document down `pages` times with the keyboard and waits for the page to have
// moved and the moved document to be painted.
inline bool pageDown(Stage *stage, WebView *view, int pages, int ms = 20000)
{
    QWidget *surface = view ? view->view()->focusProxy() : nullptr;
    if (!surface)
        return false;
    QWebEnginePage *page = view->view()->page();
    const QPointF from = page->scrollPosition();
    const QImage before = viewArea(stage, view);
    view->view()->setFocus();
    for (int i = 0; i < pages; ++i)
        QTest::keyClick(surface, Qt::Key_PageDown);
    return SceneInput::waitFor([&] { return page->scrollPosition() != from; }, ms)
        && documentPainted(stage, view, before, ms);
}

} // namespace ScreenWaits
