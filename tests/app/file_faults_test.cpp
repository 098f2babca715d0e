// File faults behind the main window's Solve command and window b's Да
// choice, offscreen: the data folder cannot be created, the log path is a
// folder, a FIFO or a link, the log is read-only, a write stops part-way (a
// full disk); the saved file's target cannot be written, or its write stops
// part-way. None shows a message, the boxes show what the command leaves
// behind, and no file ends half-written.
//
// The tests run as root here, and root writes through file permissions. So a
// read-only file is tested in a child process that has given up root for the
// "nobody" user; a run as an ordinary user does the same in-process.
#include "app/detail_window_b.h"
#include "app/main_window_for1.h"
#include "start/file_size_signal.h"
#include "store/codepage.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/lock_holder.h"
#include "support/modal.h"
#include "support/program_run.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;
using test::MessageBoxAnswerer;

// A real-roots and a complex-mode equation, what each shows and its record.
using Equation = test::WorkedExample;
const Equation &kReal = test::kRealRoots;
const Equation &kComplex = test::kComplexRoots;
using test::recordInLog;

using test::bytesOf;
using test::writeFile;

// Every entry below a folder with its size and its bytes' hash: shows any
// file written, changed or left behind. The log's generation file, which a
// reading of the log makes beside it, is left out.
QStringList listing(const QString &folder)
{
    return test::listing(folder, test::EntryDetail::BytesHash,
                         [](const QFileInfo &entry) { return entry.fileName() == u"tempa.dat.generation"; });
}

// Runs a check in a child process, after a set-up step there; the check
// returns what went wrong, or nothing. A child ended by a signal says so.
QString inChildProcess(const std::function<QString()> &setUp, const std::function<QString()> &check)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return u"no pipe"_s;
    const pid_t child = fork();
    if (child < 0)
        return u"no fork"_s;
    if (child == 0) {
        close(pipeFds[0]);
        QString problems = setUp();
        if (problems.isEmpty())
            problems = check();
        const QByteArray report = problems.toUtf8();
        const ssize_t written = write(pipeFds[1], report.constData(), report.size());
        _exit(written == report.size() ? 0 : 1);
    }
    close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return u"the child process was ended by signal "_s + QString::number(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"the child process failed: "_s + QString::fromUtf8(report);
    return QString::fromUtf8(report);
}

// Runs a check that must not have root's powers over files: in a child
// process that has become "nobody" when the test runs as root.
constexpr uid_t kNobody = 65534;

QString withoutRootPowers(const std::function<QString()> &check)
{
    if (geteuid() != 0)
        return check();
    return inChildProcess(
        [] {
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                return u"cannot give up root"_s;
            return QString();
        },
        check);
}

// Makes paths the own files of the user withoutRootPowers() runs its check
// as (the program uses no log of another user's).
bool handOverToTheCheck(const QStringList &paths)
{
    return geteuid() != 0 || std::all_of(paths.begin(), paths.end(), [](const QString &path) {
               return chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
           });
}

// One run of the program with its main window shown, on a log path.
class ShownRun : public test::ProgramRun {
public:
    explicit ShownRun(const QString &logPath) : ProgramRun(logPath) { main().Show(); }

    for1 &main() { return program.main(); }

    void solve(const Equation &e)
    {
        main().Проверка1->setChecked(e.complexMode);
        main().Текст1->setText(e.coefficients.a);
        main().Текст2->setText(e.coefficients.b);
        main().Текст3->setText(e.coefficients.c);
        main().SkinButton1->click();
    }
    // The roots shown and the coefficients kept, as after a solve that could
    // not be logged; the differences as text.
    QString showsSolved(const Equation &e)
    {
        const QStringList boxes{main().Текст1->text(), main().Текст2->text(), main().Текст3->text(),
                                main().x1->text(), main().x2->text()};
        const QStringList expected{e.coefficients.a, e.coefficients.b, e.coefficients.c, e.result.x1,
                                   e.result.x2};
        return boxes == expected ? QString()
                                 : u"boxes "_s + boxes.join(u'|') + u" instead of "_s + expected.join(u'|');
    }
};

QString noMessages(const MessageBoxAnswerer &answerer)
{
    return answerer.seen().empty() ? QString() : u"a message box: "_s + answerer.seen().front().text;
}

// ---- The Solve command -------------------------------------------------

struct Unwritable {
    const char *name;
    // Makes the fault below the folder and gives the log path.
    std::function<QString(const QString &folder)> prepare;
    bool needsNoRoot = false;
    bool needsRoot = false; // to plant a file of another user
};

