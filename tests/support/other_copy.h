// Another copy of the program as a child process that runs its body once
// the test lets it go, so that both copies work at the same time; its exit
// status tells whether the body succeeded.
#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace zorkun::test {

class OtherCopy {
public:
    explicit OtherCopy(const std::function<bool()> &body)
    {
        if (pipe(m_go) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            char go = 0;
            const bool started = read(m_go[0], &go, 1) == 1;
            _exit(started && body() ? 0 : 1);
        }
    }
    ~OtherCopy()
    {
        if (m_pid > 0 && !m_reaped)
            waitpid(m_pid, nullptr, 0);
        close(m_go[0]);
        close(m_go[1]);
    }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;

    [[nodiscard]] bool started() const { return m_pid > 0; }
    void go() { [[maybe_unused]] const ssize_t n = write(m_go[1], "g", 1); }
    // Whether it has finished; its exit status tells whether it succeeded.
    bool finished(bool &succeeded)
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid)
            return false;
        m_reaped = true;
        succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
    }

    // Waits for it to end: whether it succeeded; killed says whether a
    // signal ended it instead.
    bool join(bool *killed = nullptr)
    {
        int status = 0;
        m_reaped = waitpid(m_pid, &status, 0) == m_pid;
        if (killed)
            *killed = m_reaped && WIFSIGNALED(status);
        return m_reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int m_go[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_reaped = false;
};

} // namespace zorkun::test
