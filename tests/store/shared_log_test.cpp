// Two copies of the program on one log, as two processes: one appends while
// the other reads and deletes what it read, or fails its appends against a
// file size limit and cuts them back. Every record is counted: none lost,
// none shown twice, none cut.
#include "store/codepage.h"
#include "store/solution_log.h"

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/log_read.h"
#include "support/other_copy.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::LogItems;
using test::readLogItems;

namespace {

const QString kEquation = u"уровнение которое вы решали имело вид:1x(квадрат)-3x"_s;

// Record number n: the real-roots example with n as its c coefficient.
Coefficients numbered(int n)
{
    return {test::kRealRoots.coefficients.a, test::kRealRoots.coefficients.b, QString::number(n)};
}

class SharedLog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(u"zorkun"_s)));
    }
    QString logPath() const { return m_dir.filePath(u"zorkun/tempa.dat"_s); }

    // How often each record number appears among the items.
    static void count(const QStringList &items, std::vector<int> &seen)
    {
        for (const QString &item : items)
            if (item.startsWith(kEquation))
                ++seen.at(item.sliced(kEquation.size()).toUInt());
    }

private:
    QTemporaryDir m_dir;
};

constexpr int kRecords = 2000;

// The records a showing read are deleted after it, the ones appended since
// stay for the next showing: every record is shown exactly once.
// Also when the appending copy never waits for the lock: its records then
// wait while the reading copy holds it, and the last of them are written
// by the reading copy once the appending one has ended.
TEST_F(SharedLog, ReadingAndDeletingWhileTheOtherCopyAppendsShowsEveryRecordOnce)
{
    for (const std::chrono::milliseconds appenderWaits : {kLockWait, std::chrono::milliseconds(0)}) {
        SCOPED_TRACE("the appender waits " + std::to_string(appenderWaits.count()) + " ms");
        test::OtherCopy appender([this, appenderWaits] {
            SolutionLog log(logPath());
            log.setLockWait(appenderWaits);
            for (int n = 0; n < kRecords; ++n)
                if (!log.append(numbered(n), test::kRealRoots.result))
                    return false;
            return true;
        });
        ASSERT_TRUE(appender.started());
        appender.go();

        SolutionLog log(logPath());
        std::vector<int> seen(kRecords, 0);
        int rounds = 0, roundsWithRecords = 0;
        bool done = false, succeeded = false;
        while (!done) {
            done = appender.finished(succeeded); // one more round after the last append
            LogExtent consumed;
            const LogItems read = readLogItems(log, consumed);
            ++rounds;
            // What a showing shows is gone once its Да or Нет deleted it;
            // a showing whose delete kept the log shows it all again later.
            if (!read.ok || !log.removeRead(consumed))
                continue; // no log yet, just deleted, or read while a record was being written
            ASSERT_EQ(read.items.size() % 5, 0) << "a delete never takes part of a record";
            if (!read.items.isEmpty())
                ++roundsWithRecords;
            count(read.items, seen);
        }
        ASSERT_TRUE(succeeded) << "every append succeeded";

        int lost = 0, repeated = 0;
        for (int n : seen) {
            lost += n == 0;
            repeated += n > 1;
        }
        EXPECT_EQ(lost, 0) << rounds << " rounds, " << roundsWithRecords << " with records";
        EXPECT_EQ(repeated, 0);
        EXPECT_FALSE(QFile::exists(logPath())) << "the last round deleted the last records";
    }
}

// One copy's appends fail (a size limit the log is already past) and are
// cut back while the other copy appends: the cut-backs never take the other
// copy's records.
TEST_F(SharedLog, ACutBackNeverTakesTheOtherCopysRecords)
{
    const QByteArray start = QByteArray(8192, 'x') + "\r\n";
    ASSERT_TRUE(test::writeFile(logPath(), start));
    test::OtherCopy failing([this] {
        test::FileSizeLimit limit(4096);
        SolutionLog log(logPath());
        for (int n = 0; n < kRecords; ++n)
            if (!limit.active() || log.append(numbered(n), test::kRealRoots.result))
                return false; // the append should have failed
        return true;
    });
    ASSERT_TRUE(failing.started());
    failing.go();

    SolutionLog log(logPath());
    QByteArray expected = start;
    bool succeeded = false;
    int n = 0;
    for (; !failing.finished(succeeded); ++n) {
        ASSERT_TRUE(log.append(numbered(n), test::kRealRoots.result));
        expected += encodeAnsi(formatRecord(numbered(n), test::kRealRoots.result));
    }
    ASSERT_TRUE(succeeded) << "every append of the limited copy failed";

    const std::optional<QByteArray> read = test::bytesOf(logPath());
    ASSERT_TRUE(read);
    const QByteArray &bytes = *read;
    EXPECT_EQ(bytes.size(), expected.size()) << n << " records appended";
    EXPECT_TRUE(bytes == expected);
}

} // namespace