class SolveWithAnUnwritableLog : public ::testing::TestWithParam<Unwritable> {};

// The append fails: the roots are shown all the same, silently, and nothing
// is written anywhere.
TEST_P(SolveWithAnUnwritableLog, ShowsTheRootsWithoutAMessageAndWritesNothing)
{
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can plant a file of another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = GetParam().prepare(dir.path());
    ASSERT_FALSE(logPath.isEmpty());
    const QStringList before = listing(dir.path());

    const auto check = [&] {
        QString problems;
        for (const Equation &e : {kReal, kComplex}) {
            ShownRun run(logPath);
            MessageBoxAnswerer answerer;
            run.solve(e);
            for (const QString &p : {run.showsSolved(e), noMessages(answerer)})
                if (!p.isEmpty())
                    problems += QString::fromLatin1(e.name) + u": "_s + p + u'\n';
        }
        return problems;
    };
    if (GetParam().needsNoRoot) {
        // The child reaches the files through folders open to all.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        EXPECT_EQ(withoutRootPowers(check).toStdString(), "");
    } else {
        EXPECT_EQ(check().toStdString(), "");
    }
    EXPECT_EQ(listing(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SolveWithAnUnwritableLog,
    ::testing::Values( // A log another user planted, open for everyone to write.
        Unwritable{"log_of_another_user",
                   [](const QString &folder) {
                       const QString log = folder + u"/zorkun/tempa.dat"_s;
                       if (!QDir().mkpath(folder + u"/zorkun"_s) || !writeFile(log, "x")
                           || chmod(QFile::encodeName(log).constData(), 0666) != 0
                           || chown(QFile::encodeName(log).constData(), kNobody, kNobody) != 0)
                           return QString();
                       return log;
                   },
                   false, true},
        Unwritable{"data_folder_below_a_file",
                   [](const QString &folder) {
                       return writeFile(folder + u"/share"_s, "x") ? folder + u"/share/zorkun/tempa.dat"_s
                                                                   : QString();
                   }},
        Unwritable{"log_path_is_a_folder",
                   [](const QString &folder) {
                       const QString log = folder + u"/zorkun/tempa.dat"_s;
                       return QDir().mkpath(log) ? log : QString();
                   }},
        // An earlier record, the file and its folder read-only.
        Unwritable{"read_only_log",
                   [](const QString &folder) {
                       const QString data = folder + u"/zorkun"_s;
                       const QString log = data + u"/tempa.dat"_s;
                       if (!QDir().mkpath(data) || !writeFile(log, recordInLog(kReal))
                           || !handOverToTheCheck({data, log})
                           || chmod(QFile::encodeName(log).constData(), 0444) != 0
                           || chmod(QFile::encodeName(data).constData(), 0555) != 0)
                           return QString();
                       return log;
                   },
                   true},
        // What stands at the log path is no regular file: never waited on,
        // never followed.
        Unwritable{"log_path_is_a_fifo",
                   [](const QString &folder) {
                       const QString log = folder + u"/zorkun/tempa.dat"_s;
                       return QDir().mkpath(folder + u"/zorkun"_s)
                                      && mkfifo(QFile::encodeName(log).constData(), 0600) == 0
                                  ? log
                                  : QString();
                   }},
        Unwritable{"log_path_links_to_dev_zero",
                   [](const QString &folder) {
                       const QString log = folder + u"/zorkun/tempa.dat"_s;
                       return QDir().mkpath(folder + u"/zorkun"_s) && QFile::link(u"/dev/zero"_s, log)
                                  ? log
                                  : QString();
                   }},
        Unwritable{"log_path_links_to_a_log",
                   [](const QString &folder) {
                       const QString log = folder + u"/zorkun/tempa.dat"_s;
                       const QString real = folder + u"/elsewhere.dat"_s;
                       return QDir().mkpath(folder + u"/zorkun"_s) && writeFile(real, recordInLog(kReal))
                                      && QFile::link(real, log)
                                  ? log
                                  : QString();
                   }}),
    [](const ::testing::TestParamInfo<Unwritable> &info) { return std::string(info.param.name); });

// A disk that fills up in the middle of a record: the roots are shown, the
// record is cut back whole, and the log goes on from its last complete record.
TEST(SolveWithAFullDisk, LeavesTheLogAtItsLastCompleteRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    ShownRun run(logPath);
    MessageBoxAnswerer answerer;

    run.solve(kReal);
    ASSERT_EQ(bytesOf(logPath), recordInLog(kReal));
    {
        test::FileSizeLimit limit(static_cast<rlim_t>(recordInLog(kReal).size()) + 100);
        ASSERT_TRUE(limit.active());
        run.solve(kComplex);
    }
    EXPECT_EQ(run.showsSolved(kComplex).toStdString(), "");
    EXPECT_EQ(noMessages(answerer).toStdString(), "");
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal)) << "no part of the cut record remains";

    run.solve(kComplex);
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal) + recordInLog(kComplex));
}

