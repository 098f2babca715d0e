// The detailed-solution window, offscreen, opened by the main window's
// Detailed solution command: what it shows for each state of the log, how the
// collected text grows across showings, the Да, Нет and frame-close choices
// with what they do to the log and the saved file, the blinking floppy disk
// driven tick by tick, and the window's design. The Save As dialog answers
// through its component's answerer, or, once, as the real dialog closed from
// a queued call.
#include "app/detail_window_b.h"
#include "app/main_window_for1.h"
#include "box/box_paragraphs.h"
#include "store/codepage.h"
#include "support/design_check.h"
#include "support/files.h"
#include "support/program_run.h"
#include "support/worked_examples.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;

using test::bytesOf;
using test::kComplexRoots;
using test::kRealRoots;
using test::recordInLog;

// A record as read back: one item a line.
QString shown(const test::WorkedExample &e)
{
    return e.items.join(u"\r\n"_s) + u"\r\n"_s;
}
const QString kRealShown = shown(kRealRoots);
const QString kComplexShown = shown(kComplexRoots);

// The box's document keeps paragraphs, not CR LF.
QString asDisplayed(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

class DetailWindowTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        test::ProgramTest::SetUp();
        main().Show();
    }

    // A new run of the program with its main window shown and no window b
    // yet; the log and the folder stay.
    void newRun()
    {
        test::ProgramTest::newRun();
        main().Show();
    }

    // The Detailed solution command.
    b &showDetail()
    {
        main().SkinButton3->click();
        return *program().detailWindow();
    }

    void writeLog(const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(logPath).absolutePath()));
        ASSERT_TRUE(test::writeFile(logPath, bytes));
    }
    void solved(const test::WorkedExample &e)
    {
        ASSERT_TRUE(program().log().append(e.coefficients, e.result));
    }

    // Every entry below the folder with its size: shows any file written.
    // The log's generation file, which a reading of the log makes beside it,
    // is left out.
    [[nodiscard]] QStringList listing() const
    {
        return test::listing(dir.path(), test::EntryDetail::Size, [this](const QFileInfo &entry) {
            return entry.filePath() == logPath + u".generation"_s;
        });
    }

    // What the dialog saw of the program when it opened.
    struct AtTheDialog {
        bool mainVisible = false;
        bool timerRunning = false;
    };
    void answerSave(b &w, const QString &path, AtTheDialog *seen = nullptr)
    {
        w.dialog->setAnswerer([this, &w, path, seen] {
            if (seen)
                *seen = {main().window() && main().window()->isVisible(), w.Часы1 && w.Часы1->isActive()};
            return path;
        });
    }

    [[nodiscard]] bool mainShown() { return main().window() && main().window()->isVisible(); }

    // Да with target chosen, where nothing may be saved: the window closes,
    // the main window shows, and the log and the folder stay as they were.
    void expectYesKeepsEverything(const QString &target, const std::optional<QByteArray> &log,
                                  const QStringList &before)
    {
        SCOPED_TRACE(target.isEmpty() ? "cancel" : target.toStdString());
        b &w = showDetail();
        answerSave(w, target);
        w.SkinButton1->click();
        EXPECT_FALSE(w.isLoaded());
        EXPECT_TRUE(mainShown());
        EXPECT_EQ(bytesOf(logPath), log);
        EXPECT_EQ(listing(), before);
    }
};

// ---- The load step ---------------------------------------------------------

struct LogCase {
    const char *name;
    std::optional<QByteArray> log; // none: no log file
    QString shown;
    QString collected;
};

void PrintTo(const LogCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShowingTheLog : public DetailWindowTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(ShowingTheLog, ShowsTheItemsOneALineAndHidesTheMainWindow)
{
    const LogCase &c = GetParam();
    if (c.log)
        writeLog(*c.log);

    b &w = showDetail();
    ASSERT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.window()->isVisible());
    EXPECT_EQ(w.shownText(), c.shown);
    EXPECT_EQ(w.Текст1->toPlainText(), asDisplayed(c.shown));
    EXPECT_EQ(w.collectedText(), c.collected);
    EXPECT_TRUE(main().isLoaded());
    EXPECT_FALSE(main().window()->isVisible()) << "hidden whatever the log held";
    EXPECT_EQ(bytesOf(logPath), c.log) << "reading leaves the log as it was";
}

