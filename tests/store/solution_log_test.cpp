/*
 * Tests the code page, the record text and the log file in that order, each group resting on the
 * one before. Record bytes are compared with a small mapping kept here, so a mistake in the
 * converter cannot hide on both sides. The log tests work on real files in a temporary folder and
 * compare raw bytes. A showing is played in two steps: readLogItems fills a LogExtent with what it
 * consumed, and removeRead is later given that extent. Writes are cut short by a file size limit,
 * whose scope decides which appends it hits.
 */
#include "store/codepage.h"
#include "store/solution_log.h"

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/log_read.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::kComplexRoots;
using test::kRealRoots;
using test::LogItems;
using test::readLogItems;

namespace {

// Windows-1251 for ASCII and А..я, worked out apart from the converter under
// test; enough for the records' literals.
QByteArray cp1251(const QString &text)
{
    QByteArray out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Both alphabet cases А..я lie in one unbroken run in Unicode and in the code page, so an
        // offset is enough: Р is U+0420, which gives 0xC0 + 0x10 = 0xD0. Ё (U+0401) lies outside
        // the run and ends in the failure branch, which adds no byte and goes on with the next
        // character.
        if (u < 0x80)
            out += static_cast<char>(u);
        else if (u >= 0x0410 && u <= 0x044F)
            out += static_cast<char>(0xC0 + (u - 0x0410));
        else
            ADD_FAILURE() << "no test mapping for U+" << std::hex << int(u);
    }
    return out;
}

// ---- The code page ---------------------------------------------------------

TEST(Codepage, WritesCyrillicAsWindows1251)
{
    EXPECT_EQ(encodeAnsi(u"Решение уровнения"), QByteArray::fromHex("D0E5F8E5EDE8E520F3F0EEE2EDE5EDE8FF"));
    // These lie outside the А..я run, so a converter that only added an offset would pass the line
    // above and fail here.
    EXPECT_EQ(encodeAnsi(u"Ёё№€ x"), QByteArray::fromHex("A8B8B9882078"));
}

TEST(Codepage, WritesAQuestionMarkForACharacterTheCodePageLacks)
{
    EXPECT_EQ(encodeAnsi(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(encodeAnsi(u"\u00E9я"), QByteArray("?\xFF"));
    EXPECT_EQ(encodeAnsi(u"1\U0001F600"
                         "2"),
              "1?2"); // one mark for a surrogate pair
    // A real SUB control character is not taken for a lacking character.
    EXPECT_EQ(encodeAnsi(u"\u001A\u4E2D"), QByteArray("\x1A?"));
}

// Every byte, the undefined 0x98 and NUL included, reads as one character,
// as Qt's own converter reads it, and writes back as itself.
TEST(Codepage, ReadsBackWhatItWrites)
{
    QByteArray all;
    // The counter is an int because an 8-bit one could not reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = decodeAnsi(all);
    EXPECT_EQ(text, QStringDecoder("windows-1251")(all));
    // Equal sizes rule out a byte that is dropped or becomes two characters; the NUL at index 0
    // must not end the text either.
    EXPECT_EQ(text.size(), all.size());
    EXPECT_EQ(encodeAnsi(text), all);
    // The buffer starts with a byte of its own, so an appendAnsi that overwrote its target instead
    // of adding to it would show.
    QByteArray appended("x");
    appendAnsi(appended, text);
    EXPECT_EQ(appended, "x" + all);
    EXPECT_EQ(decodeAnsi(QByteArray::fromHex("C0FFA8B8")), u"АяЁё");
}

// ---- The records -----------------------------------------------------------

TEST(FormatRecord, RealRootsRecordIsTheFourLinesOf279Bytes)
{
    const QString record = formatRecord(kRealRoots.coefficients, kRealRoots.result);
    EXPECT_EQ(record, kRealRoots.record);
    const QByteArray bytes = encodeAnsi(record);
    EXPECT_EQ(bytes.size(), kRealRoots.recordBytes);
    EXPECT_EQ(bytes, cp1251(kRealRoots.record));
    // The heading line with its CR LF, written out as bytes: this check depends neither on the
    // converter nor on cp1251.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("D0E5F8E5EDE8E520F3F0EEE2EDE5EDE8FF0D0A")));
}

TEST(FormatRecord, ComplexRecordIsTheSixLinesOf341Bytes)
{
    const QString record = formatRecord(kComplexRoots.coefficients, kComplexRoots.result);
    EXPECT_EQ(record, kComplexRoots.record);
    const QByteArray bytes = encodeAnsi(record);
    EXPECT_EQ(bytes.size(), kComplexRoots.recordBytes);
    EXPECT_EQ(bytes, cp1251(kComplexRoots.record));
}

// Only a solve that gave roots has a record: the log is not even created.
TEST(FormatRecord, OutcomesWithoutRootsHaveNoRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SolutionLog log(dir.filePath(u"zorkun/tempa.dat"_s));
    for (const SolveOutcome outcome :
         {SolveOutcome::Failure, SolveOutcome::TooLarge, SolveOutcome::NoRealRoots}) {
        // The number and both root texts are filled in for each outcome, so it must be the outcome
        // that denies the record, not an empty field.
        const SolveResult result{outcome, 1, u"2"_s, u"1"_s};
        EXPECT_EQ(formatRecord(kRealRoots.coefficients, result), QString());
        EXPECT_FALSE(log.append(kRealRoots.coefficients, result));
    }
    // The folder is checked, not just the file, because an append that goes ahead creates missing
    // folders first.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"zorkun"_s)));
}

// ---- The log file ----------------------------------------------------------

class SolutionLogFile : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Two missing folder levels above the file, as on a first run.
    QString dataFolder() const { return m_dir.filePath(u"share/zorkun"_s); }
    QString logPath() const { return dataFolder() + u"/tempa.dat"_s; }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    // A file that cannot be read compares equal to an empty one. A test that must tell the two
    // apart has to check that the file exists as well.
    static QByteArray contents(const QString &path) { return test::bytesOf(path).value_or(QByteArray()); }

    // Creates the folders above the file too, so a test can lay down a log before any append. The
    // assertion leaves only this helper: after a failure the calling test still runs on.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(test::writeFile(path, bytes));
    }

    // GoogleTest builds a new fixture object for each test, so these bytes and the folder are
    // fresh every time. The real-roots record is 279 bytes long and the complex one 341; the sizes
    // worked out below use these numbers.
    const QByteArray m_real = test::recordInLog(kRealRoots);
    const QByteArray m_complex = test::recordInLog(kComplexRoots);

private:
    QTemporaryDir m_dir;
};

