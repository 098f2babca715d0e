// The schedules in which two copies of the program on one log, or a copy
// and a crash, could meet, each forced at a named step of an operation
// (store/log_step.h): a copy whose records wait for the lock ends or is
// killed; a delete lands between a lock-less reading's generation and its
// file; bytes land beside a failed append; a copy is killed with a new
// generation or a new log written beside and not yet renamed.
#include "store/codepage.h"
#include "store/solution_log.h"

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/lock_holder.h"
#include "support/log_folder.h"
#include "support/log_read.h"
#include "support/other_copy.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <optional>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::kComplexRoots;
using test::kRealRoots;
using test::LogItems;
using test::readLogItems;

namespace {

constexpr std::chrono::milliseconds kNoWait{0};

class LogSchedules : public test::LogFolder {
protected:
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    static void append(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append) && file.write(bytes) == bytes.size());
    }
};

// A copy whose records wait for a lock held elsewhere ends, or is killed:
// nothing reaches the log without the lock, and the next operation of
// another copy, once the lock is free, writes them in order, once.
TEST_F(LogSchedules, RecordsOfACopyThatEndedWhileTheyWaitedReachTheLogOnce)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        write(logPath(), m_real);
        test::LockHolder holder(folder());
        ASSERT_TRUE(holder.locked());
        test::OtherCopy copy([this, killed] {
            SolutionLog log(logPath());
            log.setLockWait(kNoWait);
            const bool waiting = log.append(kComplexRoots.coefficients, kComplexRoots.result)
                                 && log.append(kRealRoots.coefficients, kRealRoots.result)
                                 && log.hasWaiting();
            if (killed)
                std::raise(SIGKILL);
            return waiting;
        });
        ASSERT_TRUE(copy.started());
        copy.go();
        bool wasKilled = false;
        EXPECT_EQ(copy.join(&wasKilled), !killed);
        EXPECT_EQ(wasKilled, killed);
        EXPECT_EQ(contents(logPath()), m_real) << "no write without the lock";

        holder.release();
        SolutionLog log(logPath());
        const LogItems read = readLogItems(log);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.items, kRealRoots.items + kComplexRoots.items + kRealRoots.items);
        EXPECT_EQ(files(), QStringList{u"tempa.dat"_s} << u"tempa.dat.generation"_s);
        ASSERT_TRUE(log.remove());
    }
}

// A copy killed once its waiting records are in the log, before it removed
// their file: the next copy finds them there and writes them no second time.
TEST_F(LogSchedules, RecordsWrittenByACopyKilledBeforeItRemovedTheirFileAreNotWrittenTwice)
{
    write(logPath(), m_real);
    int waiting[2], lockFree[2];
    ASSERT_EQ(pipe(waiting), 0);
    ASSERT_EQ(pipe(lockFree), 0);
    test::OtherCopy copy([this, &waiting, &lockFree] {
        SolutionLog log(logPath());
        log.setLockWait(kNoWait);
        char go = 0;
        if (!log.append(kComplexRoots.coefficients, kComplexRoots.result) || !log.hasWaiting()
            || ::write(waiting[1], "w", 1) != 1 || ::read(lockFree[0], &go, 1) != 1)
            return false;
        log.setHook([](LogStep step) {
            if (step == LogStep::Written)
                std::raise(SIGKILL);
        });
        return log.writeWaiting();
    });
    ASSERT_TRUE(copy.started());
    // Made after the copy, which then holds no end of its pipe.
    std::optional<test::LockHolder> holder(std::in_place, folder());
    ASSERT_TRUE(holder->locked());
    copy.go();
    char waits = 0;
    ASSERT_EQ(::read(waiting[0], &waits, 1), 1);
    holder.reset();
    ASSERT_EQ(::write(lockFree[1], "g", 1), 1);
    bool wasKilled = false;
    copy.join(&wasKilled);
    for (const int fd : {waiting[0], waiting[1], lockFree[0], lockFree[1]})
        ::close(fd);
    ASSERT_TRUE(wasKilled);
    EXPECT_EQ(contents(logPath()), m_real + m_complex);

    SolutionLog log(logPath());
    const LogItems read = readLogItems(log);
    EXPECT_EQ(read.items, kRealRoots.items + kComplexRoots.items);
    EXPECT_EQ(files(), QStringList{u"tempa.dat"_s} << u"tempa.dat.generation"_s);
}