INSTANTIATE_TEST_SUITE_P(
    LogStates, ShowingTheLog,
    ::testing::Values(LogCase{"OneRealRootsRecord", recordInLog(kRealRoots), kRealShown, kRealShown},
                      LogCase{"TwoRecords", recordInLog(kRealRoots) + recordInLog(kComplexRoots),
                              kRealShown + kComplexShown, kRealShown + kComplexShown},
                      LogCase{"EmptyFile", QByteArray(), QString(), QString()},
                      LogCase{"NoLog", std::nullopt, u" "_s, QString()},
                      // Content the program never writes: the items before the error are
                      // collected, the box keeps its blank.
                      LogCase{"UnclosedQuote", QByteArray("x1=2,\"open"), u" "_s, u"x1=2\r\n"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DetailWindowTest, CollectedTextGrowsAtEveryShowingAndIsNeverEmptied)
{
    solved(kRealRoots);
    b *w = &showDetail();
    EXPECT_EQ(w->shownText(), kRealShown);
    w->SkinButton2->click(); // Нет

    w = &showDetail();
    EXPECT_EQ(w->shownText(), u" "_s) << "no log: the collected text does not show";
    EXPECT_EQ(w->collectedText(), kRealShown);
    w->SkinButton2->click();

    solved(kComplexRoots);
    w = &showDetail();
    EXPECT_EQ(w->shownText(), kRealShown + kComplexShown) << "the discarded text comes back";
    w->window()->close(); // the log stays ...

    w = &showDetail();
    EXPECT_EQ(w->shownText(), kRealShown + kComplexShown + kComplexShown) << "... and is read again";
    EXPECT_EQ(w, program().detailWindow()) << "one object for the run";
}

TEST_F(DetailWindowTest, ItemsReadBeforeAFailureShowAtTheNextGoodShowing)
{
    writeLog(recordInLog(kRealRoots) + "\"open");
    b *w = &showDetail();
    EXPECT_EQ(w->shownText(), u" "_s);
    w->window()->close();

    ASSERT_TRUE(QFile::remove(logPath));
    solved(kComplexRoots);
    w = &showDetail();
    EXPECT_EQ(w->shownText(), kRealShown + kComplexShown);
}

TEST_F(DetailWindowTest, ASecondShowOfTheOpenWindowOnlyBringsItToTheFront)
{
    solved(kRealRoots);
    b &w = showDetail();
    QWidget *const window = w.window();
    w.Часы1_Timer();
    w.Часы1_Timer(); // the black disk shows now
    const qint64 shownPicture = w.i->pixmap().cacheKey();

    solved(kComplexRoots);
    main().SkinButton3_Click();
    EXPECT_EQ(w.window(), window);
    EXPECT_EQ(w.shownText(), kRealShown) << "the load step did not run again";
    EXPECT_EQ(w.collectedText(), kRealShown);
    EXPECT_EQ(w.i->pixmap().cacheKey(), shownPicture) << "the rotation did not restart";
    EXPECT_TRUE(window->isVisible());
}

// The box can be read, selected and copied, not changed.
TEST_F(DetailWindowTest, TextBoxIsReadOnlyAndCopiesWhatItShows)
{
    solved(kRealRoots);
    b &w = showDetail();
    QTest::keyClicks(w.Текст1, u"12"_s);
    QTest::keyClick(w.Текст1, Qt::Key_Delete);
    QTest::keyClick(w.Текст1, Qt::Key_Backspace);
    EXPECT_EQ(w.Текст1->toPlainText(), asDisplayed(kRealShown));

    QApplication::clipboard()->clear();
    QTest::keyClick(w.Текст1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Текст1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), asDisplayed(kRealShown));

    // The long last item wraps at the box's width: no line runs past it.
    QTextBlock record = w.Текст1->document()->firstBlock();
    while (record.isValid() && !record.text().contains(u"x2=-b"))
        record = record.next();
    ASSERT_TRUE(record.isValid());
    const qsizetype lines = record.text().count(QChar::LineSeparator) + 1;
    const qreal lineHeight = QFontMetricsF(w.Текст1->font()).lineSpacing();
    EXPECT_GT(w.Текст1->document()->documentLayout()->blockBoundingRect(record).height(),
              (lines + 1.5) * lineHeight);
}

// A text of many lines is held in few paragraphs, yet the caret goes over it
// line by line, and a copy gives back the lines it spans, across paragraphs.
TEST_F(DetailWindowTest, TheCaretAndACopyGoLineByLineThroughManyLines)
{
    QByteArray log;
    QString expected;
    for (int line = 0; line < 1000; ++line) {
        log += "line " + QByteArray::number(line) + "\r\n";
        expected += u"line "_s + QString::number(line) + u"\r\n"_s;
    }
    writeLog(log);
    b &w = showDetail();
    ASSERT_EQ(w.shownText(), expected);
    // Paragraphs of 4 lines at the start and at the end, of 64 between.
    int longest = 0;
    for (QTextBlock block = w.Текст1->document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, int(block.text().count(QChar::LineSeparator)) + 1);
    EXPECT_EQ(longest, box::BoxParagraphs::kLinesPerParagraph);
    EXPECT_LE(w.Текст1->document()->blockCount(), 1001 / box::BoxParagraphs::kHeadLines);
    EXPECT_EQ(w.Текст1->document()->firstBlock().text().count(QChar::LineSeparator) + 1,
              box::BoxParagraphs::kHeadLines);
    EXPECT_LE(w.Текст1->document()->lastBlock().text().count(QChar::LineSeparator) + 1,
              box::BoxParagraphs::kHeadLines);
    EXPECT_EQ(w.Текст1->toPlainText(), asDisplayed(expected));
    // Shown with the caret at the start and nothing selected.
    EXPECT_EQ(w.Текст1->textCursor().position(), 0);
    EXPECT_FALSE(w.Текст1->textCursor().hasSelection());

    // The line the caret is on, and where in it.
    const auto caret = [&] {
        const QTextCursor cursor = w.Текст1->textCursor();
        const qsizetype lineStart =
            QStringView(asDisplayed(expected)).first(cursor.position()).lastIndexOf(u'\n') + 1;
        return std::pair{QStringView(asDisplayed(expected)).first(cursor.position()).count(u'\n'),
                         cursor.position() - lineStart};
    };
    w.Текст1->moveCursor(QTextCursor::Start);
    for (int line = 1; line <= 70; ++line)
        QTest::keyClick(w.Текст1, Qt::Key_Down);
    EXPECT_EQ(caret(), std::pair(qsizetype{70}, qsizetype{0})) << "over the paragraph's end";
    QTest::keyClick(w.Текст1, Qt::Key_End);
    EXPECT_EQ(caret(), std::pair(qsizetype{70}, qsizetype{7}));
    for (int line = 1; line <= 10; ++line)
        QTest::keyClick(w.Текст1, Qt::Key_Up);
    EXPECT_EQ(caret(), std::pair(qsizetype{60}, qsizetype{7}));
    QTest::keyClick(w.Текст1, Qt::Key_Home);
    EXPECT_EQ(caret(), std::pair(qsizetype{60}, qsizetype{0}));

    // From inside line 62 to inside line 130, over paragraph ends.
    QApplication::clipboard()->clear();
    const QString displayed = asDisplayed(expected);
    const qsizetype from = displayed.indexOf(u"line 62") + 3;
    const qsizetype to = displayed.indexOf(u"line 130") + 6;
    QTextCursor part = w.Текст1->textCursor();
    part.setPosition(int(from));
    part.setPosition(int(to), QTextCursor::KeepAnchor);
    w.Текст1->setTextCursor(part);
    QTest::keyClick(w.Текст1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), displayed.mid(from, to - from));

    QTest::keyClick(w.Текст1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Текст1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), displayed);
}