TEST_F(SolutionLogFile, FirstAppendCreatesTheOwnerOnlyFolderAndTheFile)
{
    SolutionLog log(logPath());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));

    EXPECT_EQ(contents(logPath()), m_real);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(dataFolder()).constData(), &info), 0);
    // The mask keeps the permission bits together with set-user-ID, set-group-ID and sticky, and
    // drops the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(SolutionLogFile, AppendsRecordsBackToBackAndReadsThemAsItems)
{
    SolutionLog log(logPath());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    ASSERT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));

    EXPECT_EQ(contents(logPath()), m_real + m_complex);
    const LogItems read = readLogItems(log);
    ASSERT_TRUE(read.ok);
    // Items are not lines: the four-line record gives 5 and the six-line one 7. The first record
    // therefore takes indexes 0 to 4, the second starts at 5 with its heading and ends at 11 with
    // its last root.
    ASSERT_EQ(read.items.size(), 5 + 7);
    EXPECT_EQ(read.items[2], u"дискриминант этого уровнения равен 1");
    EXPECT_EQ(read.items[5], u"Решение уровнения");
    EXPECT_EQ(read.items[11], u"x2=-1-2i");
}

TEST_F(SolutionLogFile, ReadingAMissingLogFails)
{
    EXPECT_EQ(readLogItems(SolutionLog(logPath())), (LogItems{{}, false}));
    EXPECT_FALSE(QFileInfo::exists(dataFolder())); // reading creates nothing
}

TEST_F(SolutionLogFile, AnEmptyLogHasNoItems)
{
    write(logPath(), {});
    // An empty log reads successfully with no items, while a missing one fails with no items. Only
    // the flag keeps the two apart.
    EXPECT_EQ(readLogItems(SolutionLog(logPath())), (LogItems{{}, true}));
}

TEST_F(SolutionLogFile, AnUnclosedQuoteAtTheEndFailsAfterTheItemsBeforeIt)
{
    // The first line splits at the comma into a and b. The quote then takes in the comma and the
    // line end after it and is still open at the end of the file, so that item is dropped. A
    // caller can thus get items together with a failure.
    write(logPath(), "a,b\r\n\"c, d\r\n");
    EXPECT_EQ(readLogItems(SolutionLog(logPath())), (LogItems{{u"a"_s, u"b"_s}, false}));
}

