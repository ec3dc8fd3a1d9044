// A fixed set of threads that run the jobs posted to its executor, first come first served.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

class WorkerPool
{
public:
    // `count` threads; each runs `setUp` once before its first job.
    WorkerPool(int count, std::function<void()> setUp);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    boost::asio::io_context::executor_type executor() { return m_context.get_executor(); }
    // Lets the jobs posted so far finish, then ends the threads.
    void join();

private:
    boost::asio::io_context m_context;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_work;
    std::vector<std::thread> m_threads;
};
