#include "solver/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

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
