// The figures of the readings' timed runs, printed one line per reading so that a script can
// read them:
//   <reading>: first build <t> ms, floor <f> ms, ratio <r>[, cached <t> ms][, first screen <t> ms]
//              [, last picture <t> ms][, memory open <m> MB, closed <m> MB (what is counted)]
// The floor is taken in the same run: the service's time for the same requests sent back to
// back, the same pictures drawn here and encoded on as many workers as the picture saver has,
// and a warm engine's load of the same document. Waits run the event loop until the awaited
// event; nothing sleeps and nothing is asserted about a time.
#pragma once

#include "ImageSaver.h"
#include "MemoryRelease.h"
#include "PicturePool.h"
#include "RawHttp.h"
#include "RecordingProxy.h"
#include "ResidentMemory.h"
#include "ServiceProcess.h"
#include "WebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QSet>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QThreadPool>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <functional>
#include <unistd.h>

namespace ReadingFigures {

// The middle of the values (the upper one of the two middles of an even count), -1 for none.
inline qint64 median(QList<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Resident memory of this process and of the web engine's processes under it.
inline ResidentMemory::Reading memory()
{
    return ResidentMemory::read(getpid());
}

// Runs the event loop, waiting for events, until `done` (checked after every batch) or
// `guardMs`; a slow tick keeps the guard alive when no event comes.
inline bool runUntil(const std::function<bool()> &done, int guardMs = 60000)
{
    QElapsedTimer guard;
    guard.start();
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (guard.elapsed() > guardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The memory once what a close started has run: the heap handed back and, when the warm page
// was renewed, its new renderer loaded (the application's own events, no pause).
inline ResidentMemory::Reading memoryAfterClose()
{
    runUntil([] { return !MemoryRelease::isPending(); });
    return memory();
}

// The same requests as recorded by the relay, posted one after another straight to the
// service over one kept-alive connection: the service's own time for them.
inline qint64 serviceBackToBack(ServiceProcess &service, const QList<RecordingProxy::Request> &requests)
{
    QTcpSocket socket;
    if (!RawHttp::connect(socket, service.port()))
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (const RecordingProxy::Request &r : requests) {
        QUrlQuery form;
        for (auto it = r.fields.cbegin(); it != r.fields.cend(); ++it)
            form.addQueryItem(it.key(), QString::fromUtf8(QUrl::toPercentEncoding(it.value())));
        const QString path = service.address(QFileInfo(r.path).fileName()).path();
        if (RawHttp::exchange(socket, RawHttp::formPost(path, form.query(QUrl::FullyEncoded).toUtf8())).status != 200)
            return -1;
    }
    return clock.elapsed();
}

// Each picture drawn here (`draw(i)` gives the object to draw for picture i) and encoded on as
// many worker threads as the picture saver uses, until the last one is encoded.
inline qint64 picturesOnPool(int count, const std::function<QGraphicsItem *(int)> &draw)
{
    QThreadPool pool;
    pool.setMaxThreadCount(PicturePool::workerCount());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QImage picture = ImageSaver::drawPicture(draw(i));
        pool.start([picture] { ImageSaver::encodeJpeg(picture); });
    }
    pool.waitForDone();
    return clock.elapsed();
}

// A warm engine's load of `document` (an HTML text, or a file of the storage folder when
// `isFile`) into a fresh view kept on `stage` without a rectangle, as the screens keep theirs.
inline qint64 warmLoad(QGraphicsView *stage, const QString &document, bool isFile = false)
{
    // A close just before has its renderer renewed: the warm engine is the one after that.
    runUntil([] { return !MemoryRelease::isPending(); });
    QObject owner;
    auto *view = new WebView(&owner);
    view->attach(stage);
    bool complete = false;
    view->addEventListener(WebView::COMPLETE, &owner, [&](Event &) { complete = true; });
    QElapsedTimer clock;
    clock.start();
    if (isFile)
        view->load(document);
    else
        view->loadString(document);
    const bool ok = runUntil([&] { return complete; });
    const qint64 ms = clock.elapsed();
    view->dispose();
    return ok && view->loadSucceeded() ? ms : -1;
}

// Follows a view's load: when the pictures that begin within its first screen are all in,
// asked in an isolated script world at each progress step of the load (the document's own
// scripts stay off), and when the whole load, its last picture included, has completed.
struct FirstScreenWatch : QObject
{
    QElapsedTimer clock;
    qint64 firstScreen = -1, complete = -1;

    explicit FirstScreenWatch(WebView *view)
    {
        clock.start();
        QWebEnginePage *page = view->view()->page();
        connect(page, &QWebEnginePage::loadProgress, this, [this, page](int) { ask(page); });
        view->addEventListener(WebView::COMPLETE, this, [this](Event &) {
            if (complete < 0)
                complete = clock.elapsed();
        });
    }
    void ask(QWebEnginePage *page)
    {
        if (firstScreen >= 0)
            return;
        static const QString script = QStringLiteral(
            "(function(){var h=window.innerHeight,n=0;for(var i=0;i<document.images.length;++i){"
            "var p=document.images[i];if(p.getBoundingClientRect().top>=h)continue;++n;"
            "if(!p.complete||!p.naturalWidth)return false;}return n>0;})()");
        QPointer<FirstScreenWatch> self(this);
        page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self](const QVariant &in) {
            if (self && in.toBool() && self->firstScreen < 0)
                self->firstScreen = self->clock.elapsed();
        });
    }
};

struct Line
{
    QString reading;
    qint64 first = -1, floor = -1, cached = -1, firstScreen = -1, lastPicture = -1;
    ResidentMemory::Reading memoryBefore, memoryOpen, memoryClosed; // no processes: not read
};

inline void print(const Line &l)
{
    QString s = QStringLiteral("%1: first build %2 ms, floor %3 ms, ratio %4")
                    .arg(l.reading)
                    .arg(l.first)
                    .arg(l.floor)
                    .arg(l.floor > 0 ? double(l.first) / double(l.floor) : 0.0, 0, 'f', 2);
    if (l.cached >= 0)
        s += QStringLiteral(", cached %1 ms").arg(l.cached);
    if (l.firstScreen >= 0)
        s += QStringLiteral(", first screen %1 ms").arg(l.firstScreen);
    if (l.lastPicture >= 0)
        s += QStringLiteral(", last picture %1 ms").arg(l.lastPicture);
    const bool memory = !l.memoryOpen.processes.isEmpty();
    const QStringList memoryLines =
        memory ? ResidentMemory::figureLines({l.memoryBefore, l.memoryOpen, l.memoryClosed}) : QStringList();
    if (memory)
        s += QStringLiteral(", ") + memoryLines.first();
    qInfo("%s", qPrintable(s));
    for (int i = 1; i < memoryLines.size(); ++i)
        qInfo("%s", qPrintable(memoryLines.at(i)));
    // The goals, printed beside the figures and never checked.
    QStringList goals;
    if (l.floor > 0)
        goals << QStringLiteral("first build within 1.5 x floor: %1").arg(l.first <= 1.5 * l.floor ? "met" : "missed");
    if (l.cached >= 0)
        goals << QStringLiteral("cached within 100 ms: %1").arg(l.cached <= 100 ? "met" : "missed");
    if (memory)
        goals << ResidentMemory::goals({l.memoryBefore, l.memoryOpen, l.memoryClosed});
    qInfo("  goals: %s", qPrintable(goals.join(QStringLiteral("; "))));
}

} // namespace ReadingFigures