// The Detailed solution command shows a busy cursor while it reads the log
// and lays out its text, up to b being shown, and not after; the main
// window stays on screen until b holds its text.
TEST_F(DetailWindowTest, ABusyCursorShowsUntilTheWindowIsShown)
{
    solved(kRealRoots);
    struct ShowWatcher : QObject {
        QWidget *mainWindow = nullptr;
        Program *run = nullptr;
        std::optional<Qt::CursorShape> atShow, atMainHidden;
        QString shownAtMainHidden;
        static Qt::CursorShape cursor()
        {
            return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == u"b"_s)
                atShow = cursor();
            if (event->type() == QEvent::Hide && watched == mainWindow) {
                atMainHidden = cursor();
                const b *w = run->detailWindow();
                shownAtMainHidden = w && w->Текст1 ? w->Текст1->toPlainText() : QString();
            }
            return false;
        }
    } watcher;
    watcher.mainWindow = main().window();
    watcher.run = &program();
    qApp->installEventFilter(&watcher);
    showDetail();
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(watcher.atShow, Qt::WaitCursor);
    EXPECT_EQ(watcher.atMainHidden, Qt::WaitCursor);
    EXPECT_EQ(watcher.shownAtMainHidden, asDisplayed(kRealShown))
        << "the main window hidden only once b is ready";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A log longer than b reads (a sparse file, with a record at its start) is
