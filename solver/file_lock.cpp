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
    while ((result = ::flock(m_fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    m_held = result == 0;
}

} // namespace zorkun

namespace zorkun {

std::uint64_t FileLock::replacements() const
{
    char text[24] = {};
    if (!m_fd || ::pread(m_fd.get(), text, sizeof text - 1, 0) <= 0)
        return 0;
    return QByteArray(text).trimmed().toULongLong();
}

void FileLock::countReplacement()
{
    if (!m_held)
        return;
    const QByteArray text = QByteArray::number(replacements() + 1) + '\n';
    if (::pwrite(m_fd.get(), text.constData(), static_cast<size_t>(text.size()), 0) == text.size())
        [[maybe_unused]]
        const int cut = ::ftruncate(m_fd.get(), text.size());
}

} // namespace zorkun
