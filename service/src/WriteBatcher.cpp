/*
 * Takes queued work in batches on one thread, runs each batch in one transaction or piece by
 * piece, then calls the Done functions it got back. The mutex guards only the queue and the stop
 * flag and is released before any work runs, so post() does not wait for a commit.
 */
#include "WriteBatcher.h"

#include "Database.h"
#include "ThreadRole.h"

#include <algorithm>
#include <vector>

// m_thread is declared last, so everything run() uses is built before the thread starts.
WriteBatcher::WriteBatcher(Database &db, int maxBatch)
    : m_db(db), m_maxBatch(static_cast<size_t>(std::max(1, maxBatch))), m_thread([this] { run(); })
{
}

WriteBatcher::~WriteBatcher()
{
    join();
}

void WriteBatcher::post(Work work)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void WriteBatcher::join()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void WriteBatcher::run()
{
    ThreadRole::allow(ThreadRole::Write);
    for (;;) {
        std::vector<Work> batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, and all is done
            // With a limit of 64 and 100 waiting, 64 go now and 36 in the next round.
            while (!m_queue.empty() && batch.size() < m_maxBatch) {
                batch.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
        }
        std::vector<Done> done;
        bool committed = false;
        if (batch.size() > 1) {
            Database::Batch tx(m_db);
            if (tx.ok()) {
                for (auto &work : batch) {
                    done.push_back(work());
                    if (!tx.intact())
                        break;
                }
                // After an early break `done` is shorter than the batch, so commit() is not tried;
                // tx is destroyed before the works run again.
                committed = done.size() == batch.size() && tx.commit();
            }
        }
        if (!committed) {
            // One alone, or a batch that failed and left nothing: each on its own.
            done.clear();
            for (auto &work : batch)
                done.push_back(work());
        }
        for (auto &d : done) {
            if (d)
                d();
        }
    }
}