TEST_F(SolutionLogFile, ReadingAFolderFails)
{
    // Makes a folder at the log's own path, not just the folders above it.
    ASSERT_TRUE(QDir().mkpath(logPath()));
    EXPECT_FALSE(readLogItems(SolutionLog(logPath())).ok);
}

TEST_F(SolutionLogFile, RemoveDeletesTheLogAndFailsWhenItIsMissing)
{
    SolutionLog log(logPath());
    EXPECT_FALSE(log.remove());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_TRUE(log.remove());
    EXPECT_FALSE(QFileInfo::exists(logPath()));
    EXPECT_FALSE(log.remove());
    EXPECT_FALSE(readLogItems(log).ok);
}

TEST_F(SolutionLogFile, AppendToAPathThatIsAFolderFailsAndLeavesNothing)
{
    ASSERT_TRUE(QDir().mkpath(logPath()));
    SolutionLog log(logPath());
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_TRUE(QDir(logPath()).isEmpty());
    EXPECT_FALSE(log.remove()); // a folder is not deleted as the log
    EXPECT_TRUE(QFileInfo(logPath()).isDir());
}

TEST_F(SolutionLogFile, AppendBelowAPlainFileFails)
{
    // A plain file stands where a folder is needed, so the folders for the log cannot be created.
    write(tempPath(u"plain"_s), "x");
    SolutionLog log(tempPath(u"plain/zorkun/tempa.dat"_s));
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_EQ(contents(tempPath(u"plain"_s)), "x");
}

TEST_F(SolutionLogFile, AWriteThatFailsIsReported)
{
    if (!QFileInfo::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(SolutionLog(u"/dev/full"_s).append(kRealRoots.coefficients, kRealRoots.result));
}

TEST_F(SolutionLogFile, AShortWriteIsCutBackSoNoPartialRecordRemains)
{
    SolutionLog log(logPath());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));

    bool appended = true;
    {
        // The limit is 279 + 100 = 379 bytes, while both records need 279 + 341 = 620. The second
        // record can start but not finish, and the log must come back to 279 bytes, not stay at
        // 379. The limit ends with this block, which lets the later append succeed.
        test::FileSizeLimit limit(static_cast<rlim_t>(m_real.size()) + 100);
        ASSERT_TRUE(limit.active());
        appended = log.append(kComplexRoots.coefficients, kComplexRoots.result);
    }
    EXPECT_FALSE(appended);
    EXPECT_EQ(contents(logPath()), m_real);

    // The log goes on working afterwards.
    EXPECT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
    EXPECT_EQ(contents(logPath()), m_real + m_complex);
}

// What stands at the log path is not a regular file: the log cannot be
// opened. Nothing hangs, nothing is read without end, nothing behind a link
// is written.
TEST_F(SolutionLogFile, APathThatIsNoRegularFileIsALogThatCannotBeOpened)
{
    const QString elsewhere = tempPath(u"elsewhere.dat"_s);
    write(elsewhere, m_real);
    // The maker is a std::function because some of the lambdas capture local state and so cannot
    // be plain function pointers.
    struct Case {
        const char *name;
        std::function<bool(const QString &log)> make;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString &log) { return ::mkfifo(QFile::encodeName(log).constData(), 0600) == 0; }},
        {"a link to /dev/zero", [](const QString &log) { return QFile::link(u"/dev/zero"_s, log); }},
        {"a link to a log elsewhere", [&](const QString &log) { return QFile::link(elsewhere, log); }},
        {"a dangling link", [&](const QString &log) { return QFile::link(tempPath(u"nothing"_s), log); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. For a link this removes the link itself, not the
        // file it points to, so elsewhere.dat survives from case to case. On the first pass there
        // is nothing to remove, and the result is ignored.
        QFile::remove(logPath());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        ASSERT_TRUE(c.make(logPath()));
        SolutionLog log(logPath());
        EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
        LogExtent consumed;
        EXPECT_EQ(readLogItems(log, consumed), (LogItems{{}, false}));
        // The extent comes from a reading that failed, and a delete based on it has to fail too.
        EXPECT_FALSE(log.removeRead(consumed));
        // isFile follows links and is true for the link to elsewhere.dat, so isSymLink is needed
        // as well. Together they show that no regular file was put in place of what stood there.
        EXPECT_FALSE(QFileInfo(logPath()).isFile() && !QFileInfo(logPath()).isSymLink());
        EXPECT_EQ(contents(elsewhere), m_real);
        // Opening the dangling link with permission to create would have made its target, so the
        // target must still be missing.
        EXPECT_FALSE(QFileInfo::exists(tempPath(u"nothing"_s)));
    }
}

