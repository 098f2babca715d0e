// The solution log: a Windows-1251 text file, one record appended per shown
// solution, CR LF after every line. The log takes its path, so the program
// decides where it lives and tests point it elsewhere.
//
// Several copies of the program may share one log. Only a copy that holds
// the lock on the log's folder (private/folder_lock.h) changes the log or
// its generation (private/log_generation.h); no click waits longer than the
// bound (lock_wait.h) for it:
//
// | Operation      | With the lock                   | When the lock stays busy          |
// |----------------|---------------------------------|-----------------------------------|
// | append         | writes the waiting records,     | the record waits in a file of     |
// |                | then this one, one write each   | this copy's own, for the lock     |
// | read-all       | reads; the extent names the     | reads as the log stands           |
// |                | generation read first           |                                   |
// | delete after   | removes what the showing read,  | keeps the log                     |
// | a showing      | keeps what came since           |                                   |
// | delete all     | deletes the log                 | deletes, once the lock is free,   |
// | (Очистить)     |                                 | what the log held at the click    |
//
// Every operation with the lock first writes what waits: records of this
// copy, and those of copies that ended while theirs waited (private/
// waiting_records.h). Whatever stands at the path must be a regular file
// of the user, in a folder of the user: a symbolic link, a FIFO, a device or
// another user's file is a log that cannot be opened. With no path (no home
// folder) every operation fails and touches nothing.
#pragma once

#include "solver/record.h"
#include "store/lock_wait.h"
#include "store/log_step.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace zorkun {

class WaitingRecords;

// Which bytes of the log one read-all took in: the file (its inode and the
// log's generation, read before it), its length and times then, and hashes
// of its content: all of it, and its first and last 64 KiB.
struct LogExtent {
    std::uint64_t device = 0, inode = 0;
    QByteArray generation; // empty: none could be read, which matches nothing
    qint64 size = 0;
    std::int64_t modified = 0, changed = 0; // nanoseconds
    std::size_t hash = 0, edges = 0;
    bool operator==(const LogExtent &) const = default;
};

class SolutionLog {
public:
    explicit SolutionLog(QString path);
    // Records still waiting stay in this copy's file, for the next
    // operation of any copy.
    ~SolutionLog();
    SolutionLog(const SolutionLog &) = delete;
    SolutionLog &operator=(const SolutionLog &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }

    // Told when an operation begins and ends waiting for the lock.
    void setLockWaitNotice(LockWaitNotice notice) { m_notice = std::move(notice); }
    // How long an operation waits for the lock; kLockWait unless set.
    void setLockWait(std::chrono::milliseconds wait) { m_wait = wait; }
    // Called at each step of log_step.h; for tests.
    void setHook(LogHook hook) { m_hook = std::move(hook); }

    // Appends one whole record with a single write, or, with the lock
    // busy, keeps it waiting (writeWaiting()). Creates the file, and its
    // folder with owner-only access, when missing. A log that does not end
    // where a record ends (cut off by a crash) first gets a line end, so
    // that the record starts on a line of its own; a failed write cuts back
    // its own bytes, so the log never ends with a partial record. False,
    // touching nothing, for an outcome without roots or a record that could
    // neither be written nor kept waiting.
    bool append(const Coefficients &coefficients, const SolveResult &result);

    // Whether records or a delete of this copy wait for the lock.
    [[nodiscard]] bool hasWaiting() const;
    // Does what waits if the lock can be had within wait, without telling
    // of the wait. True when nothing waits any more.
    bool writeWaiting(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    // Appends the whole file's items to lines, in file order, each as the
    // log's bytes with CR LF after it (see appendLogItemLines). False when
    // it cannot be opened or read, or is damaged (the items before the
    // damage have been appended), and, appending nothing, when it holds more
    // than maxBytes. consumed tells which bytes were read, for removeRead().
    [[nodiscard]] bool readAllLines(QByteArray &lines, LogExtent &consumed,
                                    qint64 maxBytes = std::numeric_limits<qint64>::max());

    // Deletes the bytes that one successful read-all consumed and keeps what
    // was appended after them: the file is deleted when nothing was, and
    // otherwise replaced at once by a file of the later records. When the
    // log is no longer the file that showing read (another copy has deleted
    // or rewritten it since, or it was changed in place), when they or the
    // later bytes do not start and end where records do (the showing read a
    // record being written, or one cut off by a crash: the next append ends
    // that one), or when the lock cannot be had, nothing is removed. False
    // when nothing was.
    bool removeRead(const LogExtent &consumed);

    // Deletes the whole file; false when it is missing or cannot be deleted.
    // With the lock busy, what the log holds now is deleted once the lock
    // is free (writeWaiting()).
    bool remove();

    // True when path names the log's file, by its own path or through
    // another name (a link) for the same file.
    [[nodiscard]] bool isAt(const QString &path) const;

private:
    [[nodiscard]] QString folder() const;
    [[nodiscard]] QString generationPath() const { return m_path + QStringLiteral(".generation"); }
    void step(LogStep at) const;
    // Under the lock.
    // Told the log's inode and where the bytes will stand, before they are
    // written.
    using Placed = std::function<void(std::uint64_t inode, qint64 at)>;
    bool write(QByteArrayView bytes, const Placed &placed = {});
    bool writeWaitingRecords();
    void deleteWaitingClear();
    bool removeExtent(const LogExtent &consumed, bool checkContent);

    QString m_path;
    LockWaitNotice m_notice;
    std::chrono::milliseconds m_wait = kLockWait;
    LogHook m_hook;
    std::unique_ptr<WaitingRecords> m_waiting;
    std::optional<LogExtent> m_clear; // what an Очистить that found the lock busy deletes
};

} // namespace zorkun
