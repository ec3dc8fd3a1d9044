/*
 * Loads one picture from a file or over HTTP and shows it as a Bitmap child. loadImage starts a
 * numbered attempt with a one-shot timer, startLocal or startWeb gets the bytes, and onLoaded
 * decodes them, stops the timer and raises LOADED_IMAGE_COMPLETE. Read, network and decoding
 * failures are just logged and leave the timer running, so onAttemptTimedOut alone decides between
 * a new attempt and LOADER_TIMEOUT. Callbacks carry their attempt number and are ignored once
 * m_attempt has moved on.
 */
#include "LoadedImage.h"

#include "AppPaths.h"
#include "Bitmap.h"
#include "DebugLog.h"
#include "LoadedImageEvent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {

// One manager is shared by all pictures and owned by the application; the QPointer turns null when
// it is destroyed.
QNetworkAccessManager *network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

} // namespace

LoadedImage::LoadedImage(const QString &path, bool flag, DisplayObject *parent)
    : DisplayObject(parent), m_path(path), m_timers(&TimerSource::real())
{
    Q_UNUSED(flag);
}

LoadedImage::~LoadedImage()
{
    // Without this a running download would go on after the object is gone.
    closeChannel();
}

void LoadedImage::loadImage()
{
    closeChannel();
    // Raising the number makes callbacks of earlier attempts recognisable as stale.
    const quint64 attempt = ++m_attempt;
    Perc = 0;
    m_attemptTimer = m_timers->startOneShot(kAttemptMs, [this, attempt] { onAttemptTimedOut(attempt); });

    const QUrl url(m_path);
    const QString scheme = url.scheme().toLower();
    // A Windows path such as C:/a.png parses with the scheme "c", so it falls through to the last
    // branch and is taken as an absolute path.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        startWeb(attempt, url);
    else if (scheme == QLatin1String("file"))
        startLocal(attempt, url.toLocalFile());
    else
        startLocal(attempt, QDir::isAbsolutePath(m_path) ? m_path : AppPaths::applicationFile(m_path));
}

void LoadedImage::ReloadImage(const QString &path)
{
    // The old picture goes at once, so nothing is shown until the new one has been decoded.
    if (m_picture) {
        removeChild(m_picture);
        m_picture->deleteLater();
        m_picture = nullptr;
    }
    m_path = path;
    loadImage();
}

void LoadedImage::closeChannel()
{
    m_attemptTimer.reset();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // The member is cleared and the signals are disconnected before abort, because abort emits
        // finished right away and would call back into this object.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void LoadedImage::startLocal(quint64 attempt, const QString &file)
{
    // Read from the event loop, so the attempt never completes inside loadImage().
    QTimer::singleShot(0, this, [this, attempt, file] {
        // The attempt may have been replaced or closed while this call waited in the event loop.
        if (attempt != m_attempt || !m_attemptTimer)
            return;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            // Not reported by itself: the attempt runs out of time like a slow one.
            DebugLog::write(QStringLiteral("Picture %1 cannot be read: %2").arg(file, in.errorString()));
            return;
        }
        const QByteArray bytes = in.readAll();
        // The file is read in one go, so progress jumps straight to 100. A listener may start
        // another load from that event, hence the check that follows.
        progress(bytes.size(), bytes.size());
        if (attempt == m_attempt)
            onLoaded(attempt, bytes, file);
    });
}

void LoadedImage::startWeb(quint64 attempt, const QUrl &url)
{
    QNetworkRequest request(url);
    // Follows redirects, except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network()->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, attempt](qint64 loaded, qint64 total) {
        if (attempt == m_attempt)
            progress(loaded, total);
    });
    connect(reply, &QNetworkReply::finished, this, [this, attempt, reply, url] {
        if (reply != m_reply || attempt != m_attempt)
            return;
        // The reply is done, so closeChannel must not abort it any more; deleteLater leaves it
        // readable until control returns to the event loop.
        m_reply = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply without an HTTP status gives 0 here and counts as failed.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            DebugLog::write(QStringLiteral("Picture %1 not loaded: %2")
                                .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                                     reply->errorString()));
            return;
        }
        onLoaded(attempt, reply->readAll(), url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    });
}

void LoadedImage::progress(qint64 loaded, qint64 total)
{
    // Qt reports -1 when the size is unknown; such steps raise no event, and a division by zero is
    // avoided.
    if (total <= 0)
        return;
    // 512 of 2048 bytes give 25.
    Perc = static_cast<int>(std::lround(double(loaded) / double(total) * 100.0));
    dispatchEvent(LoadedImageEvent(LoadedImageEvent::SHOW_PROGRESS));
}

void LoadedImage::onLoaded(quint64 attempt, const QByteArray &bytes, const QString &from)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        DebugLog::write(QStringLiteral("Picture %1 cannot be decoded: %2").arg(from, reader.errorString()));
        return; // the attempt runs out of time
    }
    if (attempt != m_attempt)
        return;
    // Stopped only after the decoding succeeded, so damaged data still leads to another attempt.
    m_attemptTimer.reset();
    if (m_picture) {
        removeChild(m_picture);
        m_picture->deleteLater();
    }
    auto *bitmap = new Bitmap(image);
    bitmap->setSmoothing(true);
    bitmap->setSource(from);
    // Added before the event is raised, so listeners find the picture already in place.
    addChild(bitmap);
    m_picture = bitmap;
    dispatchEvent(LoadedImageEvent(LoadedImageEvent::LOADED_IMAGE_COMPLETE));
}

void LoadedImage::onAttemptTimedOut(quint64 attempt)
{
    if (attempt != m_attempt)
        return;
    // Also needed after the last attempt, where no loadImage follows to drop a reply that is still
    // running.
    closeChannel();
    ++AbortCnt;
    // Counting from 0, a limit of 3 would restart after the first two timeouts and give up at the
    // third.
    if (AbortCnt < kMaxAttempts) {
        loadImage();
        return;
    }
    dispatchEvent(LoadedImageEvent(LoadedImageEvent::LOADER_TIMEOUT));
}
