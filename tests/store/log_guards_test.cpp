// The log's guards against other processes and planted files: a lock held by
// another process for as long as it likes, files planted where the lock or
// the generation could be switched off, a damaged generation, a record cut
// off by a crash, files of another user, and no home folder at all.
#include "store/codepage.h"
#include "store/solution_log.h"

#include "support/files.h"
#include "support/lock_holder.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::kComplexRoots;
using test::kRealRoots;

namespace {

constexpr uid_t kNobody = 65534;

class LogGuards : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkdir(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString folder() const { return m_dir.filePath(u"zorkun"_s); }
    QString logPath() const { return folder() + u"/tempa.dat"_s; }
    QString generationPath() const { return logPath() + u".generation"_s; }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray contents(const QString &path) { return test::bytesOf(path).value_or("(none)"); }
    static void write(const QString &path, const QByteArray &bytes)
    {
        ASSERT_TRUE(test::writeFile(path, bytes));
    }

    const QByteArray m_real = test::recordInLog(kRealRoots);
    const QByteArray m_complex = test::recordInLog(kComplexRoots);

private:
    QTemporaryDir m_dir;
};

// With the lock held elsewhere no operation waits for it to be let go (the
// test would hang), and none loses a record: the append goes through, the
// reading shows the log, the delete after it keeps the log, Очистить
// deletes it. The program is told of each wait, for its busy cursor.
TEST_F(LogGuards, WithTheLockHeldElsewhereEveryOperationEndsAndKeepsEveryRecord)
{
    write(logPath(), m_real);
    SolutionLog log(logPath());
    LogExtent before;
    ASSERT_TRUE(log.readAll(before).ok);
    std::vector<bool> notices;
    log.setLockWaitNotice([&notices](bool waiting) { notices.push_back(waiting); });

    test::LockHolder holder(folder());
    ASSERT_TRUE(holder.locked());
    EXPECT_TRUE(log.append(kComplexRoots.coefficients, kComplexRoots.result));
    EXPECT_EQ(contents(logPath()), m_real + m_complex);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));

    LogExtent shown;
    const LogItems items = log.readAll(shown);
    EXPECT_TRUE(items.ok);
    EXPECT_EQ(items.items, kRealRoots.items + kComplexRoots.items);
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_FALSE(log.removeRead(before));
    EXPECT_EQ(contents(logPath()), m_real + m_complex) << "kept whole";
    EXPECT_EQ(notices.size(), 8u);

    holder.release();
    EXPECT_TRUE(log.removeRead(shown)) << "the same showing, once the lock is free";
    EXPECT_FALSE(QFile::exists(logPath()));

    test::LockHolder again(folder());
    ASSERT_TRUE(again.locked());
    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_TRUE(log.remove());
    EXPECT_FALSE(QFile::exists(logPath()));
}

// Nothing planted beside the log switches the lock off: the lock is the
// folder itself. Planted where the generation is kept, such a file makes
// every showing one whose delete keeps the log; Очистить still deletes the
// log, and a file it can replace gets a fresh generation there.
TEST_F(LogGuards, PlantedFilesNeitherSwitchTheLockOffNorLetADeleteRunUnchecked)
{
    const QString token = tempPath(u"token"_s);
    write(token, QByteArray(32, 'a') + '\n');
    const struct Plant {
        const char *name;
        std::function<bool(const QString &)> make;
        bool readable;    // a generation read through it
        bool replaceable; // by Очистить
    } plants[] = {
        {"a folder", [](const QString &p) { return QDir().mkdir(p); }, false, false},
        {"a link to /dev/null", [](const QString &p) { return QFile::link(u"/dev/null"_s, p); }, false, true},
        {"a FIFO", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         false, true},
        {"a link to a token", [&token](const QString &p) { return QFile::link(token, p); }, false, true},
        {"an unreadable file",
         [&token](const QString &p) { return QFile::copy(token, p) && QFile::setPermissions(p, {}); },
         geteuid() == 0, true},
    };
    for (const Plant &plant : plants) {
        for (const QString &at : {logPath() + u".lock"_s, generationPath()}) {
            SCOPED_TRACE(std::string(plant.name) + " at " + at.toStdString());
            ASSERT_TRUE(QDir(folder()).removeRecursively() && QDir().mkdir(folder()));
            write(logPath(), m_real);
            ASSERT_TRUE(plant.make(at));
            SolutionLog log(logPath());
            LogExtent shown;
            ASSERT_TRUE(log.readAll(shown).ok);
            {
                test::LockHolder holder(folder());
                ASSERT_TRUE(holder.locked());
                EXPECT_FALSE(log.removeRead(shown)) << "the lock holds";
            }
            EXPECT_EQ(contents(logPath()), m_real);
            if (at != generationPath() || plant.readable) {
                EXPECT_TRUE(log.removeRead(shown));
                continue;
            }
            EXPECT_FALSE(log.removeRead(shown)) << "no generation read: nothing deleted";
            EXPECT_EQ(contents(logPath()), m_real);
            EXPECT_TRUE(log.remove());
            ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
            ASSERT_TRUE(log.readAll(shown).ok);
            EXPECT_EQ(log.removeRead(shown), plant.replaceable);
        }
    }
}