// The delete after a showing takes the bytes that showing's reading
// consumed, and only while the log still starts with them.
TEST_F(SolutionLogFile, RemoveReadDeletesOnlyWhatTheReadingConsumed)
{
    const QByteArray other =
        encodeAnsi(formatRecord({u"1"_s, u"0"_s, u"-4"_s}, {SolveOutcome::RealRoots, 16, u"2"_s, u"-2"_s}));
    // The changed-in-place case cuts this record to the length of m_real, which needs at least
    // that many bytes. With equal lengths, only the content can reveal the change.
    ASSERT_GT(other.size(), m_real.size());
    // Bytes changed where only a check of all of them finds them.
    const auto overwrite = [](const QString &path, qint64 at, const QByteArray &bytes) {
        // ReadWrite without Truncate keeps the file and its length, so just the given bytes differ
        // afterwards.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(at) && file.write(bytes) == bytes.size());
    };
    QByteArray changedReal = m_real;
    changedReal[m_real.size() / 2] = '9';
    // 1000 × (279 + 341) = 620,000 bytes. The byte changed below is number 310,000, far from both
    // ends, so comparing only the start or the end of what was read would miss it.
    const QByteArray longLog = (m_real + m_complex).repeated(1000);
    ASSERT_GT(longLog.size(), 4 * 64 * 1024);
    QByteArray changedLong = longLog;
    changedLong[longLog.size() / 2] = '9';
    struct Case {
        const char *name;
        QByteArray read;                                   // the log when the showing read it
        std::function<void(SolutionLog &other)> meanwhile; // what another copy did then
        std::optional<QByteArray> after;                   // the log after the delete; none: deleted
    };
    const Case cases[] = {
        {"nothing added", m_real + m_complex, [](SolutionLog &) {}, std::nullopt},
        {"an empty log", {}, [](SolutionLog &) {}, std::nullopt},
        {"records appended since", m_real,
         [](SolutionLog &log) {
             // The reading consumed 279 bytes and the log has grown to 899. The delete must take
             // the first 279 and leave the 620 added since.
             log.append(kComplexRoots.coefficients, kComplexRoots.result);
             log.append(kRealRoots.coefficients, kRealRoots.result);
         },
         m_complex + m_real},
        {"a record appended to an empty log",
         {},
         [](SolutionLog &log) { log.append(kRealRoots.coefficients, kRealRoots.result); },
         m_real},
        {"deleted and written anew", m_real,
         [](SolutionLog &log) {
             // The new log starts with exactly the bytes that were read, yet none of them may go:
             // they belong to a record no showing has read. Comparing bytes is therefore not
             // enough; a delete in between has to be noticed too.
             log.remove();
             log.append(kRealRoots.coefficients, kRealRoots.result);
             log.append(kComplexRoots.coefficients, kComplexRoots.result);
         },
         m_real + m_complex},
        {"deleted by another showing that read more", m_real,
         [this](SolutionLog &log) {
             log.append(kComplexRoots.coefficients, kComplexRoots.result);
             LogExtent more;
             ASSERT_TRUE(readLogItems(log, more).ok);
             // This extent covers both records, so the log is deleted whole. The record appended
             // next equals the one the first showing read, but it is a new one and must stay.
             ASSERT_TRUE(log.removeRead(more));
             log.append(kRealRoots.coefficients, kRealRoots.result);
         },
         m_real},
        // The same file, the same length, other bytes.
        {"changed in place", m_real, [&](SolutionLog &log) { write(log.path(), other.first(m_real.size())); },
         other.first(m_real.size())},
        {"changed in place, still ending with CR LF", m_real,
         [&](SolutionLog &log) { overwrite(log.path(), m_real.size() / 2, "9"); }, changedReal},
        {"changed in place in the middle of a long log, a record appended since", longLog,
         [&](SolutionLog &log) {
             // One changed byte in the part that was read means nothing may be taken, so the long
             // log stays along with the record added after it.
             overwrite(log.path(), longLog.size() / 2, "9");
             log.append(kRealRoots.coefficients, kRealRoots.result);
         },
         changedLong + m_real},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(logPath(), c.read);
        // Two objects on one path stand for two copies of the program; what one does reaches the
        // other only through the files.
        SolutionLog shown(logPath()), otherCopy(logPath());
        LogExtent consumed;
        ASSERT_TRUE(readLogItems(shown, consumed).ok);
        c.meanwhile(otherCopy);
        // The result is not checked, because each case is judged by what is left on disk.
        shown.removeRead(consumed);
        if (c.after)
            EXPECT_EQ(contents(logPath()), *c.after);
        else
            EXPECT_FALSE(QFileInfo::exists(logPath()));
        // Some cases leave a log behind. Removing it here also means that the listing after the
        // loop shows just what lies beside the log.
        QFile::remove(logPath());
    }
    // tempa.dat.generation stays when the log is deleted, so it is expected here; any further name
    // would be a leftover.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), QStringList{u"tempa.dat.generation"_s})
        << "no temporary file left";
}

