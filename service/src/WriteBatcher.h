// Runs the requests that write, on one thread: as many as are waiting (up to a batch) in one
// SQLite transaction, so that one sync to disk serves them all, and each is answered only once
// its writes are on disk. When a batch cannot commit, its requests run again one by one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class Database;

class WriteBatcher
{
public:
    using Done = std::function<void()>; // what to do once the work is on disk
    using Work = std::function<Done()>; // the writes; may run twice when a batch failed

    WriteBatcher(Database &db, int maxBatch);
    ~WriteBatcher();
    WriteBatcher(const WriteBatcher &) = delete;
    WriteBatcher &operator=(const WriteBatcher &) = delete;

    void post(Work work);
    // Finishes the work posted so far, then ends the thread.
    void join();

private:
    void run();

    Database &m_db;
    const size_t m_maxBatch;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Work> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};
