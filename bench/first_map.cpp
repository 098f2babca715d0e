// Starts a program and tells how long it took to map its first window.
//
//   zorkun_first_map PROGRAM [ARGS...]
//
// Watches the root window of $DISPLAY for MapNotify before starting the
// program, so nothing is missed and no polling interval blurs the figure.
// When the first window of the program's own (any top-level window, on a
// server where nothing else runs) is mapped, prints "PID MILLISECONDS" and
// flushes, then stays the program's parent until it ends and exits with its
// status. Exits 124 if no window is mapped within 60 s.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int waitForChild(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    const double deadline = start + 60'000;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                std::printf("%d %.1f\n", static_cast<int>(pid), nowMs() - start);
                std::fflush(stdout);
                XCloseDisplay(display);
                return waitForChild(pid);
            }
        }
        const double left = deadline - nowMs();
        if (left <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: no window mapped\n", argv[0]);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 124;
        }
        poll(&fd, 1, left < 100 ? static_cast<int>(left) + 1 : 100);
    }
}