// one that cannot be read: the box keeps its blank, Да and Нет keep the log,
// the collected text stays as it was, and Очистить still deletes the log.
TEST_F(DetailWindowTest, ALogTooLongToShowIsOneThatCannotBeRead)
{
    const QString target = dir.filePath(u"решение.txt"_s);
    for (const qint64 size : {b::maxLogBytes() + 1, qint64{3} << 30}) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::to_string(size) + (yes ? ", Да" : ", Нет"));
            writeLog(recordInLog(kRealRoots));
            ASSERT_TRUE(QFile::resize(logPath, size));
            b &w = showDetail();
            EXPECT_EQ(w.shownText(), u" "_s);
            EXPECT_EQ(w.Текст1->toPlainText(), u" "_s);
            EXPECT_EQ(w.collectedText(), QString());
            if (yes) {
                answerSave(w, target);
                w.SkinButton1->click();
                EXPECT_EQ(bytesOf(target), QByteArray(" \r\n"));
            } else {
                w.SkinButton2->click();
            }
            EXPECT_TRUE(mainShown());
            EXPECT_EQ(QFileInfo(logPath).size(), size);
        }
    }
    main().SkinButton2->click(); // Очистить
    EXPECT_FALSE(QFileInfo::exists(logPath));
}

// Logs of millions of empty items, and one of 3 GB, under an address-space
// limit of 4 GB (in a child process: the limit stays there): never an
// abort, and whatever b can show shows. (AddressSanitizer reserves more
// address space than that for itself.)
#ifndef __SANITIZE_ADDRESS__
TEST_F(DetailWindowTest, StrangeLogsShowWithinAFourGigabyteAddressSpace)
{
    struct Case {
        const char *name;
        QByteArray log;
        qint64 size; // a sparse file of this size, when above the log's
        QString shown;
    };
    const Case cases[] = {
        {"1 MB of CR", QByteArray(1 << 20, '\r'), 0, u"\r\n"_s.repeated(1 << 20)},
        {"16 MB of commas", QByteArray(16 << 20, ','), 0, u"\r\n"_s.repeated(16 << 20)},
        {"a sparse file of 3 GB", QByteArray(), qint64{3} << 30, u" "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeLog(c.log);
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(logPath, c.size));
        }
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const rlimit limit{rlim_t{4} << 30, rlim_t{4} << 30};
            ::setrlimit(RLIMIT_AS, &limit);
            const b &w = showDetail();
            ::_exit(w.shownText() == c.shown && w.isLoaded() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "b did not show what it should";
    }
}
#endif

