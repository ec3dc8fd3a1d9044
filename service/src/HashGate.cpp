#include "HashGate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

HashGate::~HashGate()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HashGate::open(const std::string &path, std::string &error)
{
    if (path.empty())
        return true;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) {
        error = "bad hash-gate: " + path + " is not a FIFO";
        return false;
    }
    // Read and write: the open does not wait for a writer, and the gate never sees an end.
    m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        error = "cannot open hash-gate " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void HashGate::pass()
{
    char token;
    while (m_fd >= 0 && !m_open) {
        const auto n = ::read(m_fd, &token, 1);
        if (n == 1 || (n < 0 && errno != EINTR))
            return;
    }
}

void HashGate::openForGood(int waiting)
{
    m_open = true;
    if (m_fd < 0)
        return;
    // A byte for each thread that may be waiting in read(); those that come later see m_open.
    for (int i = 0; i < waiting; ++i) {
        const char token = 0;
        if (::write(m_fd, &token, 1) != 1)
            break;
    }
}
