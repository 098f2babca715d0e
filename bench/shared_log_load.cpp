// Copies of the program on one log, as processes: 8 copies solving 500
// times each while a ninth shows the log and deletes what it showed (Нет),
// every record counted (none lost, none shown twice); then a copy stopped
// (SIGSTOP) while it holds the log's lock: how long another copy's clicks
// wait, and whether the stopped copy's records reach the log after SIGCONT;
// then copies killed (kill -9) at random moments while they solve without
// waiting for the lock: no record whose append returned is lost.
// Usage: zorkun_shared_log_load [COPIES] [SOLVES]   (8 and 500)
#include "store/codepage.h"
#include "store/solution_log.h"
#include "support/log_items_reference.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

const QString kEquation = u"уровнение которое вы решали имело вид:"_s;

// Solve number n of copy c: c and n in the coefficients a and c.
Coefficients numbered(int copy, int n)
{
    return {QString::number(copy + 1), test::kRealRoots.coefficients.b, QString::number(n)};
}

// Copy and solve of an item of line 2, or none.
std::optional<std::pair<int, int>> solveOf(const QString &item)
{
    if (!item.startsWith(kEquation))
        return std::nullopt;
    const QStringList parts = item.sliced(kEquation.size()).split(u"x"_s);
    // "Ax(квадрат)-3xC": "A", "(квадрат)-3", "C"
    if (parts.size() != 3)
        return std::nullopt;
    return std::pair{parts[0].toInt() - 1, parts[2].toInt()};
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One showing and its Нет; the solves it showed, when its delete went
// through, are counted.
bool showAndDelete(SolutionLog &log, std::map<std::pair<int, int>, int> &shown, double &longestClick)
{
    LogExtent extent;
    auto start = Clock::now();
    QByteArray lines;
    const bool read = log.readAllLines(lines, extent);
    longestClick = std::max(longestClick, msSince(start));
    if (!read)
        return false;
    start = Clock::now();
    const bool removed = log.removeRead(extent);
    longestClick = std::max(longestClick, msSince(start));
    if (removed)
        for (const QString &item : test::itemsOfLines(decodeAnsi(lines)))
            if (const auto solve = solveOf(item))
                ++shown[*solve];
    return removed;
}

void report(const char *what, const std::map<std::pair<int, int>, int> &shown, int copies, int solves)
{
    int lost = 0, twice = 0;
    for (int c = 0; c < copies; ++c)
        for (int n = 0; n < solves; ++n) {
            const auto it = shown.find({c, n});
            lost += it == shown.end();
            twice += it != shown.end() && it->second > 1;
        }
    std::printf("  %s: %zu distinct records shown of %d, %d lost, %d shown twice\n", what, shown.size(),
                copies * solves, lost, twice);
}

} // namespace