// A log with a long stretch without a comma or line end (a crash can leave a
// run of NUL bytes), between two short items. The box holds no paragraph
// longer than it lays out quickly, yet shows, keeps, copies and saves the
// text as read: the long item stays one line.
TEST_F(DetailWindowTest, ALongLineIsHeldInShortParagraphsAndKeptWhole)
{
    constexpr qsizetype kMaxLine = box::BoxParagraphs::kMaxLine;
    const qsizetype length = 5 * kMaxLine + 7;
    writeLog("first\r\n" + QByteArray(length, '\0') + QByteArray(length, 'x') + "\r\nlast\r\n");
    const QString expected =
        u"first\r\n"_s + QString(length, QChar(0)) + QString(length, u'x') + u"\r\nlast\r\n"_s;
    b &w = showDetail();
    EXPECT_EQ(w.shownText(), expected);

    qsizetype longest = 0;
    for (QTextBlock block = w.Текст1->document()->begin(); block.isValid(); block = block.next())
        for (const QStringView line : QStringView(block.text()).split(QChar::LineSeparator))
            longest = std::max(longest, line.size());
    EXPECT_EQ(longest, kMaxLine);
    EXPECT_EQ(w.Текст1->document()->blockCount(), 11)
        << "the long line's 11 pieces, the first after «first», the last before «last»";

    QApplication::clipboard()->clear();
    QTest::keyClick(w.Текст1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Текст1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), asDisplayed(expected));

    // A selection that begins and ends inside the long line: the box's
    // positions count one more for each paragraph the line was cut into.
    const auto position = [](qsizetype inLine) { return static_cast<int>(6 + inLine + inLine / kMaxLine); };
    QTextCursor part = w.Текст1->textCursor();
    part.setPosition(position(length - 3));
    part.setPosition(position(length + 2 * kMaxLine), QTextCursor::KeepAnchor);
    w.Текст1->setTextCursor(part);
    QTest::keyClick(w.Текст1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString(3, QChar(0)) + QString(2 * kMaxLine, u'x'));

    const QString target = dir.filePath(u"решение.txt"_s);
    w.dialog->setAnswerer([&] { return target; });
    w.SkinButton1->click();
    EXPECT_EQ(bytesOf(target), encodeAnsi(expected) + "\r\n");
}

// ---- Да ---------------------------------------------------------------------

TEST_F(DetailWindowTest, YesSavesTheShownTextAndOneMoreLineEndThenDeletesTheLog)
{
    struct Case {
        const char *name;
        std::optional<QByteArray> log;
        QByteArray saved;
    };
    const Case cases[] = {
        {"one record", recordInLog(kRealRoots), encodeAnsi(kRealShown) + "\r\n"},
        {"no log", std::nullopt, QByteArray::fromHex("200D0A")},
        {"empty log", QByteArray(), QByteArray::fromHex("0D0A")},
    };
    const QString target = dir.filePath(u"решение.txt"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newRun(); // a collected text of its own
        if (c.log)
            writeLog(*c.log);
        {
            QFile old(target); // replaced, not appended to
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(1000, 'o'));
        }
        b &w = showDetail();
        AtTheDialog seen;
        answerSave(w, target, &seen);
        w.SkinButton1->click();

        EXPECT_TRUE(seen.mainVisible) << "the main window comes back before the dialog";
        EXPECT_TRUE(seen.timerRunning) << "the disk blinks on behind the dialog";
        EXPECT_EQ(bytesOf(target), c.saved);
        EXPECT_FALSE(QFile::exists(logPath));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_TRUE(mainShown());
    }
    EXPECT_EQ(listing(), (QStringList{u"zorkun -1"_s, u"решение.txt 2"_s})) << "nothing else written";
}

// Nothing is saved, so the log stays for another try.
TEST_F(DetailWindowTest, YesWithACancelOrATargetThatCannotBeWrittenKeepsTheLog)
{
    solved(kRealRoots);
    const std::optional<QByteArray> log = bytesOf(logPath);
    {
        QFile plain(dir.filePath(u"plain"_s));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
    const QStringList before = listing();

    const QString targets[] = {
        QString(), // cancelled
        dir.filePath(u"plain/решение.txt"_s),
        dir.filePath(u"folder"_s),
        dir.filePath(u"*.txt"_s),
    };
    for (const QString &target : targets)
        expectYesKeepsEverything(target, log, before);
}

// The real dialog, closed from a queued call as soon as it is up.
class FileDialogAnswerer {
public:
    explicit FileDialogAnswerer(std::function<void(QFileDialog *)> answer)
        : m_state(std::make_shared<State>(State{std::move(answer)}))
    {
        poll(m_state);
    }
    ~FileDialogAnswerer() { m_state->active = false; }
    FileDialogAnswerer(const FileDialogAnswerer &) = delete;
    FileDialogAnswerer &operator=(const FileDialogAnswerer &) = delete;
    [[nodiscard]] bool answered() const { return m_state->answered; }

private:
    struct State {
        std::function<void(QFileDialog *)> answer;
        bool active = true;
        bool answered = false;
    };
    static void poll(const std::shared_ptr<State> &state)
    {
        QTimer::singleShot(0, [state] {
            if (!state->active || state->answered)
                return;
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                state->answered = true;
                state->answer(dialog);
                return;
            }
            poll(state);
        });
    }
    std::shared_ptr<State> m_state;
};

