// Records that found the log's lock taken by another copy for longer than a
// click may wait. They go at once into a file of this copy's own beside the
// log (path + ".waiting-" and six letters), which this copy keeps locked
// while it runs, and reach the log, in order, under the log's lock: this
// copy's own at its next operation, those of a copy that has ended (its lock
// on the file gone with it) at the next operation of any copy. The rules for
// the lock: solution_log.h.
#pragma once

#include "store/private/regular_file.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zorkun {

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
    bool merge(const std::function<bool(QByteArrayView)> &write);

private:
    bool open();
    void close();

    QString m_logPath;
    FileDescriptor m_fd;
    QByteArray m_name;
};

} // namespace zorkun
