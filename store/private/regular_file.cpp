/*
 * Opens, reads, writes, locks and names files through plain Linux calls. An open descriptor
 * travels in an owner that closes it, while the byte and lock functions borrow its number and
 * leave it open. Those functions go on after an interrupting signal.
 */
#include "store/private/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorkun {

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    // Without this test a self-move would close the descriptor and then store its number again, to
    // be closed a second time.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileDescriptor openRegularFile(const QString &path, int flags, struct stat &info, mode_t mode)
{
    FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    // The checks ask the open descriptor, not the path, so a file swapped in at the path meanwhile
    // cannot pass for this one.
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    return fd;
}

bool isOwnFolder(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid();
}

bool readBytes(int fd, qint64 count, QByteArray &out)
{
    out.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, out.data() + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        // out stays at count bytes here, not cut to those read.
        if (n < 0)
            return false;
        // With count 34, a file of 33 bytes gives 33, then 0, and out is cut to 33.
        if (n == 0)
            break;
        done += n;
    }
    out.resize(done);
    return true;
}

bool writeBytes(int fd, QByteArrayView bytes, qsizetype *written)
{
    qsizetype done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure, or the loop might never end.
        ok = n > 0;
        if (ok)
            done += n;
    }
    if (written)
        *written = done;
    return ok;
}

bool lockWithoutWaiting(int fd)
{
    int result = 0;
    // errno stays as flock left it, and FolderLock reads it to tell a taken lock from an error.
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result == 0;
}

NewFile createBeside(const QString &path)
{
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    // mkostemp puts the chosen letters into name itself.
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC)); // mode 0600
    if (!fd)
        return {};
    return {std::move(fd), std::move(name)};
}

bool isBesideName(QByteArrayView name, QByteArrayView base)
{
    constexpr qsizetype kLetters = 6;
    // The size test comes first and keeps the index in range: base "log" needs 3 + 1 + 6 = 10
    // characters.
    if (name.size() != base.size() + 1 + kLetters || !name.startsWith(base) || name[base.size()] != '.')
        return false;
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const QByteArrayView letters = name.last(kLetters);
    return std::all_of(letters.begin(), letters.end(), isLetterOrDigit);
}

} // namespace zorkun