TEST_F(DetailWindowTest, TheRealSaveAsDialogFiltersTextFilesAndAddsTheirExtension)
{
    solved(kRealRoots);
    b &w = showDetail();
    QWidget *const window = w.window();
    FileDialogAnswerer answerer([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{u"*.txt"_s});
        EXPECT_EQ(dialog->defaultSuffix(), u"txt"_s);
        EXPECT_EQ(dialog->parentWidget(), window);
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        dialog->setDirectory(dir.path());
        dialog->selectFile(u"решение"_s);         // typed without an extension
        static_cast<QDialog *>(dialog)->accept(); // the Save button
    });
    w.SkinButton1->click();
    EXPECT_TRUE(answerer.answered());
    EXPECT_EQ(bytesOf(dir.filePath(u"решение.txt"_s)), encodeAnsi(kRealShown) + "\r\n");
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(DetailWindowTest, CancellingTheRealSaveAsDialogKeepsTheLog)
{
    solved(kRealRoots);
    const QStringList before = listing();
    b &w = showDetail();
    FileDialogAnswerer answerer([](QFileDialog *dialog) { dialog->reject(); });
    w.SkinButton1->click();
    EXPECT_TRUE(answerer.answered());
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(listing(), before);
}

// ---- Нет and closing from the frame ----------------------------------------

TEST_F(DetailWindowTest, NoDeletesTheLogShowsTheMainWindowAndCloses)
{
    for (const bool withLog : {true, false}) {
        SCOPED_TRACE(withLog ? "with a log" : "without a log");
        if (withLog)
            solved(kRealRoots);
        b &w = showDetail();
        w.SkinButton2->click();
        EXPECT_FALSE(w.isLoaded());
        EXPECT_TRUE(mainShown());
        EXPECT_FALSE(QFile::exists(logPath));
    }
    EXPECT_EQ(listing(), QStringList{u"zorkun -1"_s}) << "nothing written";
}

TEST_F(DetailWindowTest, ClosingFromTheFrameShowsTheMainWindowAndLeavesTheLog)
{
    solved(kRealRoots);
    const QStringList before = listing();
    b &w = showDetail();
    w.window()->close(); // close box, system menu or Alt+F4
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(w.collectedText(), kRealShown);
}

// ---- What Да and Нет delete -------------------------------------------------

// Another copy of the program solves three equations while b shows the log:
// Да and Нет take only the record this showing read, and the next showing
// shows the three.
TEST_F(DetailWindowTest, YesAndNoLeaveWhatAnotherCopyAppendedMeanwhile)
{
    const QString target = dir.filePath(u"решение.txt"_s);
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Да" : "Нет");
        newRun();
        solved(kRealRoots);
        b &w = showDetail();
        SolutionLog otherCopy(logPath);
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(otherCopy.append(kComplexRoots.coefficients, kComplexRoots.result));
        if (yes) {
            answerSave(w, target);
            w.SkinButton1->click();
            EXPECT_EQ(bytesOf(target), encodeAnsi(kRealShown) + "\r\n");
        } else {
            w.SkinButton2->click();
        }
        EXPECT_EQ(bytesOf(logPath), recordInLog(kComplexRoots).repeated(3));

        b &again = showDetail();
        EXPECT_EQ(again.shownText(), kRealShown + kComplexShown.repeated(3));
        again.SkinButton2->click();
        EXPECT_FALSE(QFile::exists(logPath)) << "nothing was added this time";
    }
}

// What stands at the log path, told apart without opening it.
QString entryAt(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return u"nothing"_s;
    if (S_ISLNK(info.st_mode))
        return u"a link to "_s + QFile::symLinkTarget(path);
    if (S_ISFIFO(info.st_mode))
        return u"a FIFO"_s;
    const std::optional<QByteArray> bytes = test::bytesOf(path);
    return bytes ? u"a file of "_s + QString::fromLatin1(bytes->toHex()) : u"unreadable"_s;
}

