// How long a click waits on the solution log while another process holds
// its lock (a copy stopped with Ctrl+Z, say) for a few seconds: each
// operation behind Решить, Подробное решение, Да/Нет and Очистить, timed
// from the call to its return, with a fresh holder for each. The holder
// locks the log's folder and, for a build that locked a file beside the
// log instead, that file too.
// Usage: zorkun_lock_wait [SECONDS]   (how long the holder keeps it, 3 s)
#include "store/solution_log.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

// A child process holding the locks for the given time from its start; the
// constructor returns once they are held.
class Holder {
public:
    Holder(const QString &folder, const QString &lockFile, unsigned seconds)
    {
        int ready[2];
        if (pipe(ready) != 0)
            std::exit(1);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            const int dir = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            const int file = open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT, 0600);
            if (dir < 0 || file < 0 || flock(dir, LOCK_EX) != 0 || flock(file, LOCK_EX) != 0
                || write(ready[1], "l", 1) != 1)
                _exit(1);
            sleep(seconds);
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1)
            std::exit(1);
        close(ready[0]);
    }
    ~Holder() { waitpid(m_pid, nullptr, 0); }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

private:
    pid_t m_pid = -1;
};

} // namespace

int main(int argc, char **argv)
{
    const unsigned seconds = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"zorkun"_s);
    QDir().mkdir(folder);
    const QString path = folder + u"/tempa.dat"_s;
    SolutionLog log(path);
    const auto &e = test::kRealRoots;
    log.append(e.coefficients, e.result);
    LogExtent shown;
    QByteArray lines;
    [[maybe_unused]] const bool read = log.readAllLines(lines, shown);

    const struct {
        const char *click;
        std::function<bool()> operation;
    } clicks[] = {
        {"Решить (append)", [&] { return log.append(e.coefficients, e.result); }},
        {"Подробное решение (read-all)",
         [&] {
             lines.clear();
             return log.readAllLines(lines, shown);
         }},
        {"Да/Нет (delete after the showing)", [&] { return log.removeRead(shown); }},
        {"Очистить (delete)", [&] { return log.remove(); }},
    };
    std::printf("Lock held elsewhere for %u s: the wait of each click\n", seconds);
    for (const auto &c : clicks) {
        const Holder holder(folder, path + u".lock"_s, seconds);
        const auto start = std::chrono::steady_clock::now();
        const bool done = c.operation();
        const auto waited = std::chrono::steady_clock::now() - start;
        std::printf("  %-36s %8.1f ms  (%s)\n", c.click,
                    std::chrono::duration<double, std::milli>(waited).count(), done ? "done" : "not done");
    }
    return 0;
}
