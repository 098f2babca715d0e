/*
 * Takes an exclusive flock on a file that also stores a decimal count of replacements, read and
 * raised through the same descriptor.
 */
#include "solver/file_lock.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zorkun {

FileLock::FileLock(const QString &path)
{
    struct stat info {};
    m_fd = openRegularFile(path, O_RDWR | O_CREAT, info, 0600);
    if (!m_fd)
        m_fd = openRegularFile(path, O_RDONLY, info); // flock needs no write access
    if (!m_fd)
        return;
    int result = 0;
    // A signal can interrupt the wait, so EINTR retries; other errors leave m_held false.
    while ((result = ::flock(m_fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    m_held = result == 0;
}

std::uint64_t FileLock::replacements() const
{
    // Reads at most 23 bytes, so a terminating zero always remains.
    char text[24] = {};
    if (!m_fd || ::pread(m_fd.get(), text, sizeof text - 1, 0) <= 0)
        return 0;
    return QByteArray(text).trimmed().toULongLong();
}

void FileLock::countReplacement()
{
    // Unlocked, two processes could read the same count and lose an increment.
    if (!m_held)
        return;
    // The count only grows, so its text never gets shorter.
    const QByteArray text = QByteArray::number(replacements() + 1) + '\n';
    [[maybe_unused]] const ssize_t written =
        ::pwrite(m_fd.get(), text.constData(), static_cast<size_t>(text.size()), 0);
}

} // namespace zorkun
