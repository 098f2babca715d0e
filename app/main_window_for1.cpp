#include "app/main_window_for1.h"

#include "app/message_box.h"
#include "app/program.h"
#include "app/regional_settings.h"
#include "solver/numeric_text.h"
#include "solver/solve.h"
#include "ui/design.h"
#include "ui/design_table.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/menu_bar_window.h"
#include "ui/system_colors.h"
#include "ui/whole_paste.h"

#include <QApplication>

namespace zorkun {

namespace {

using namespace zorkun::ui;
using namespace Qt::StringLiterals;

const FixedWindowDesign kWindow = {QStringLiteral("for1"), QStringLiteral("Зоркун квадратных  уравнений 1.3"),
                                   twipsSize(4950, 3270), twipsPoint(1635, 1920)};

// The faces of the labels and of the skinned buttons.
QFont labelFont()
{
    return designFont(QStringLiteral("Tahoma"), 8.25);
}
QFont buttonFont()
{
    return designFont(QStringLiteral("Times New Roman"), 9, kBold);
}

} // namespace

for1::for1(Program &program, WindowCount &windows) : WindowObject(windows), m_program(program) {}

std::unique_ptr<QWidget> for1::create()
{
    auto window = makeFixedWindow(kWindow);
    setSystemBackground(window.get(), kActiveBorder);
    createMenu(window.get());
    createControls(setUpMenuBarWindow(window.get(), menuBar, kWindow));
    rootsAnnouncement = new Announcement(window.get(), QStringLiteral("rootsAnnouncement"));
    m_clock.emplace(window.get(), QStringLiteral("Часы1"), [this] { Часы1_Timer(); });
    Часы1 = m_clock->timer();
    connectHandlers();
    return window;
}

void for1::createMenu(QWidget *window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu *file = menuBar->addMenu(QStringLiteral("файл"));
    file->setObjectName(QStringLiteral("vvvvvv"));
    vvvvvv = file->menuAction();
    vvvvvv->setObjectName(QStringLiteral("vvvvvv"));
    а = file->addAction(QStringLiteral("Показать формулы"));
    а->setObjectName(QStringLiteral("а"));
    ыы = file->addAction(QStringLiteral("Выход"));
    ыы->setObjectName(QStringLiteral("ыы"));
    abo = menuBar->addAction(QStringLiteral("  О программе"));
    abo->setObjectName(QStringLiteral("abo"));
}

void for1::createControls(QWidget *client)
{
    using enum DesignControl::Kind;
    const QFont label = labelFont();
    const QFont button = buttonFont();
    // Design order from back to front: the frame lies behind the buttons,
    // the shapes' outlines over the labels they surround. Places in twips.
    const DesignControl controls[] = {
        {Метка1,
         Label,
         u"Метка1"_s,
         u"Решение квадратных уровнений"_s,
         {1320, 240, 2535, 255},
         kActiveBorder,
         label},
        // The clock's own face.
        {Метка8,
         Label,
         u"Метка8"_s,
         u" "_s,
         {360, 240, 735, 255},
         kActiveBorder,
         designFont(QStringLiteral("Verdana"), 6.75, kBoldItalic)},
        {Метка2, Label, u"Метка2"_s, u"А="_s, {360, 600, 255, 255}, kActiveBorder, label},
        {Текст1, TextBox, u"Текст1"_s, u" "_s, {600, 600, 495, 285}},
        {Метка3, Label, u"Метка3"_s, u"B="_s, {2040, 600, 255, 255}, kActiveBorder, label},
        {Текст2, TextBox, u"Текст2"_s, u" "_s, {2280, 600, 495, 285}},
        {Метка4, Label, u"Метка4"_s, u"C="_s, {3720, 600, 255, 255}, kActiveBorder, label},
        {Текст3, TextBox, u"Текст3"_s, u" "_s, {3960, 600, 495, 285}},
        {Метка10,
         Label,
         u"Метка10"_s,
         u"Корни квадратного уровнения:"_s,
         {1320, 930, 2415, 255},
         kButtonFace,
         label},
        {Метка5, Label, u"Метка5"_s, u" X1="_s, {240, 1200, 375, 255}, kActiveBorder, label},
        {x1, LockedTextBox, u"x1"_s, u" "_s, {600, 1200, 1250, 285}},
        {Метка6, Label, u"Метка6"_s, u"X2="_s, {2925, 1200, 285, 255}, kActiveBorder, label},
        {x2, LockedTextBox, u"x2"_s, u" "_s, {3240, 1200, 1250, 285}},
        {Метка7,
         Label,
         u"Метка7"_s,
         u"Решать при помощи комплексных чисел"_s,
         {240, 1800, 1575, 375},
         kMenu,
         label},
        {Рамка1, Frame, u"Рамка1"_s, u"Действие"_s, {2400, 1800, 2295, 1215}, kActiveBorder, label},
        {SkinButton1, SkinButton, u"SkinButton1"_s, u" Р&ешить"_s, {2520, 2040, 975, 375}, {}, button},
        {SkinButton2, SkinButton, u"SkinButton2"_s, u"О&чистить"_s, {3600, 2040, 975, 375}, {}, button},
        {Проверка1, CheckBox, u"Проверка1"_s, u"Проверка1"_s, {300, 2280, 200, 195}, kActiveBorder},
        {SkinButton3,
         SkinButton,
         u"SkinButton3"_s,
         u"П&одробное решение"_s,
         {2520, 2520, 2055, 375},
         {},
         button},
        {Метка9,
         Label,
         u"Метка9"_s,
         u"Показать системное время"_s,
         {240, 2520, 2175, 255},
         kActiveBorder,
         label},
        {Проверка2, CheckBox, u"Проверка2"_s, QString(), {300, 2760, 200, 230}, kMenu},
        {u"Форма1"_s, {120, 120, 4695, 3015}},
        {u"Форма2"_s, {350, 240, 700, 225}},
    };
    placeDesign(client, controls);
    setSystemForeground(Метка7, kWindowText); // on the menu's background

    // Each box and check box is explained by the label beside or above it.
    nameByLabels({{Текст1, Метка2},
                  {Текст2, Метка3},
                  {Текст3, Метка4},
                  {x1, Метка5},
                  {x2, Метка6},
                  {Проверка1, Метка7},
                  {Проверка2, Метка9}});
    // Labels and the frame take no focus.
    setFocusOrder(
        {Текст1, Текст2, Текст3, x1, x2, Проверка1, SkinButton1, SkinButton2, SkinButton3, Проверка2});
}

void for1::connectHandlers()
{
    // The starting blanks are set; from now on every change passes the filter.
    for (QLineEdit *box : {Текст1.data(), Текст2.data(), Текст3.data()}) {
        refuseOverlongText(box); // never a number cut short
        QObject::connect(box, &QLineEdit::textChanged, box, [this, box] { Текст_Change(box); });
    }
    QObject::connect(SkinButton1, &QPushButton::clicked, SkinButton1, [this] { SkinButton1_Click(); });
    QObject::connect(SkinButton2, &QPushButton::clicked, SkinButton2, [this] { SkinButton2_Click(); });
    QObject::connect(SkinButton3, &QPushButton::clicked, SkinButton3, [this] { SkinButton3_Click(); });
    QObject::connect(Проверка2, &QCheckBox::toggled, Часы1, [this] { m_clock->tickNow(); });
    QObject::connect(а, &QAction::triggered, menuBar, [this] { а_Click(); });
    QObject::connect(ыы, &QAction::triggered, menuBar, [this] { ыы_Click(); });
    QObject::connect(abo, &QAction::triggered, menuBar, [this] { abo_Click(); });
}

void for1::Текст_Change(QLineEdit *box)
{
    if (!isNumericText(box->text(), program().decimalSeparator()))
        setBoxText(box, QString());
}

// The roots' boxes are always among the boxes blanked.
void for1::blank(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        if (box)
            setBoxText(box, QString());
    announceRoots(QString(), QString());
}

// A screen reader speaks the roots shown, captioned as their labels caption
// them. Blank roots announce nothing: a refusal's box is spoken by itself,
// and Clear empties what the user can see is empty.
void for1::announceRoots(const QString &root1, const QString &root2)
{
    if (!rootsAnnouncement)
        return;
    const bool shown = !root1.isEmpty() || !root2.isEmpty();
    rootsAnnouncement->announce(shown ? u"X1="_s + root1 + u" X2="_s + root2 : QString());
}

void for1::SkinButton1_Click()
{
    const Coefficients typed{Текст1->text(), Текст2->text(), Текст3->text()};
    const SolveResult result =
        solveQuadratic(typed, Проверка1->checkState() != Qt::Unchecked, program().decimalSeparator());
    switch (result.outcome) {
    case SolveOutcome::Failure:
        return;
    case SolveOutcome::TooLarge:
        showRefusal(window(), kTooLargeMessage);
        blank({Текст1, Текст2, Текст3, x1, x2});
        return;
    case SolveOutcome::NoRealRoots:
        showRefusal(window(), kNoRealRootsMessage);
        blank({x1, x2, Текст1, Текст2, Текст3});
        return;
    case SolveOutcome::ComplexRoots:
    case SolveOutcome::RealRoots:
        setBoxText(x1, result.x1);
        setBoxText(x2, result.x2);
        announceRoots(result.x1, result.x2);
        // The record holds what was solved and shown; a failed append is
        // silent: the roots stay shown.
        program().log().append(typed, result);
        return;
    }
}

void for1::SkinButton2_Click()
{
    blank({x1, x2, Текст1, Текст2, Текст3});
    program().log().remove(); // a missing log is no failure worth telling
}

void for1::SkinButton3_Click()
{
    // Reading a big log and laying out its text take a while: a busy cursor
    // from the click until b is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    program().window(Program::Window::Detail).Show();
    QApplication::restoreOverrideCursor();
}

// The clock's caption: the time while Проверка2 is checked, nothing
// otherwise.
void for1::Часы1_Timer()
{
    if (Проверка2->checkState() != Qt::Unchecked) {
        const QTime now = program().now();
        Метка8->setText(longTimeText(now, program().locale()));
        m_clock->nextSecond(now);
    } else {
        Метка8->setText(QString());
        m_clock->stop();
    }
}

void for1::а_Click()
{
    program().window(Program::Window::Formulas).Show();
}

void for1::ыы_Click()
{
    Unload();
}

void for1::abo_Click()
{
    program().window(Program::Window::About).Show();
}

} // namespace zorkun
