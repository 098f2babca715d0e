// The solution log: a Windows-1251 text file, one record appended per shown
// solution, CR LF after every line. The log takes its path, so the program
// decides where it lives and tests point it elsewhere.
//
// Several copies of the program may share one log. Every operation takes the
// lock on the log's folder (FolderLock), waiting for it briefly, and the
// delete after a showing removes only the bytes that showing read. When the
// lock stays taken: an append goes on without it (one O_APPEND write; a
// rewrite carries it over, or it is made again: replaced_log.h); a read-all reads
// without it; the delete after a showing keeps the log; "Очистить" deletes
// it. Whatever stands at the path must be a regular file of the user, in a
// folder of the user: a symbolic link, a FIFO, a device or another user's
// file is a log that cannot be opened. With no path (no home folder) every
// operation fails and touches nothing.
#pragma once

#include "solver/log_items.h"
#include "solver/record.h"
#include "store/lock_wait.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace zorkun {

// Which bytes of the log one read-all took in: the file (its inode and the
// log's generation then, see log_generation.h), and the length and a hash of
// its content at that moment.
struct LogExtent {
    std::uint64_t device = 0, inode = 0;
    QByteArray generation; // empty: none could be read, which matches nothing
    qint64 size = 0;
    std::size_t hash = 0;
    bool operator==(const LogExtent &) const = default;
};

class SolutionLog {
public:
    explicit SolutionLog(QString path);

    [[nodiscard]] const QString &path() const { return m_path; }

    // Told when an operation begins and ends waiting for the lock.
    void setLockWaitNotice(LockWaitNotice notice) { m_notice = std::move(notice); }
    // How long an operation waits for the lock; kLockWait unless set.
    void setLockWait(std::chrono::milliseconds wait) { m_wait = wait; }

    // Appends one whole record with a single write. Creates the file, and its
    // folder with owner-only access, when missing. Under the lock, a log that
    // does not end where a record ends (cut off by a crash) first gets a line
    // end, so that the record starts on a line of its own; and on a failed
    // write the file is cut back to its old length, so it never ends with a
    // partial record. False, touching nothing, for an outcome without roots.
    bool append(const Coefficients &coefficients, const SolveResult &result);

    // Gives the whole file's items to sink, in file order. False when it
    // cannot be opened or read, or is damaged (the items before the damage
    // have been given), and, giving nothing, when it holds more than
    // maxBytes. consumed tells which bytes were read, for removeRead().
    [[nodiscard]] bool readAll(const LogItemSink &sink, LogExtent &consumed,
                               qint64 maxBytes = std::numeric_limits<qint64>::max()) const;
    // The same items as the log's bytes, each appended to lines with CR LF
    // after it (see appendLogItemLines).
    [[nodiscard]] bool readAllLines(QByteArray &lines, LogExtent &consumed,
                                    qint64 maxBytes = std::numeric_limits<qint64>::max()) const;
    // The same items collected in a list.
    [[nodiscard]] LogItems readAll(LogExtent &consumed) const;
    [[nodiscard]] LogItems readAll() const;

    // Deletes the bytes that one successful read-all consumed and keeps what
    // was appended after them: the file is deleted when nothing was, and
    // otherwise replaced at once by a file of the later records. When the
    // log no longer starts with those bytes (another copy has deleted or
    // rewritten it since), when they or the later bytes do not start and end
    // where records do (the showing read a record being written, or one cut
    // off by a crash: the next append ends that one), or when the lock cannot
    // be had, nothing is removed. False when nothing was.
    bool removeRead(const LogExtent &consumed);

    // Deletes the whole file; false when it is missing or cannot be deleted.
    bool remove();

    // True when path names the log's file, by its own path or through
    // another name (a link) for the same file.
    [[nodiscard]] bool isAt(const QString &path) const;

private:
    // Either reading, the pieces read gathered as Text and cut by
    // cut(text, last), which returns how much of text it took (-1: damaged).
    template <typename Text, typename Cut>
    [[nodiscard]] bool readPieces(const Cut &cut, LogExtent &consumed, qint64 maxBytes) const;
    [[nodiscard]] QString folder() const;
    [[nodiscard]] QString generationPath() const { return m_path + QStringLiteral(".generation"); }
    // Appends what other copies, without the lock, wrote to the file this
    // copy replaced after it read it, to the log now at the path.
    void carryOver(QByteArrayView bytes) const;

    QString m_path;
    LockWaitNotice m_notice;
    std::chrono::milliseconds m_wait = kLockWait;
};

} // namespace zorkun
