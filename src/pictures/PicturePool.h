// The workers behind ImageSaver: a few threads (one fewer than the machine's cores, at most
// four) encode drawn pictures as JPEG and write each under a hidden temporary name beside its
// file, while the interface thread goes on. Back on the interface thread, the pictures are
// finished in the order they were given, one per turn of the event loop: the temporary file is
// renamed to its own name and the completion callback runs. A cancelled picture (by its
// requester, or because the requester is gone) is dropped: what has not started never starts,
// what is running leaves no file, and no callback runs for it.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>

class PicturePool : public QObject
{
    Q_OBJECT
public:
    // Runs on the interface thread for each picture in turn: whether it was written, its path
    // (empty for a picture that could not be made) and, when it failed, why.
    using Finished = std::function<void(bool ok, const QString &path, const QString &why)>;

    PicturePool(Finished finished, QObject *parent);
    ~PicturePool() override;

    // Queues `picture` to be encoded and written as `path` (its folder exists). `requester`,
    // when given, can cancel it, and it is dropped when the requester is destroyed first.
    void submit(const QImage &picture, const QString &path, QObject *requester);
    // Takes a turn in the order for a picture that could not be made.
    void submitFailure(const QString &why, QObject *requester);
    // Drops every picture of `requester` whose completion has not run yet.
    void cancel(const QObject *requester);
    // Pictures given and not finished or dropped yet.
    int pending() const { return int(m_queue.size()); }

    // Blocks until no worker runs (each job then has finished or removed its file).
    void waitForWorkers() { m_threads.waitForDone(); }

    static int workerCount();

private:
    struct Job;
    void onEncoded(const std::shared_ptr<Job> &job);
    void scheduleTurn();
    void finishHead();
    static void drop(const std::shared_ptr<Job> &job);

    Finished m_finished;
    QThreadPool m_threads;
    QList<std::shared_ptr<Job>> m_queue;
    // Dropped while a worker may still have them: their temporary files are removed when the
    // worker hands them back, or by the destructor.
    QList<std::shared_ptr<Job>> m_cancelledRunning;
    QTimer m_turn;
    bool m_turnScheduled = false;
};
