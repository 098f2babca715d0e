// The saved solution file: its exact bytes, and that a save which cannot
// finish leaves the folder as it was.
#include "store/saved_solution.h"

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

class SavedSolution : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    [[nodiscard]] QString path(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray contents(const QString &file) { return test::bytesOf(file).value_or("<unreadable>"); }
    static void write(const QString &file, const QByteArray &bytes)
    {
        ASSERT_TRUE(test::writeFile(file, bytes));
    }
    // Every entry below the folder, with its size, so a stray temporary file
    // or a changed file shows.
    [[nodiscard]] QStringList listing() const { return test::listing(m_dir.path()); }

    QTemporaryDir m_dir;
};

TEST_F(SavedSolution, HoldsTheShownTextAndOneMoreLineEndInWindows1251)
{
    struct Case {
        QString shown;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u" "_s, QByteArray::fromHex("200D0A")},  // the box's starting blank
        {QString(), QByteArray::fromHex("0D0A")}, // an empty box
        {u"Решение уровнения\r\nx1 =-1+2i\r\n"_s,
         QByteArray::fromHex("D0E5F8E5EDE8E520F3F0EEE2EDE5EDE8FF0D0A") + "x1 =-1+2i\r\n\r\n"},
    };
    for (const Case &c : cases) {
        const QString file = path(u"решение.txt"_s);
        ASSERT_TRUE(saveSolution(file, c.shown)) << c.shown.toStdString();
        EXPECT_EQ(contents(file), c.bytes);
    }
    EXPECT_EQ(listing(), QStringList{u"решение.txt 32"_s})
        << "each save replaced the one before; no temporary files stay";
}

TEST_F(SavedSolution, ReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
    const QString file = path(u"old.txt"_s);
    write(file, QByteArray(500, 'o'));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));

    ASSERT_TRUE(saveSolution(file, u"x2=1"));
    EXPECT_EQ(contents(file), "x2=1\r\n");
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(listing(), QStringList{u"old.txt 6"_s});
}

// Root writes through read-only folders, so the failures here are of other
// kinds: a file where a folder should be, a folder or a pipe as the target, a
// file system that takes no new files, a wildcard name.
TEST_F(SavedSolution, ATargetThatNamesNoCreatableFileChangesNothing)
{
    write(path(u"plain"_s), "p");
    write(path(u"keep.txt"_s), "old");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"pipe"_s)).constData(), 0600), 0);
    const QStringList before = listing();

    const QString targets[] = {
        path(u"plain/solution.txt"_s),
        path(u"folder"_s),
        path(u"pipe"_s),
        path(u"*.txt"_s),
        path(u"solution?.txt"_s),
        path(u"folder/"_s),
        u"/proc/zorkun-solution.txt"_s,
    };
    for (const QString &target : targets) {
        EXPECT_FALSE(saveSolution(target, u"x1=2  x2=1\r\n")) << target.toStdString();
        EXPECT_EQ(listing(), before) << target.toStdString();
    }
    EXPECT_EQ(contents(path(u"keep.txt"_s)), "old");
    EXPECT_TRUE(QFileInfo(path(u"folder"_s)).isDir());
    EXPECT_FALSE(QFileInfo::exists(u"/proc/zorkun-solution.txt"_s));
}

// A disk that fills up part-way: the old file stays whole and the cut-off
// copy is gone. A short text stays in Qt's write buffer until the end, a long
// one goes out while it is written: both are cut off.
TEST_F(SavedSolution, AWriteCutOffPartWayKeepsTheOldFileWhole)
{
    const QString file = path(u"keep.txt"_s);
    write(file, "old solution\r\n");
    const QStringList before = listing();

    for (const qsizetype length : {6'000, 100'000}) {
        SCOPED_TRACE(length);
        const QString text(length, u'ж');
        bool saved = true;
        {
            test::FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.active());
            saved = saveSolution(file, text);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(contents(file), "old solution\r\n");
        EXPECT_EQ(listing(), before);
    }

    const QString large(100'000, u'ж');
    ASSERT_TRUE(saveSolution(file, large)) << "works again without the limit";
    EXPECT_EQ(QFileInfo(file).size(), 100'002);
}

} // namespace
