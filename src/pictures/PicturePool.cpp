#include "PicturePool.h"

#include "ImageSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>

struct PicturePool::Job
{
    QImage picture;
    QString path;
    QPointer<QObject> requester;
    bool hasRequester = false;
    std::atomic<bool> cancelled{false};
    // Set by the worker before it hands the job back; read on the interface thread after.
    QString temp;
    bool ok = false;
    QString why;
    // Interface thread only: the worker is done with it.
    bool encoded = false;
};

namespace {

bool replaceFile(const QString &from, const QString &to)
{
    // rename() replaces an existing file in one step, so a reader sees the old picture or the
    // new one, never a part.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    QFile::remove(to);
    return QFile::rename(from, to);
}

} // namespace

PicturePool::PicturePool(Finished finished, QObject *parent) : QObject(parent), m_finished(std::move(finished))
{
    m_threads.setMaxThreadCount(workerCount());
    // A timer, not a posted call: one picture is finished per pass of the event loop, with
    // input, painting and replies in between.
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        m_turnScheduled = false;
        finishHead();
    });
    m_threads.setObjectName(QStringLiteral("PicturePool"));
}

PicturePool::~PicturePool()
{
    // Nothing more is written: what has not started never starts, what runs is waited for, and
    // every temporary file left goes.
    for (const auto &job : std::as_const(m_queue))
        job->cancelled = true;
    for (const auto &job : std::as_const(m_cancelledRunning))
        job->cancelled = true;
    m_threads.clear();
    m_threads.waitForDone();
    for (const auto &list : {m_queue, m_cancelledRunning}) {
        for (const auto &job : list) {
            if (!job->temp.isEmpty())
                QFile::remove(job->temp);
        }
    }
}

int PicturePool::workerCount()
{
    return qBound(1, QThread::idealThreadCount() - 1, 4);
}

void PicturePool::submit(const QImage &picture, const QString &path, QObject *requester)
{
    auto job = std::make_shared<Job>();
    job->picture = picture;
    job->path = path;
    job->requester = requester;
    job->hasRequester = requester != nullptr;
    m_queue.append(job);
    m_threads.start([this, job] {
        // Handed back in every case, so that the interface thread forgets the job. The pool
        // outlives every running job (its destructor waits for them).
        auto handBack = [this, job] { QMetaObject::invokeMethod(this, [this, job] { onEncoded(job); }, Qt::QueuedConnection); };
        if (job->cancelled) {
            handBack();
            return;
        }
        const QFileInfo target(job->path);
        QString why;
        const QByteArray jpeg = ImageSaver::encodeJpeg(job->picture, &why);
        job->picture = QImage();
        if (jpeg.isEmpty()) {
            job->why = QStringLiteral("%1: the picture could not be encoded: %2").arg(target.fileName(), why);
        } else {
            QTemporaryFile file(target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
            file.setAutoRemove(false);
            if (file.open() && file.write(jpeg) == jpeg.size() && file.flush()) {
                job->temp = file.fileName();
                job->ok = true;
            } else {
                job->why = QStringLiteral("%1: %2").arg(job->path, file.errorString());
                if (!file.fileName().isEmpty())
                    file.remove();
            }
        }
        if (job->cancelled && !job->temp.isEmpty()) {
            QFile::remove(job->temp);
            job->temp.clear();
        }
        handBack();
    });
}

void PicturePool::submitFailure(const QString &why, QObject *requester)
{
    auto job = std::make_shared<Job>();
    job->requester = requester;
    job->hasRequester = requester != nullptr;
    job->why = why;
    job->encoded = true;
    m_queue.append(job);
    scheduleTurn();
}

void PicturePool::cancel(const QObject *requester)
{
    if (!requester)
        return;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if ((*it)->hasRequester && (*it)->requester == requester) {
            (*it)->cancelled = true;
            if (!(*it)->encoded)
                m_cancelledRunning.append(*it);
            drop(*it);
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
}

void PicturePool::onEncoded(const std::shared_ptr<Job> &job)
{
    job->encoded = true;
    m_cancelledRunning.removeOne(job);
    if (job->cancelled || !m_queue.contains(job)) {
        drop(job);
        return;
    }
    scheduleTurn();
}

void PicturePool::scheduleTurn()
{
    if (m_turnScheduled || m_queue.isEmpty())
        return;
    m_turnScheduled = true;
    m_turn.start();
}

void PicturePool::finishHead()
{
    // Pictures of a requester that has gone are dropped without a completion.
    while (!m_queue.isEmpty() && m_queue.first()->hasRequester && !m_queue.first()->requester) {
        const std::shared_ptr<Job> gone = m_queue.takeFirst();
        gone->cancelled = true;
        if (!gone->encoded)
            m_cancelledRunning.append(gone);
        drop(gone);
    }
    if (m_queue.isEmpty() || !m_queue.first()->encoded)
        return;
    const std::shared_ptr<Job> job = m_queue.takeFirst();
    bool ok = job->ok;
    QString why = job->why;
    if (ok && !replaceFile(job->temp, job->path)) {
        ok = false;
        why = QStringLiteral("%1: could not be renamed into place").arg(job->path);
        QFile::remove(job->temp);
    }
    job->temp.clear();
    // The next picture waits for its own turn, after every listener of this one has run.
    if (!m_queue.isEmpty() && m_queue.first()->encoded)
        scheduleTurn();
    m_finished(ok, job->path, why);
}

void PicturePool::drop(const std::shared_ptr<Job> &job)
{
    // Only once the worker has handed the job back is its temporary file known; a worker that
    // sees the cancellation removes its own.
    if (job->encoded && !job->temp.isEmpty()) {
        QFile::remove(job->temp);
        job->temp.clear();
    }
}
