// The lock that copies of the program take in turn around the operations on
// the solution log, so that two copies sharing one log never cut off or
// delete each other's records. It is an advisory lock (flock) on the log's
// folder itself, opened as a folder and never through a symbolic link: no
// lock file is needed, so nothing planted at some path can stand in for the
// lock or switch it off. (The log itself is no place for it: rewriting the
// log replaces its file, and a copy waiting on the old one would then write
// to a deleted file.)
//
// No click waits long for it: a copy stopped or busy while holding the lock
// must not freeze the others. After kLockWait the operation gives up the
// lock and does what solution_log.h's table says, changing nothing.
#pragma once

#include "store/lock_wait.h"
#include "store/private/regular_file.h"

#include <QString>
#include <chrono>

namespace zorkun {

class FolderLock {
public:
    // Takes the lock on folder, waiting at most wait for another holder.
    // Not held when the folder cannot be opened or the wait ran out.
    FolderLock(const QString &folder, const LockWaitNotice &notice,
               std::chrono::milliseconds wait = kLockWait);
    // Releases the lock.
    ~FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    [[nodiscard]] bool held() const { return m_held; }

private:
    FileDescriptor m_fd;
    bool m_held = false;
};

} // namespace zorkun
