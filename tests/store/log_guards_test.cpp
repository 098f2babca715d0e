// The log's guards against other processes and planted files: a lock held by
// another process for as long as it likes, files planted where the lock or
// the generation could be switched off, a damaged generation, a record cut
// off by a crash, files of another user, and no home folder at all.
#include "store/codepage.h"
#include "store/solution_log.h"

#include "support/files.h"
#include "support/lock_holder.h"
#include "support/log_folder.h"
#include "support/log_read.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::kComplexRoots;
using test::kRealRoots;
using test::LogItems;
using test::readLogItems;

namespace {

constexpr uid_t kNobody = 65534;

class LogGuards : public test::LogFolder {};

// With the lock held elsewhere no operation waits for it to be let go (the
// test would hang), and none changes the log: the records wait, in order,
// the reading shows the log as it stands, the delete after it keeps the log,
// Очистить waits too. The program is told of each wait, for its busy
// cursor. Once the lock is free, what waited is done, exactly once: the
// clear takes only what the log held at its click, the records go after it
// in the order they were solved.
TEST_F(LogGuards, WithTheLockHeldElsewhereTheRecordsWaitAndAreWrittenOnceInOrder)
{
    write(logPath(), m_real);
    SolutionLog log(logPath());
    LogExtent before;
    ASSERT_TRUE(readLogItems(log, before).ok);
    std::vector<bool> notices;
    log.setLockWaitNotice([&notices](bool waiting) { notices.push_back(waiting); });

    test::LockHolder holder(folder());
    ASSERT_TRUE(holder.locked());
    EXPECT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
    EXPECT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_EQ(contents(logPath()), m_real) << "no write without the lock";
    EXPECT_TRUE(log.hasWaiting());
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(log.writeWaiting());
    EXPECT_EQ(notices.size(), 4u) << "asking again shows no busy cursor";

    LogExtent shown;
    const LogItems items = readLogItems(log, shown);
    EXPECT_TRUE(items.ok);
    EXPECT_EQ(items.items, kRealRoots.items);
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_FALSE(log.removeRead(before));
    EXPECT_EQ(contents(logPath()), m_real) << "kept whole";
    EXPECT_EQ(notices.size(), 10u);

    holder.release();
    EXPECT_TRUE(log.writeWaiting());
    EXPECT_FALSE(log.hasWaiting());
    EXPECT_EQ(contents(logPath()), m_real + m_complex + m_real);
    EXPECT_TRUE(log.writeWaiting()) << "nothing waits: nothing written twice";
    EXPECT_EQ(contents(logPath()), m_real + m_complex + m_real);
    EXPECT_TRUE(log.removeRead(shown)) << "the same showing, once the lock is free";
    EXPECT_EQ(contents(logPath()), m_complex + m_real);

    // Очистить with the lock busy: this copy's waiting records were solved
    // before it and go with the log; another copy's record appended after
    // the click stays.
    test::LockHolder again(folder());
    ASSERT_TRUE(again.locked());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_TRUE(log.remove());
    EXPECT_EQ(contents(logPath()), m_complex + m_real);
    again.release();
    SolutionLog other(logPath());
    ASSERT_TRUE(other.append(kComplexRoots.coefficients, kComplexRoots.result));
    EXPECT_TRUE(log.writeWaiting());
    EXPECT_EQ(contents(logPath()), m_complex);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), (QStringList{u"tempa.dat"_s, u"tempa.dat.generation"_s}))
        << "no waiting file left";
}

