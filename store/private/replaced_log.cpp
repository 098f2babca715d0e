#include "store/private/replaced_log.h"

#include "store/private/ask_again.h"
#include "store/private/regular_file.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zorkun {

namespace {

constexpr char kSealText[] = "\0\0zorkun: replaced\0\0";
const QByteArray kSeal(kSealText, sizeof kSealText - 1);

// The old file's bytes from from up to its end.
QByteArray bytesFrom(int fd, qint64 from)
{
    QByteArray out;
    char block[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, block, sizeof block, from + out.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return out;
        out.append(block, n);
    }
}

bool stillAtPath(int fd, const QString &path)
{
    struct stat open = {};
    struct stat atPath = {};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &atPath) == 0
           && open.st_dev == atPath.st_dev && open.st_ino == atPath.st_ino;
}

} // namespace

QByteArray sealReplaced(int old, qint64 from)
{
    // A file still linked elsewhere (a hard link of the user's) is no place
    // for the seal: it would show there.
    struct stat info = {};
    if (::fstat(old, &info) != 0 || info.st_nlink > 0 || !writeBytes(old, kSeal))
        return bytesFrom(old, from); // read-only: nobody can append to it either
    const qint64 sealAt = ::lseek(old, 0, SEEK_CUR) - kSeal.size();
    return bytesFrom(old, from).first(std::max<qint64>(sealAt - from, 0));
}

bool appendAgain(int fd, const QString &path, qint64 start, qint64 end, std::chrono::milliseconds wait)
{
    if (stillAtPath(fd, path))
        return false;
    // Where the record stands against the seal, once the seal has come.
    std::optional<bool> again;
    const auto sealed = [&] {
        const QByteArray bytes = bytesFrom(fd, 0);
        if (bytes.isEmpty() && end > 0)
            again = false; // open for writing only: cannot be told
        else if (bytes.first(std::min<qint64>(start, bytes.size())).contains(kSeal))
            again = true;
        else if (bytes.indexOf(kSeal, end) >= 0)
            again = false;
        return again.has_value();
    };
    return !askAgainFor(wait, sealed) || *again; // no seal: rather twice than lost
}

} // namespace zorkun