// A generation that does not read back exactly as it was written matches no
// showing: a damaged one, a number (a count that could wrap), one cut or
// grown. The showing's delete then keeps the log, even when a new file got
// the old one's inode and begins with the same record.
TEST_F(LogGuards, AGenerationThatDoesNotReadBackExactlyDeletesNothing)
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
    };
    for (const QByteArray &text : damaged) {
        SCOPED_TRACE(text.toStdString());
        write(logPath(), m_real);
        write(generationPath(), text);
        SolutionLog log(logPath());
        LogExtent shown;
        ASSERT_TRUE(log.readAll(shown).ok);
        EXPECT_FALSE(log.removeRead(shown));
        EXPECT_EQ(contents(logPath()), m_real);

        // The generation damaged after the showing.
        write(generationPath(), token);
        ASSERT_TRUE(log.readAll(shown).ok);
        write(generationPath(), text);
        EXPECT_FALSE(log.removeRead(shown));
        EXPECT_EQ(contents(logPath()), m_real);
    }
    // The same token written back is the same generation.
    write(generationPath(), token);
    SolutionLog log(logPath());
    LogExtent shown;
    ASSERT_TRUE(log.readAll(shown).ok);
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
    ASSERT_TRUE(log.readAll(shown).ok);
    EXPECT_FALSE(log.removeRead(shown)) << "ended inside a record";

    ASSERT_TRUE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_EQ(contents(logPath()), torn + "\r\n" + m_real);
    const LogItems items = log.readAll(shown);
    ASSERT_TRUE(items.ok);
    EXPECT_EQ(items.items.first(kRealRoots.items.size()), kRealRoots.items);
    EXPECT_EQ(items.items.last(kRealRoots.items.size()), kRealRoots.items);
    EXPECT_TRUE(log.removeRead(shown));

    // A showing from before the append, its delete after it.
    write(logPath(), torn);
    ASSERT_TRUE(log.readAll(shown).ok);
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
    EXPECT_FALSE(log.readAll().ok);
    EXPECT_EQ(contents(logPath()), m_real);
    ASSERT_TRUE(QFile::remove(logPath()));

    write(logPath(), m_real);
    LogExtent shown;
    ASSERT_TRUE(log.readAll(shown).ok);
    ASSERT_TRUE(giveAway(generationPath()));
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_EQ(contents(logPath()), m_real);
    ASSERT_TRUE(QFile::remove(logPath()));

    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(giveAway(folder()));
    EXPECT_FALSE(log.append(kRealRoots.coefficients, kRealRoots.result));
    EXPECT_FALSE(QFile::exists(logPath()));
    write(logPath(), m_real); // root's own file in the other user's folder
    EXPECT_FALSE(log.readAll().ok);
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
    EXPECT_FALSE(log.readAll(shown).ok);
    EXPECT_FALSE(log.removeRead(shown));
    EXPECT_FALSE(log.remove());

    QDir::setCurrent(cwd);
    qInstallMessageHandler(previous);
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(messages, QStringList());
}

} // namespace