// Nothing planted beside the log switches the lock off: the lock is the
// folder itself. Planted where the generation is kept, such a file makes
// the showing that read it keep the log, but the next showing with the lock
// puts a new generation there, and its delete works again.
TEST_F(LogGuards, PlantedFilesNeitherSwitchTheLockNorTheDeletesOff)
{
    const QString token = tempPath(u"token"_s);
    write(token, QByteArray(32, 'a') + '\n');
    const struct Plant {
        const char *name;
        std::function<bool(const QString &)> make;
        bool readable = false; // a generation read through it
    } plants[] = {
        {"an empty folder", [](const QString &p) { return QDir().mkdir(p); }},
        {"a folder with a file",
         [](const QString &p) { return QDir().mkdir(p) && test::writeFile(p + u"/x"_s, "x"); }},
        {"a link to /dev/null", [](const QString &p) { return QFile::link(u"/dev/null"_s, p); }},
        {"a FIFO", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"a link to a token", [&token](const QString &p) { return QFile::link(token, p); }},
        {"an unreadable file",
         [&token](const QString &p) { return QFile::copy(token, p) && QFile::setPermissions(p, {}); },
         geteuid() == 0},
    };
    for (const Plant &plant : plants) {
        for (const QString &at : {logPath() + u".lock"_s, generationPath()}) {
            SCOPED_TRACE(std::string(plant.name) + " at " + at.toStdString());
            ASSERT_TRUE(QDir(folder()).removeRecursively() && QDir().mkdir(folder()));
            write(logPath(), m_real);
            ASSERT_TRUE(plant.make(at));
            SolutionLog log(logPath());
            log.setLockWait(std::chrono::milliseconds(0));
            LogExtent shown;
            if (at != generationPath()) {
                ASSERT_TRUE(readLogItems(log, shown).ok);
            }
            {
                test::LockHolder holder(folder());
                ASSERT_TRUE(holder.locked());
                if (at == generationPath()) {
                    ASSERT_TRUE(readLogItems(log, shown).ok) << "read without the lock";
                }
                EXPECT_FALSE(log.removeRead(shown)) << "the lock holds";
            }
            EXPECT_EQ(contents(logPath()), m_real);
            const bool unreadable = at == generationPath() && !plant.readable;
            EXPECT_EQ(log.removeRead(shown), !unreadable);
            if (!unreadable)
                continue;
            EXPECT_EQ(contents(logPath()), m_real) << "no generation read: nothing deleted";
            ASSERT_TRUE(readLogItems(log, shown).ok);
            EXPECT_TRUE(log.removeRead(shown)) << "the next showing's delete works";
            EXPECT_FALSE(QFile::exists(logPath()));
        }
    }
}

// A generation that does not read back exactly as it was written matches no
// showing: a damaged one, a number (a count that could wrap), one cut,
// grown, upper-case, padded or sparse. The delete of a showing that read it
// without the lock, or of one before it was damaged, keeps the log, even
// when a new file got the old one's inode and begins with the same record;
// the next showing with the lock replaces it, and its delete works.
TEST_F(LogGuards, AGenerationThatDoesNotReadBackExactlyIsReplacedAndDeletesNothingMeanwhile)
{
    const QByteArray token = QByteArray(32, 'a') + '\n';
    const QByteArray damaged[] = {
        "abc\n",
        "18446744073709551615\n",
        "0\n",
        "",
        token.first(32),
        token + token,
        QByteArray(31, 'a') + "A\n",
        QByteArray(31, 'a') + "g\n",
        QByteArray(31, 'a') + " \n",
        QByteArray(33, '\0'),
        QByteArray(1 << 20, 'a'),
    };
    for (const QByteArray &text : damaged) {
        SCOPED_TRACE(text.first(std::min<qsizetype>(text.size(), 40)).toStdString());
        SolutionLog log(logPath());
        log.setLockWait(std::chrono::milliseconds(0));
        LogExtent shown;
        write(logPath(), m_real);
        write(generationPath(), text);
        {
            test::LockHolder holder(folder());
            ASSERT_TRUE(holder.locked());
            ASSERT_TRUE(readLogItems(log, shown).ok);
        }
        EXPECT_FALSE(log.removeRead(shown));
        EXPECT_EQ(contents(logPath()), m_real);

        // The generation damaged after the showing.
        write(generationPath(), token);
        ASSERT_TRUE(readLogItems(log, shown).ok);
        write(generationPath(), text);
        EXPECT_FALSE(log.removeRead(shown));
        EXPECT_EQ(contents(logPath()), m_real);

        ASSERT_TRUE(readLogItems(log, shown).ok);
        EXPECT_TRUE(log.removeRead(shown)) << "the next showing's delete works";
        EXPECT_FALSE(QFile::exists(logPath()));
    }
    // The same token written back is the same generation.
    write(logPath(), m_real);
    write(generationPath(), token);
    SolutionLog log(logPath());
    LogExtent shown;
    ASSERT_TRUE(readLogItems(log, shown).ok);
    EXPECT_EQ(contents(generationPath()), token);
    EXPECT_TRUE(log.removeRead(shown));
}