// A log this showing could not read (damaged, or no regular file) stays as
// it was after Да and after Нет: none of its records were shown. Очистить
// still deletes it.
TEST_F(DetailWindowTest, YesAndNoKeepALogThisShowingCouldNotRead)
{
    const QString elsewhere = dir.filePath(u"elsewhere.dat"_s);
    QFile::copy(u":/pictures/floppy_red.jpg"_s, elsewhere); // not a log, yet readable
    const QByteArray real = recordInLog(kRealRoots);
    struct Case {
        const char *name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a quote never closed",
         [&] {
             writeLog(real + "\"x1=2\r\n" + real.repeated(2));
             return true;
         }},
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(logPath).constData(), 0600) == 0; }},
        {"a link to /dev/zero", [&] { return QFile::link(u"/dev/zero"_s, logPath); }},
        {"a link to a file elsewhere", [&] { return QFile::link(elsewhere, logPath); }},
    };
    const QString target = dir.filePath(u"решение.txt"_s);
    for (const Case &c : cases) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (yes ? ", Да" : ", Нет"));
            newRun();
            QFile::remove(logPath);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(logPath).absolutePath()));
            ASSERT_TRUE(c.make());
            const QString before = entryAt(logPath);

            if (!before.startsWith(u"a file of "_s)) {
                EXPECT_FALSE(program().log().append(kRealRoots.coefficients, kRealRoots.result))
                    << "no log to append to";
            }
            b &w = showDetail();
            EXPECT_EQ(w.shownText(), u" "_s);
            if (yes) {
                answerSave(w, target);
                w.SkinButton1->click();
                EXPECT_EQ(bytesOf(target), QByteArray::fromHex("200D0A"));
            } else {
                w.SkinButton2->click();
            }
            EXPECT_FALSE(w.isLoaded());
            EXPECT_EQ(entryAt(logPath), before);
        }
    }
    main().SkinButton2->click(); // Очистить
    EXPECT_EQ(entryAt(logPath), u"nothing"_s);
    EXPECT_EQ(entryAt(elsewhere).size(),
              u"a file of "_s.size() + 2 * QFileInfo(u":/pictures/floppy_red.jpg"_s).size());
}