// Another copy deletes the log while a showing, without the lock, has read
// the generation and opened the file; a file of the same inode and the same
// first record is at the path afterwards (as a file system hands a freed
// inode to the next file). The showing's generation is the old one, so its
// delete keeps that log.
TEST_F(LogSchedules, ADeleteBetweenAShowingsGenerationAndItsFileKeepsTheNextLog)
{
    write(logPath(), m_real);
    SolutionLog other(logPath());
    LogExtent first;
    ASSERT_TRUE(readLogItems(other, first).ok); // draws a generation
    const QString kept = folder() + u"/kept"_s;
    ASSERT_EQ(::link(QFile::encodeName(logPath()).constData(), QFile::encodeName(kept).constData()), 0);

    std::optional<test::LockHolder> holder(std::in_place, folder());
    ASSERT_TRUE(holder->locked());
    SolutionLog showing(logPath());
    showing.setLockWait(kNoWait);
    bool deleted = false;
    showing.setHook([&](LogStep step) {
        if (step != LogStep::Opened || deleted)
            return;
        holder.reset();
        deleted = other.remove();
    });
    LogExtent shown;
    ASSERT_TRUE(readLogItems(showing, shown).ok);
    ASSERT_TRUE(deleted);
    ASSERT_TRUE(QFile::rename(kept, logPath())); // the old inode, the new generation

    EXPECT_FALSE(showing.removeRead(shown));
    EXPECT_EQ(contents(logPath()), m_real);
}

// A failed append beside bytes that something else appends to the log: at
// the log's end before this copy writes, or after its part-written record.
// Only this copy's own bytes are cut back, and only while the log still
// ends with them; the other bytes always stay.
TEST_F(LogSchedules, AFailedAppendCutsBackOnlyItsOwnBytes)
{
    const QByteArray other = "other\r\n";
    for (const LogStep at : {LogStep::BeforeWrite, LogStep::WriteFailed}) {
        SCOPED_TRACE(at == LogStep::BeforeWrite ? "before the write" : "after the failed write");
        write(logPath(), m_real);
        const auto limitBytes = static_cast<rlim_t>(m_real.size() + other.size() + 100);
        std::optional<test::FileSizeLimit> limit(std::in_place, limitBytes);
        ASSERT_TRUE(limit->active());
        SolutionLog log(logPath());
        log.setHook([&](LogStep step) {
            if (step != at)
                return;
            limit.reset();
            append(logPath(), other);
            limit.emplace(limitBytes);
        });
        EXPECT_FALSE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
        limit.reset();
        // Up to the limit; other comes after it.
        const QByteArray part =
            at == LogStep::BeforeWrite ? QByteArray() : m_complex.first(other.size() + 100);
        EXPECT_EQ(contents(logPath()), m_real + part + other);
    }
}

// A copy killed while its new generation, or the new log of the later
// records, is written beside and not yet renamed over: the old generation
// and the old log stay whole, the next showing's delete works, and the
// files left beside are removed under the lock.
TEST_F(LogSchedules, AKillBeforeARenameLeavesEveryFileWhole)
{
    for (const int stagedAt : {1, 2}) {
        SCOPED_TRACE(stagedAt == 1 ? "the generation staged" : "the later records staged");
        write(logPath(), m_real);
        SolutionLog log(logPath());
        LogExtent shown;
        ASSERT_TRUE(readLogItems(log, shown).ok);
        const QByteArray generation = contents(generationPath());
        ASSERT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
        test::OtherCopy copy([this, &shown, stagedAt] {
            SolutionLog killed(logPath());
            int staged = 0;
            killed.setHook([&](LogStep step) {
                if (step == LogStep::Staged && ++staged == stagedAt)
                    std::raise(SIGKILL);
            });
            return killed.removeRead(shown);
        });
        ASSERT_TRUE(copy.started());
        copy.go();
        bool wasKilled = false;
        copy.join(&wasKilled);
        ASSERT_TRUE(wasKilled);
        EXPECT_EQ(contents(logPath()), m_real + m_complex);
        if (stagedAt == 1) {
            EXPECT_EQ(contents(generationPath()), generation);
        }
        EXPECT_EQ(files().size(), 3) << files().join(u' ').toStdString();

        const LogItems read = readLogItems(log, shown);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.items, kRealRoots.items + kComplexRoots.items);
        EXPECT_EQ(files(), QStringList{u"tempa.dat"_s} << u"tempa.dat.generation"_s);
        EXPECT_TRUE(log.removeRead(shown));
        EXPECT_FALSE(QFile::exists(logPath()));
    }
}

// A showing on a full disk with no generation file leaves none, rather than
// an empty one; the next showing draws it.
TEST_F(LogSchedules, AShowingOnAFullDiskLeavesNoEmptyGeneration)
{
    write(logPath(), m_real);
    SolutionLog log(logPath());
    LogExtent shown;
    {
        test::FileSizeLimit limit(0);
        ASSERT_TRUE(limit.active());
        ASSERT_TRUE(readLogItems(log, shown).ok);
    }
    EXPECT_EQ(files(), QStringList{u"tempa.dat"_s});
    EXPECT_FALSE(log.removeRead(shown));
    ASSERT_TRUE(readLogItems(log, shown).ok);
    EXPECT_TRUE(log.removeRead(shown));
}

} // namespace