// kill -9 during an append can leave a record cut off part-way. The next
// append starts its record on a line of its own and keeps the cut bytes; the
// showing of such a log has every whole record's items; a delete after a
// showing that ended in the cut record keeps the log until an append has
// ended that record's line.
TEST_F(LogGuards, ARecordNeverJoinsOneCutOffByACrash)
{
    const QByteArray torn = m_real + m_complex.first(100);
    write(logPath(), torn);
    SolutionLog log(logPath());
    LogExtent shown;
    ASSERT_TRUE(readLogItems(log, shown).ok);
    EXPECT_FALSE(log.removeRead(shown)) << "ended inside a record";

    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_EQ(contents(logPath()), torn + "\r\n" + m_real);
    const LogItems items = readLogItems(log, shown);
    ASSERT_TRUE(items.ok);
    EXPECT_EQ(items.items.first(kRealRoots.items.size()), kRealRoots.items);
    EXPECT_EQ(items.items.last(kRealRoots.items.size()), kRealRoots.items);
    EXPECT_TRUE(log.removeRead(shown));

    // A showing from before the append, its delete after it.
    write(logPath(), torn);
    ASSERT_TRUE(readLogItems(log, shown).ok);
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_EQ(contents(logPath()), torn + "\r\n" + m_real);
}

// A log, a folder or a generation of another user is never used: no record
// goes into it, nothing of it is shown, nothing of it is deleted after a
// showing. Root can plant such files; another user cannot make them.
TEST_F(LogGuards, FilesOfAnotherUserAreNeverUsed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const auto giveAway = [](const QString &path) {
        return chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    };
    SolutionLog log(logPath());

    write(logPath(), m_real);
    ASSERT_TRUE(QFile::setPermissions(logPath(), QFileDevice::Permissions(0x6666)));
    ASSERT_TRUE(giveAway(logPath()));
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_FALSE(readLogItems(log).ok);
    EXPECT_EQ(contents(logPath()), m_real);
    ASSERT_TRUE(QFile::remove(logPath()));

    write(logPath(), m_real);
    LogExtent shown;
    ASSERT_TRUE(readLogItems(log, shown).ok);
    ASSERT_TRUE(giveAway(generationPath()));
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_EQ(contents(logPath()), m_real);
    ASSERT_TRUE(QFile::remove(logPath()));

    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(giveAway(folder()));
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_FALSE(QFile::exists(logPath()));
    write(logPath(), m_real); // root's own file in the other user's folder
    EXPECT_FALSE(readLogItems(log).ok);
}

// A data folder that is a link, even to a folder of the user, is no folder
// of the log's: the lock would be taken on whatever it points to.
TEST_F(LogGuards, ADataFolderThatIsALinkIsNotUsed)
{
    const QString linked = folder() + u"-link"_s;
    ASSERT_TRUE(QFile::link(folder(), linked));
    SolutionLog log(linked + u"/tempa.dat"_s);
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_FALSE(QFile::exists(logPath()));
}

// No home folder, no log path: nothing is created, in the working folder or
// anywhere, and nothing is printed.
TEST_F(LogGuards, WithNoPathNothingIsCreatedAndNothingPrinted)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { messages << m; });
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder()));

    SolutionLog log{QString()};
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    LogExtent shown;
    EXPECT_FALSE(readLogItems(log, shown).ok);
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_FALSE(log.remove());

    QDir::setCurrent(cwd);
    qInstallMessageHandler(previous);
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(messages, QStringList());
}

} // namespace
