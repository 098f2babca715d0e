// Another process holding the solution log's lock until the test lets it
// go, as a copy of the program stopped with Ctrl+Z would.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zorkun::test {

// Forks a child that locks the folder, reports over one pipe and waits on the other. The
// constructor returns after that report, so when locked() is true the lock is already held.
class LockHolder {
public:
    explicit LockHolder(const QString &folder)
    {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            // If the child kept this end open, its own read would never see the pipe close.
            close(release[1]);
            const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            const bool locked = fd >= 0 && flock(fd, LOCK_EX) == 0;
            char byte = locked ? 'l' : 'x';
            if (write(ready[1], &byte, 1) != 1)
                _exit(1);
            [[maybe_unused]] const ssize_t n = read(release[0], &byte, 1); // until the test closes it
            _exit(0);
        }
        // With this copy closed, a child that dies before answering ends the read below instead of
        // blocking it.
        close(ready[1]);
        close(release[0]);
        m_release = release[1];
        char byte = 0;
        m_locked = read(ready[0], &byte, 1) == 1 && byte == 'l';
        close(ready[0]);
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    [[nodiscard]] bool locked() const { return m_locked; }
    void release()
    {
        // Closing comes before waiting, since the child exits only then and its exit frees the
        // lock. The exchanges make a second call, such as the destructor's, do nothing.
        if (m_release >= 0)
            close(std::exchange(m_release, -1));
        if (m_pid > 0)
            waitpid(std::exchange(m_pid, -1), nullptr, 0);
    }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_locked = false;
};

} // namespace zorkun::test