TEST_F(SolutionLogFile, TheLogRewrittenWithTheLaterRecordsKeepsItsAccess)
{
    SolutionLog log(logPath());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    // An unusual mode is set by hand, so a rewritten log that merely got the mode of a new file
    // would show. The delete below has 341 later bytes to keep, which makes it rewrite the log
    // instead of deleting it.
    ASSERT_EQ(::chmod(QFile::encodeName(logPath()).constData(), 0640), 0);
    LogExtent consumed;
    ASSERT_TRUE(readLogItems(log, consumed).ok);
    ASSERT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
    ASSERT_TRUE(log.removeRead(consumed));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(logPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(logPath()), m_complex);
}

TEST_F(SolutionLogFile, IsAtKnowsTheLogByAnyOfItsNames)
{
    SolutionLog log(logPath());
    // Neither the log nor its folder exists yet, so there is no file to compare and the path
    // itself has to be resolved, with its dots and doubled slash.
    EXPECT_TRUE(log.isAt(dataFolder() + u"/./../zorkun//tempa.dat"_s)) << "before the log exists";
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    ASSERT_EQ(
        ::link(QFile::encodeName(logPath()).constData(), QFile::encodeName(tempPath(u"hard"_s)).constData()),
        0);
    ASSERT_TRUE(QFile::link(logPath(), tempPath(u"soft"_s)));
    // Same bytes, different file: isAt must go by which file it is, not by what it holds.
    write(tempPath(u"copy"_s), m_real);

    EXPECT_TRUE(log.isAt(dataFolder() + u"/../zorkun//tempa.dat"_s));
    EXPECT_TRUE(log.isAt(tempPath(u"hard"_s)));
    EXPECT_TRUE(log.isAt(tempPath(u"soft"_s)));
    EXPECT_FALSE(log.isAt(tempPath(u"copy"_s)));
    EXPECT_FALSE(log.isAt(tempPath(u"missing"_s)));
    EXPECT_FALSE(log.isAt(dataFolder()));
}

// The first record fails (the disk is full from the first byte, or part-way):
// no empty log is left behind, since a log that is there but empty shows an
// empty box instead of the blank of no log. A log that was already there,
// empty, stays.
TEST_F(SolutionLogFile, AFailedFirstAppendLeavesNoLog)
{
    SolutionLog log(logPath());
    // Both limits are below the 279 bytes of the record. With 0 no byte gets in; with 100 a part
    // does and has to be undone along with the new file.
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{100}}) {
        test::FileSizeLimit limit(bytes);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
        EXPECT_FALSE(QFileInfo::exists(logPath())) << "limit " << bytes;
    }
    write(logPath(), {});
    {
        test::FileSizeLimit limit(100);
        EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    }
    // Existence is checked on its own because contents gives empty bytes for a missing file as
    // well.
    EXPECT_TRUE(QFileInfo::exists(logPath()));
    EXPECT_EQ(contents(logPath()), QByteArray());
}

// 10,000 records, 3 MB, read whole (its speed is measured by the benchmarks).
TEST_F(SolutionLogFile, ReadsALargeLog)
{
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += m_real + m_complex;
    // 5000 × (279 + 341) = 3,100,000 bytes, which hold 60,000 items.
    ASSERT_GT(bytes.size(), 3'000'000);
    write(logPath(), bytes);

    const LogItems read = readLogItems(SolutionLog(logPath()));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.items.size(), 5000 * (5 + 7));
    EXPECT_EQ(read.items.last(), u"x2=-1-2i");
}

} // namespace
