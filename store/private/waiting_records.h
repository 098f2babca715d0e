// Records that found the log's lock taken by another copy for longer than a
// click may wait. They go at once into a file of this copy's own beside the
// log (path + ".waiting-" and six letters), which this copy keeps locked
// while it runs, and reach the log, in order, under the log's lock: this
// copy's own at its next operation, those of a copy that has ended (its lock
// on the file gone with it) at the next operation of any copy. Before a
// file's records are written to the log, the file's name is given where
// they go (".at-" inode "-" offset): a copy killed between that write and
// the file's removal leaves a file whose records the next copy finds in
// the log, and removes instead of writing them twice. The rules for the
// lock: solution_log.h.
#pragma once

#include "store/private/regular_file.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace zorkun {

// Writes bytes to the log under the lock, first telling placed the log's
// inode and where in it they will stand; false when they could not be.
using LogWrite = std::function<bool(QByteArrayView bytes,
                                    const std::function<void(std::uint64_t inode, qint64 at)> &placed)>;

class WaitingRecords {
public:
    explicit WaitingRecords(QString logPath) : m_logPath(std::move(logPath)) {}

    [[nodiscard]] bool any() const { return static_cast<bool>(m_fd); }
    // Adds record after the ones waiting; false, keeping nothing of it,
    // when it cannot be written.
    [[nodiscard]] bool add(QByteArrayView record);
    // Forgets this copy's waiting records (the log they were meant for is
    // being deleted).
    void drop();
    // Under the log's lock: hands to write this copy's waiting records, then
    // those of each copy that has ended, a file at a time, and removes each
    // file write took. Also removes what an interrupted rewrite of the log
    // or its generation left beside them. False when this copy's own
    // records could not be written (they still wait).
    bool merge(const LogWrite &write);

private:
    bool open();
    void close();
    // Writes the records of the waiting file fd, named name (renamed on
    // the way), unless they are already in the log; then removes the file.
    bool mergeFile(int fd, QByteArray &name, const LogWrite &write) const;

    QString m_logPath;
    FileDescriptor m_fd;
    QByteArray m_name;
};

} // namespace zorkun
