/*
 * Runs one io_context on several threads; the work guard keeps run() from returning while no job
 * is queued, until join() drops it.
 */
#include "WorkerPool.h"

WorkerPool::WorkerPool(int count, std::function<void()> setUp) : m_work(m_context.get_executor())
{
    for (int i = 0; i < count; ++i) {
        m_threads.emplace_back([this, setUp] {
            if (setUp)
                setUp();
            m_context.run();
        });
    }
}

WorkerPool::~WorkerPool()
{
    join();
}

void WorkerPool::join()
{
    m_work.reset();
    for (auto &t : m_threads) {
        if (t.joinable())
            t.join();
    }
}
