// A test-only hold on the hashing threads: with the `hash-gate` setting naming a FIFO, each
// hashing job starts only once the service has read one byte from it, so a test can put
// requests in the hashing queue, see how the service answers the others meanwhile, and then let
// exactly as many jobs run as it chooses. Without the setting (the default) it is open and costs
// nothing; it has no network surface, only who may write the FIFO can feed it.
#pragma once

#include <atomic>
#include <string>

class HashGate
{
public:
    HashGate() = default;
    ~HashGate();
    HashGate(const HashGate &) = delete;
    HashGate &operator=(const HashGate &) = delete;

    // Opens the FIFO at `path` (empty: no gate). False with a message when it is not a FIFO
    // or cannot be opened.
    bool open(const std::string &path, std::string &error);
    // Waits for one byte of the FIFO; returns at once without a gate or once it stands open.
    void pass();
    // Lets every job through from now on (at shut-down), waking `waiting` threads that wait.
    void openForGood(int waiting);

private:
    int m_fd = -1;
    std::atomic<bool> m_open{false};
};
