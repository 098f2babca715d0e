/*
 * Opens the folder and tries its flock once, which costs no wait and gives no notice; only a lock
 * found taken leads to repeated tries until the wait runs out.
 */
#include "store/private/folder_lock.h"

#include "store/private/ask_again.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace zorkun {

FolderLock::FolderLock(const QString &folder, const LockWaitNotice &notice, std::chrono::milliseconds wait)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
    if (!m_fd)
        return;
    m_held = lockWithoutWaiting(m_fd.get());
    // Only EWOULDBLOCK means another holder; waiting would not cure any other error.
    if (m_held || errno != EWOULDBLOCK)
        return;

    // flock has no time limit of its own.
    if (notice)
        notice(true);
    m_held = askAgainFor(wait, [this] { return lockWithoutWaiting(m_fd.get()); });
    if (notice)
        notice(false);
}

} // namespace zorkun
