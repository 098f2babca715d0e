// What Да and Нет cost after a showing of a big log, beside their floor:
// Нет is the delete after the showing, its floor the unlink of the same
// file; Да the save of the shown text with CR LF and then the same delete,
// its floor a write and fdatasync of the same bytes to a new file. Medians of the rounds; Да's peak memory
// above what the process held before it (VmHWM reset through clear_refs).
// Usage: zorkun_yes_no [ROUNDS]   (7 by default)
#include "store/saved_solution.h"
#include "store/solution_log.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A line of /proc/self/status, in MB.
double statusMb(const char *key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    return 0;
}

bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear);
}

QByteArray records(int count)
{
    const QByteArray pair = test::recordInLog(test::kRealRoots) + test::recordInLog(test::kComplexRoots);
    return pair.repeated(count / 2);
}

bool writeLog(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A write and fdatasync of bytes to a new file: Да's floor.
bool writeAndSync(const QString &path, const QByteArray &bytes)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        ok = n > 0;
        done += n;
    }
    ok = ok && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"zorkun"_s);
    QDir().mkdir(folder);
    const QString path = folder + u"/tempa.dat"_s;
    const QString target = dir.filePath(u"решение.txt"_s);

    for (const int count : {100'000, 200'000}) {
        const QByteArray bytes = records(count);
        std::vector<double> no, unlinked, yes, floor;
        double peak = 0;
        for (int round = 0; round < rounds; ++round) {
            SolutionLog log(path);
            QByteArray shown;
            LogExtent extent;
            if (!writeLog(path, bytes) || !log.readAllLines(shown, extent)) {
                std::fprintf(stderr, "cannot read the log\n");
                return 1;
            }
            auto start = Clock::now();
            if (!log.removeRead(extent))
                return 1;
            no.push_back(msSince(start));
            if (!writeLog(path, bytes))
                return 1;
            start = Clock::now();
            if (::unlink(QFile::encodeName(path).constData()) != 0)
                return 1;
            unlinked.push_back(msSince(start));

            shown.clear();
            if (!writeLog(path, bytes) || !log.readAllLines(shown, extent))
                return 1;
            QFile::remove(target);
            const double before = statusMb("VmRSS:");
            const bool peakKnown = resetPeak();
            start = Clock::now();
            if (!saveEncodedSolution(target, shown) || !log.removeRead(extent))
                return 1;
            yes.push_back(msSince(start));
            if (peakKnown)
                peak = std::max(peak, statusMb("VmHWM:") - before);

            QFile::remove(target);
            const QByteArray saved = shown + "\r\n";
            start = Clock::now();
            if (!writeAndSync(target, saved))
                return 1;
            floor.push_back(msSince(start));
        }
        std::printf("%d records (%.1f MB), median of %d rounds:\n", count, bytes.size() / 1e6, rounds);
        std::printf(
            "  Нет (delete after the showing)        %7.2f ms   (floor: unlink %.2f ms; bound 5 ms)\n",
            median(no), median(unlinked));
        std::printf(
            "  Да (save and delete)                  %7.2f ms   (floor: write + fdatasync %.2f ms, %.2fx; "
            "bound 4x)\n",
            median(yes), median(floor), median(yes) / median(floor));
        std::printf("  Да's peak memory above before         %+7.1f MB  (bound +110 MB at 100,000)\n", peak);
    }
    return 0;
}