// Another copy holding the log's lock (stopped with Ctrl+Z) for as long as
// it likes freezes no click and changes nothing: Решить shows the roots and
// its record waits, Подробное решение shows the log as it stands, Нет keeps
// it, Очистить waits too; the busy cursor is gone after each, and the
// program asks again, out of the user's way, until the lock is free. Then
// the clear takes what the log held at its click, and the records solved
// after it reach the log in order, once. (The test would hang otherwise.)
TEST(AnotherCopyHoldingTheLock, FreezesNoClickAndTheRecordsWaitForIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    ShownRun run(logPath);
    MessageBoxAnswerer answerer;
    run.solve(kReal); // makes the folder
    test::LockHolder holder(dir.filePath(u"zorkun"_s));
    ASSERT_TRUE(holder.locked());

    run.solve(kComplex);
    EXPECT_EQ(run.showsSolved(kComplex).toStdString(), "");
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal)) << "no write without the lock";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(run.program.askingAgain());
    run.program.writeWaitingRecords();
    EXPECT_TRUE(run.program.askingAgain()) << "still taken";

    run.main().SkinButton3->click();
    b *w = run.program.detailWindow();
    ASSERT_TRUE(w && w->isLoaded());
    EXPECT_EQ(w->shownText(), kReal.items.join(u"\r\n"_s) + u"\r\n"_s);
    w->SkinButton2->click();
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal)) << "Нет kept the log";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    run.main().SkinButton2->click();
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal)) << "Очистить waits";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    run.solve(kReal);
    run.solve(kComplex);

    holder.release();
    run.program.writeWaitingRecords();
    EXPECT_FALSE(run.program.askingAgain());
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal) + recordInLog(kComplex));
    EXPECT_EQ(noMessages(answerer).toStdString(), "");
}

// A run that ends while its record waits gives the lock a last chance: free
// by then, the record is written before the run is gone.
TEST(AnotherCopyHoldingTheLock, ARunEndingWhileItsRecordWaitsWritesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    {
        ShownRun run(logPath);
        run.solve(kReal);
        test::LockHolder holder(dir.filePath(u"zorkun"_s));
        ASSERT_TRUE(holder.locked());
        run.solve(kComplex);
        EXPECT_EQ(bytesOf(logPath), recordInLog(kReal));
    }
    EXPECT_EQ(bytesOf(logPath), recordInLog(kReal) + recordInLog(kComplex));
    EXPECT_EQ(QDir(dir.filePath(u"zorkun"_s)).entryList(QDir::Files), QStringList{u"tempa.dat"_s});
}

// ---- Да in window b ----------------------------------------------------

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"zorkun"_s));
        // Some 6 KB: more than a small write limit lets through.
        ASSERT_TRUE(writeFile(logPath, (recordInLog(kReal) + recordInLog(kComplex)).repeated(10)));
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"saved"_s));
        ASSERT_TRUE(writeFile(target, "an earlier solution\r\n"));
    }

    // Да on window b with the target chosen in the Save As dialog, the
    // disk filling up after 1 KB when fullDisk; the differences from what a
    // failed save leaves, as text.
    QString yesFailsAndKeepsEverything(bool fullDisk)
    {
        const QStringList before = listing(dir.path());
        ShownRun run(logPath);
        MessageBoxAnswerer answerer;
        run.main().SkinButton3->click();
        b *w = run.program.detailWindow();
        if (!w || !w->isLoaded() || w->shownText().size() < 4096)
            return u"window b did not show the log"_s;
        w->dialog->setAnswerer([this] { return target; });
        if (fullDisk) {
            test::FileSizeLimit limit(1024);
            if (!limit.active())
                return u"no file size limit"_s;
            w->SkinButton1->click();
        } else {
            w->SkinButton1->click();
        }

        QString problems;
        if (w->isLoaded())
            problems += u"window b stays open\n"_s;
        if (!run.main().window()->isVisible())
            problems += u"the main window stays hidden\n"_s;
        problems += noMessages(answerer);
        if (listing(dir.path()) != before)
            problems += u"files changed: "_s + listing(dir.path()).join(u", "_s);
        return problems;
    }

    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"zorkun/tempa.dat"_s);
    const QString target = dir.filePath(u"saved/решение.txt"_s);
};

