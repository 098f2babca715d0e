// The lock that copies of the program take in turn around every operation
// on the solution log, so that two copies sharing one log never cut off or
// delete each other's records. It is an advisory lock (flock) on a lock file
// of its own beside the log, not on the log: rewriting the log replaces its
// file, and a copy waiting on the old one would then write to a deleted file.
//
// The lock file also keeps a count the holders share: how often the log has
// been deleted or replaced. A file found at the path is the one an earlier
// reading saw only while the count has not moved: a new file may well get
// the old one's inode number and begin with the same record.
#pragma once

#include "solver/regular_file.h"

#include <cstdint>

namespace zorkun {

class FileLock {
public:
    // Waits until no other holder has the lock on path, creating the lock
    // file (owner-only, empty) when missing. Where it cannot be opened (a
    // folder without write access and no lock file yet) the holder goes on
    // unlocked, as a copy alone would.
    explicit FileLock(const QString &path);
    // Releases the lock.
    ~FileLock() = default;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    [[nodiscard]] bool held() const { return m_held; }

    // The count of deletes and replacements, written as decimal text; 0 for
    // an empty or unreadable lock file.
    [[nodiscard]] std::uint64_t replacements() const;
    // Counts one more; a lock file opened read-only keeps its count (no copy
    // can delete the log in a folder it cannot write to).
    void countReplacement();

private:
    FileDescriptor m_fd;
    bool m_held = false;
};

} // namespace zorkun