// The log's own file chosen in the Save As dialog, by its path or another
// name for it: refused like a file that cannot be created.
TEST_F(DetailWindowTest, YesOntoTheLogItselfWritesNothingAndKeepsTheLog)
{
    solved(kRealRoots);
    solved(kComplexRoots);
    const std::optional<QByteArray> log = bytesOf(logPath);
    const QString hard = dir.filePath(u"hard.txt"_s), soft = dir.filePath(u"soft.txt"_s);
    ASSERT_EQ(::link(QFile::encodeName(logPath).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_TRUE(QFile::link(logPath, soft));
    const QStringList before = listing();

    for (const QString &target : {logPath, dir.filePath(u"zorkun/../zorkun/tempa.dat"_s), hard, soft})
        expectYesKeepsEverything(target, log, before);
}

// ---- The floppy disk -------------------------------------------------------

TEST_F(DetailWindowTest, FloppyDiskShowsRedForTwoIntervalsThenBlinks)
{
    b &w = showDetail();
    const QPixmap red = w.Рисунок1->pixmap();
    const QPixmap black = w.Рисунок2->pixmap();
    const auto sameImage = [](const QPixmap &shown, const QString &resource) {
        return shown.toImage().convertToFormat(QImage::Format_RGB32)
               == QImage(resource).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(red.size(), QSize(32, 32));
    EXPECT_TRUE(sameImage(red, u":/pictures/floppy_red.jpg"_s));
    EXPECT_TRUE(sameImage(black, u":/pictures/floppy_black.jpg"_s));
    EXPECT_EQ(w.i->geometry(), QRect(144, 192, 32, 32)) << "at its place, as large as its picture";

    // i, Рисунок1, Рисунок2 after the load step and after each tick; only the
    // two decoded pictures ever move.
    const QPixmap *states[][3] = {{&red, &red, &black},
                                  {&red, &black, &red},
                                  {&black, &red, &black},
                                  {&red, &black, &red},
                                  {&black, &red, &black}};
    for (std::size_t tick = 0; tick < std::size(states); ++tick) {
        if (tick > 0)
            w.Часы1_Timer();
        EXPECT_EQ(w.i->pixmap().cacheKey(), states[tick][0]->cacheKey()) << "tick " << tick;
        EXPECT_EQ(w.Рисунок1->pixmap().cacheKey(), states[tick][1]->cacheKey()) << "tick " << tick;
        EXPECT_EQ(w.Рисунок2->pixmap().cacheKey(), states[tick][2]->cacheKey()) << "tick " << tick;
    }

    // The next showing starts again from the red disk.
    w.SkinButton2->click();
    b &again = showDetail();
    EXPECT_TRUE(sameImage(again.i->pixmap(), u":/pictures/floppy_red.jpg"_s));
    EXPECT_TRUE(sameImage(again.Рисунок1->pixmap(), u":/pictures/floppy_red.jpg"_s));
    EXPECT_TRUE(sameImage(again.Рисунок2->pixmap(), u":/pictures/floppy_black.jpg"_s));
}

TEST_F(DetailWindowTest, TheTimerDrivesTheRotation)
{
    b &w = showDetail();
    const qint64 red = w.Рисунок1->pixmap().cacheKey();
    EXPECT_EQ(w.Часы1->interval(), 100);
    EXPECT_EQ(w.Часы1->parent(), w.window()) << "goes with the window";
    QSignalSpy ticked(w.Часы1.data(), &QTimer::timeout);
    ASSERT_TRUE(ticked.wait(10'000));
    // After any number of ticks Рисунок1 has been black or i has.
    EXPECT_FALSE(w.i->pixmap().cacheKey() == red && w.Рисунок1->pixmap().cacheKey() == red);
}

// ---- Design ----------------------------------------------------------------

TEST_F(DetailWindowTest, OpensAtItsFixedPlaceWithTheDesignValues)
{
    b &w = showDetail();
    QWidget *window = w.window();
    EXPECT_EQ(window->objectName(), u"b"_s);
    EXPECT_EQ(window->windowTitle(), u"Подробное решение"_s);
    EXPECT_EQ(window->mapToGlobal(QPoint(0, 0)), QPoint(149, 135));
    EXPECT_EQ(window->size(), QSize(360, 236));
    test::expectFixedFrame(window);

    test::expectDesign(window, {
                                   {u"Текст1", {8, 8, 345, 161}},
                                   {u"SkinLabel1", {216, 176, 121, 17}, u"Сохранить решение ?"},
                                   {u"SkinButton1", {192, 200, 65, 25}, u"Да"},
                                   {u"SkinButton2", {272, 200, 73, 25}, u"Нет"},
                                   {u"Рисунок1", {8, 16, 17, 33}, nullptr, false},
                                   {u"Рисунок2", {24, 16, 17, 33}, nullptr, false},
                               });
    test::expectFonts(window, {{u"SkinLabel1", u"Palatino Linotype", 8.25, true, false},
                               {u"SkinButton1", u"Times New Roman", 9.75, true, true},
                               {u"SkinButton2", u"Times New Roman", 9, true, true}});
    EXPECT_FALSE(w.Текст1->testAttribute(Qt::WA_SetFont)) << "the window's default font";

    EXPECT_EQ(w.Текст1->toPlainText(), u" "_s) << "no log: the starting blank";
    EXPECT_TRUE(w.Текст1->isReadOnly());
    EXPECT_EQ(w.Текст1->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EXPECT_EQ(w.Текст1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.Текст1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.dialog->objectName(), u"dialog"_s);
    EXPECT_EQ(w.dialog->parent(), window);
    EXPECT_EQ(window->focusWidget(), w.Текст1.data());
}

TEST_F(DetailWindowTest, TabOrderFollowsTheDesign)
{
    b &w = showDetail();
    const QWidget *expected[] = {w.Текст1, w.SkinButton1, w.SkinButton2, w.Текст1};
    const QWidget *current = w.Текст1;
    for (std::size_t step = 1; step < std::size(expected); ++step) {
        do
            current = current->nextInFocusChain();
        while (current->focusPolicy() == Qt::NoFocus || !current->isVisibleTo(w.window())
               || current == w.window());
        EXPECT_EQ(current, expected[step]) << "step " << step << ": " << current->objectName().toStdString();
    }
}

} // namespace
} // namespace zorkun