// The disk fills up while the text is written: the old file stays whole,
// no cut-off copy is left beside it, and the log stays for another try.
TEST_F(SaveFaults, AWriteCutOffPartWayKeepsTheOldFileAndTheLog)
{
    EXPECT_EQ(yesFailsAndKeepsEverything(true).toStdString(), "");
}

// A folder the user may not write to, with a file of someone else's in it.
TEST_F(SaveFaults, ATargetTheUserCannotWriteKeepsTheOldFileAndTheLog)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"zorkun"_s)).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(logPath).constData(), 0666), 0);
    ASSERT_TRUE(handOverToTheCheck({dir.filePath(u"zorkun"_s), logPath}));
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"saved"_s)).constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0444), 0);
    EXPECT_EQ(withoutRootPowers([this] { return yesFailsAndKeepsEverything(false); }).toStdString(), "");
}

// A file-size limit (ulimit -f) set on the program as it starts: the kernel
// would end it with SIGXFSZ in the middle of a write. With the program's own
// set-up, and nothing else ignoring the signal, an append across the limit
// is cut back whole and a save across it keeps the old file, as on a full
// disk.
TEST_F(SaveFaults, AFileSizeLimitFailsTheWritesInsteadOfEndingTheProgram)
{
    const QStringList before = listing(dir.path());
    const auto limitTo = [](qint64 bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto check = [&]() -> QString {
        if (std::signal(SIGXFSZ, SIG_DFL) == SIG_ERR)
            return u"cannot restore SIGXFSZ"_s;
        ignoreFileSizeSignal();
        const QByteArray log = bytesOf(logPath).value_or(QByteArray());
        ShownRun run(logPath);
        MessageBoxAnswerer answerer;
        QString problems;

        if (!limitTo(log.size() + 100))
            return u"no file size limit"_s;
        run.solve(kComplex);
        problems += run.showsSolved(kComplex);
        if (bytesOf(logPath) != log)
            problems += u"the log changed on the append\n"_s;

        if (!limitTo(1024))
            return u"no file size limit"_s;
        run.main().SkinButton3->click();
        b *w = run.program.detailWindow();
        if (!w || w->shownText().size() < 4096)
            return problems + u"window b did not show the log"_s;
        w->dialog->setAnswerer([this] { return target; });
        w->SkinButton1->click();
        if (w->isLoaded())
            problems += u"window b stays open\n"_s;
        return problems + noMessages(answerer);
    };
    EXPECT_EQ(inChildProcess([] { return QString(); }, check).toStdString(), "");
    EXPECT_EQ(listing(dir.path()), before) << "the log, the old file, and nothing beside them";
}

// A folder the user may not write to, holding a file the user may write: the
// file is rewritten in place and the log deleted. A new name there still
// names no creatable file: nothing is written and the log stays.
TEST_F(SaveFaults, AWritableFileInAFolderTheUserCannotWriteIsRewrittenInPlace)
{
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"zorkun"_s)).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(logPath).constData(), 0666), 0);
    ASSERT_TRUE(handOverToTheCheck({dir.filePath(u"zorkun"_s), logPath}));
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"saved"_s)).constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
    const QString newName = dir.filePath(u"saved/новое.txt"_s);

    const auto check = [&]() -> QString {
        QString problems;
        QString shown;
        for (const QString &chosen : {newName, target}) {
            ShownRun run(logPath);
            MessageBoxAnswerer answerer;
            run.main().SkinButton3->click();
            b *w = run.program.detailWindow();
            if (!w || !w->isLoaded())
                return u"window b did not show"_s;
            shown = w->shownText();
            w->dialog->setAnswerer([chosen] { return chosen; });
            w->SkinButton1->click();
            problems += noMessages(answerer);
            if (w->isLoaded())
                problems += u"window b stays open\n"_s;
        }
        if (QFile::exists(newName))
            problems += u"a new file in the folder\n"_s;
        if (bytesOf(target) != encodeAnsi(shown) + "\r\n")
            problems += u"the file does not hold the shown text\n"_s;
        if (QFile::exists(logPath))
            problems += u"the log stays after the save\n"_s;
        const QStringList saved =
            QDir(dir.filePath(u"saved"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (saved != QStringList{u"решение.txt"_s})
            problems += u"in the folder: "_s + saved.join(u", "_s);
        return problems;
    };
    EXPECT_EQ(withoutRootPowers(check).toStdString(), "");
}

} // namespace
} // namespace zorkun
