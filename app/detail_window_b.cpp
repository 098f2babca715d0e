#include "app/detail_window_b.h"

#include "app/heap_hand_back.h"
#include "app/memory_bound.h"
#include "app/program.h"

#include "store/saved_solution.h"
#include "ui/design_table.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"

#include <QFileInfo>
#include <new>

namespace zorkun {

namespace {

using namespace zorkun::ui;

const QString kTitle = QStringLiteral("Подробное решение");
const QByteArray kBlank = QByteArrayLiteral(" ");
const FixedWindowDesign kWindow = {QStringLiteral("b"), kTitle, twipsSize(5400, 3540),
                                   twipsPoint(2235, 2025)};

const PictureRotationDesign kFloppy = {
    QStringLiteral("i"),
    twipsRect(2160, 2880, 375, 495),
    QStringLiteral("Дискета"),
    {QStringLiteral("Рисунок1"), twipsRect(120, 240, 255, 495), QStringLiteral(":/pictures/floppy_red.jpg")},
    {QStringLiteral("Рисунок2"), twipsRect(360, 240, 255, 495),
     QStringLiteral(":/pictures/floppy_black.jpg")},
    QStringLiteral("Часы1"),
    100};

} // namespace

qsizetype b::maxCollected()
{
    return systemCollectedBound();
}

b::b(Program &program, WindowCount &windows) : WindowObject(windows), m_program(program) {}

b::~b() = default;

std::unique_ptr<QWidget> b::create()
{
    auto window = makeFixedWindow(kWindow);

    using enum DesignControl::Kind;
    const DesignControl controls[] = {
        {Текст1, ReadingBox, QStringLiteral("Текст1"), QString(), {120, 120, 5175, 2415}},
        {SkinLabel1,
         SkinLabel,
         QStringLiteral("SkinLabel1"),
         QStringLiteral("Сохранить решение ?"),
         {3240, 2640, 1815, 255},
         {},
         designFont(QStringLiteral("Palatino Linotype"), 8.25, kBold)},
        {SkinButton1,
         SkinButton,
         QStringLiteral("SkinButton1"),
         QStringLiteral("Да"),
         {2880, 3000, 975, 375},
         {},
         designFont(QStringLiteral("Times New Roman"), 9.75, kBoldItalic)},
        {SkinButton2,
         SkinButton,
         QStringLiteral("SkinButton2"),
         QStringLiteral("Нет"),
         {4080, 3000, 1095, 375},
         {},
         designFont(QStringLiteral("Times New Roman"), 9, kBoldItalic)},
    };
    placeDesign(window.get(), controls);
    setShownText(kBlank);
    m_rotation.emplace(window.get(), kFloppy, [this] { Часы1_Timer(); });
    std::tie(i, Рисунок1, Рисунок2, Часы1) = m_rotation->controls();

    dialog = new SaveDialog(window.get());
    dialog->setObjectName(QStringLiteral("dialog"));

    // The box is named by the window's title, the buttons explained by the
    // label's question.
    Текст1->setAccessibleName(kTitle);
    describeByLabels(SkinButton1, {SkinLabel1});
    describeByLabels(SkinButton2, {SkinLabel1});
    // The label and the hidden holders take no focus.
    setFocusOrder({Текст1, SkinButton1, SkinButton2});

    QObject::connect(SkinButton1, &QPushButton::clicked, SkinButton1, [this] { SkinButton1_Click(); });
    QObject::connect(SkinButton2, &QPushButton::clicked, SkinButton2, [this] { SkinButton2_Click(); });
    return window;
}

void b::setShownText(const QByteArray &bytes)
{
    m_shown = bytes;
    if (const auto *characters = ansiCharacters())
        Текст1->setText(m_shown, *characters);
    else
        Текст1->setText(QStringView()); // nothing decodes
}

// The log's items onto the collected text, each as it is cut from the log's
// bytes: no list of them is ever held, which on a big log would be as large
// as the text itself. False when the reading failed; the items read before
// a failure stay collected for the next showing. Which bytes were read is
// kept for Да and Нет.
bool b::collectLog()
{
    m_read.reset(); // nothing of this showing's log read yet
    // Room for the most this log's items can take, reserved, not touched:
    // the text then grows without moving, and without the copies a growing
    // text leaves behind in the heap.
    const qint64 size = QFileInfo(program().log().path()).size();
    if (size <= maxLogBytes())
        m_collected.reserve(m_collected.size() + 2 * size + 2);
    LogExtent consumed;
    const bool ok = program().log().readAllLines(m_collected, consumed, maxLogBytes());
    m_collected.squeeze();
    if (ok)
        m_read = consumed;
    return ok;
}

// The collected text with this showing's log, shown. A log that would take
// the collected text past its bound, or memory that runs out on the way,
// leaves the collected text as it was and the box blank, like a log that
// cannot be read.
bool b::showLog()
{
    const qsizetype before = m_collected.size();
    try {
        if (!collectLog())
            return false;
        if (m_collected.size() <= maxCollected()) {
            setShownText(m_collected);
            return true;
        }
    } catch (const std::bad_alloc &) {
    }
    m_read.reset();
    m_shown = kBlank;             // shares nothing with the collected text, which then
    m_collected.truncate(before); // is cut back without a copy
    try {
        m_collected.squeeze();
        setShownText(kBlank);
    } catch (const std::bad_alloc &) {
        Текст1->clear(); // frees the document: nothing shown rather than the blank
    }
    return false;
}

// The main window is hidden only once b is ready to show.
void b::Form_Load()
{
    m_rotation->load();
    // The image is as large as its picture (in logical pixels: a picture made
    // for a denser screen keeps the size of the plain one).
    i->resize(i->pixmap().deviceIndependentSize().toSize());
    showLog(); // on failure the box keeps its blank
    program().window(Program::Window::Main).Hide();
}

// Да. A cancelled dialog or a failed save closes the window and keeps the
// log: nothing of it has been saved. The log itself is no place to save to:
// it would be deleted right after.
void b::SkinButton1_Click()
{
    program().window(Program::Window::Main).Show();
    const bool saved = dialog->ShowSave() && !program().log().isAt(dialog->FileName)
                       && saveEncodedSolution(dialog->FileName, m_shown);
    Unload();
    if (saved)
        removeWhatWasRead();
}

// Нет.
void b::SkinButton2_Click()
{
    program().window(Program::Window::Main).Show();
    removeWhatWasRead();
    Unload();
}

// A missing log, or one that changed under another copy, is no failure worth
// telling.
void b::removeWhatWasRead()
{
    if (m_read)
        program().log().removeRead(*m_read);
}

// The box's document goes with the window.
void b::Form_Unload()
{
    handBackHeapOnceGone(window(), Текст1->document()->characterCount());
}

void b::Form_CloseFromFrame()
{
    program().window(Program::Window::Main).Show();
    Unload();
}

void b::Часы1_Timer()
{
    m_rotation->step();
}

} // namespace zorkun