int main(int argc, char **argv)
{
    const int copies = argc > 1 ? std::atoi(argv[1]) : 8;
    const int solves = argc > 2 ? std::atoi(argv[2]) : 500;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"zorkun"_s);
    QDir().mkdir(folder);
    const QString path = folder + u"/tempa.dat"_s;

    // First: copies solving while another shows and deletes.
    std::printf("%d copies x %d solves, a copy showing and deleting meanwhile:\n", copies, solves);
    std::vector<pid_t> children;
    const auto start = Clock::now();
    for (int c = 0; c < copies; ++c) {
        const pid_t pid = fork();
        if (pid == 0) {
            SolutionLog log(path);
            int failed = 0;
            for (int n = 0; n < solves; ++n)
                failed += !log.append(numbered(c, n), test::kRealRoots.result);
            log.writeWaiting(std::chrono::milliseconds(3000));
            _exit(failed == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    SolutionLog viewer(path);
    std::map<std::pair<int, int>, int> shown;
    double longestClick = 0;
    int rounds = 0, deletes = 0, failedCopies = 0;
    for (std::size_t running = children.size(); running > 0;) {
        deletes += showAndDelete(viewer, shown, longestClick);
        ++rounds;
        int status = 0;
        while (running > 0 && waitpid(-1, &status, WNOHANG) > 0) {
            --running;
            failedCopies += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    while (showAndDelete(viewer, shown, longestClick))
        ++deletes; // what came after the last round
    std::printf("  %.0f ms, %d showings, %d deletes, %d copies with a failed append; the longest click of "
                "the showing copy %.1f ms\n",
                msSince(start), rounds, deletes, failedCopies, longestClick);
    report("after the last delete", shown, copies, solves);
    std::printf("  left: log %s, files in the folder %lld\n", QFile::exists(path) ? "there" : "gone",
                static_cast<long long>(QDir(folder).entryList(QDir::Files).size()));

    // Then a copy stopped while it holds the lock.
    std::printf("A copy stopped (SIGSTOP) while it holds the lock:\n");
    const int stoppedSolves = 20;
    const pid_t stopped = fork();
    if (stopped == 0) {
        SolutionLog log(path);
        int n = 0;
        log.setHook([&n](LogStep step) {
            if (step == LogStep::BeforeWrite && n == 10)
                std::raise(SIGSTOP);
        });
        for (; n < stoppedSolves; ++n)
            if (!log.append(numbered(0, n), test::kRealRoots.result))
                _exit(1);
        _exit(log.writeWaiting(std::chrono::milliseconds(3000)) ? 0 : 1);
    }
    int status = 0;
    waitpid(stopped, &status, WUNTRACED);
    SolutionLog other(path);
    double solveWait = 0, showWait = 0, noWait = 0;
    auto clickStart = Clock::now();
    const bool appended = other.append(numbered(1, 0), test::kRealRoots.result);
    solveWait = msSince(clickStart);
    LogExtent extent;
    clickStart = Clock::now();
    QByteArray seen;
    [[maybe_unused]] const bool whole = other.readAllLines(seen, extent);
    showWait = msSince(clickStart);
    clickStart = Clock::now();
    const bool removed = other.removeRead(extent);
    noWait = msSince(clickStart);
    std::printf(
        "  stopped: %s; another copy's Решить %.1f ms (%s), Подробное решение %.1f ms (%lld items), Нет "
        "%.1f ms (%s)\n",
        WIFSTOPPED(status) ? "yes" : "no", solveWait, appended ? "its record waits" : "failed", showWait,
        static_cast<long long>(seen.count("\r\n")), noWait, removed ? "deleted" : "kept the log");
    kill(stopped, SIGCONT);
    waitpid(stopped, &status, 0);
    other.writeWaiting(std::chrono::milliseconds(3000));
    shown.clear();
    while (showAndDelete(viewer, shown, longestClick)) {
    }
    int inOrder = 0;
    for (int n = 0; n < stoppedSolves; ++n)
        inOrder += shown.count({0, n}) == 1;
    std::printf(
        "  after SIGCONT: the stopped copy %s, %d of its %d records in the log once, the other copy's "
        "record %s\n",
        WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "ended well" : "failed", inOrder, stoppedSolves,
        shown.count({1, 0}) == 1 ? "there once" : "missing");

    // Last, copies killed while they solve, their records often waiting.
    std::printf("%d copies killed (kill -9) at random moments while solving without waiting for the lock:\n",
                copies);
    int acknowledgements[2];
    if (pipe(acknowledgements) != 0)
        return 1;
    children.clear();
    for (int c = 0; c < copies; ++c) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(acknowledgements[0]);
            SolutionLog log(path);
            log.setLockWait(std::chrono::milliseconds(0));
            for (int n = 0;; ++n) {
                if (!log.append(numbered(c, n), test::kRealRoots.result))
                    _exit(1);
                const int done[2] = {c, n};
                if (write(acknowledgements[1], done, sizeof done) != sizeof done)
                    _exit(1);
            }
        }
        children.push_back(pid);
    }
    close(acknowledgements[1]);
    fcntl(acknowledgements[0], F_SETFL, O_NONBLOCK);
    std::vector<std::pair<int, int>> acknowledged;
    const auto drain = [&] {
        for (int done[2]; read(acknowledgements[0], done, sizeof done) == sizeof done;)
            acknowledged.emplace_back(done[0], done[1]);
    };
    std::srand(static_cast<unsigned>(getpid()));
    shown.clear();
    for (const pid_t pid : children) {
        const auto until = Clock::now() + std::chrono::microseconds(std::rand() % 200'000);
        while (Clock::now() < until) {
            showAndDelete(viewer, shown, longestClick);
            drain();
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    drain();
    close(acknowledgements[0]);
    while (showAndDelete(viewer, shown, longestClick)) {
    }
    int lost = 0, twice = 0;
    for (const auto &solve : acknowledged)
        lost += shown.count(solve) == 0;
    for (const auto &[solve, times] : shown)
        twice += times > 1;
    std::printf("  %zu appends acknowledged, %d of them lost, %d records shown twice; files left %lld\n",
                acknowledged.size(), lost, twice,
                static_cast<long long>(QDir(folder).entryList(QDir::Files).size()));
    // The folder goes under the lock too, so that an strace of the run shows
    // no change to the log's files without it (bench/check_locked_writes.py).
    const int lock = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (lock < 0 || flock(lock, LOCK_EX) != 0)
        return 1;
    dir.remove();
    close(lock);
    return 0;
}
