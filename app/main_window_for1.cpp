#include "app/main_window_for1.h"

#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/message_box.h"
#include "app/program.h"
#include "app/regional_settings.h"
#include "solver/numeric_text.h"
#include "solver/solve.h"
#include "ui/design.h"
#include "ui/fonts.h"
#include "ui/frame_box.h"
#include "ui/menu_bar_window.h"
#include "ui/pictures.h"
#include "ui/skin_controls.h"
#include "ui/system_colors.h"

#include <QApplication>

#include <utility>

namespace zorkun {

namespace {

using namespace zorkun::ui;

const QString kTitle = QStringLiteral("Зоркун квадратных  уравнений 1.3");
constexpr QPoint kClientOnScreen = twipsPoint(1635, 1920);
constexpr QSize kClientSize = twipsSize(4950, 3270);
constexpr int kFirstTickMs = 1;
// Aimed just past each second boundary: the timer's clock and the wall clock
// differ a little, and a tick that came early would show the old second.
constexpr int kBoundarySlackMs = 1;

QFont labelFont()
{
    return designFont(QStringLiteral("Tahoma"), 8.25);
}
QFont buttonFont()
{
    return designFont(QStringLiteral("Times New Roman"), 9, kBold);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect geometry,
              std::uint32_t background = kActiveBorder)
{
    QLabel *l = plainLabel(parent, name, text, geometry);
    l->setFont(labelFont());
    setSystemBackground(l, background);
    return l;
}

QLineEdit *textBox(QWidget *parent, const QString &name, QRect geometry)
{
    auto *box = place(new QLineEdit(parent), name, geometry);
    setBoxText(box, QStringLiteral(" "));
    return box;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, QRect geometry,
                    std::uint32_t background)
{
    auto *box = place(new QCheckBox(caption, parent), name, geometry);
    setSystemBackground(box, background);
    setSystemForeground(box, kWindowText);
    return box;
}

} // namespace

for1::for1(Program &program)
    : WindowObject(program), m_log(program.log()), m_locale(program.locale()),
      m_separator(program.decimalSeparator())
{
}

std::unique_ptr<QWidget> for1::create()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("for1"));
    window->setWindowIcon(programIcon());
    setSystemBackground(window.get(), kActiveBorder);

    menuBar = new QMenuBar(window.get());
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
    QWidget *client = setUpMenuBarWindow(window.get(), kTitle, menuBar, kClientSize, kClientOnScreen);

    // Design order from back to front: the frame lies behind the buttons,
    // the shapes' outlines over the labels they surround.
    Метка1 = label(client, QStringLiteral("Метка1"), QStringLiteral("Решение квадратных уровнений"),
                   twipsRect(1320, 240, 2535, 255));
    Метка8 = label(client, QStringLiteral("Метка8"), QStringLiteral(" "), twipsRect(360, 240, 735, 255));
    Метка8->setFont(designFont(QStringLiteral("Verdana"), 6.75, kBoldItalic));
    Метка2 = label(client, QStringLiteral("Метка2"), QStringLiteral("А="), twipsRect(360, 600, 255, 255));
    Текст1 = textBox(client, QStringLiteral("Текст1"), twipsRect(600, 600, 495, 285));
    Метка3 = label(client, QStringLiteral("Метка3"), QStringLiteral("B="), twipsRect(2040, 600, 255, 255));
    Текст2 = textBox(client, QStringLiteral("Текст2"), twipsRect(2280, 600, 495, 285));
    Метка4 = label(client, QStringLiteral("Метка4"), QStringLiteral("C="), twipsRect(3720, 600, 255, 255));
    Текст3 = textBox(client, QStringLiteral("Текст3"), twipsRect(3960, 600, 495, 285));
    Метка10 = label(client, QStringLiteral("Метка10"), QStringLiteral("Корни квадратного уровнения:"),
                    twipsRect(1320, 930, 2415, 255), kButtonFace);
    Метка5 = label(client, QStringLiteral("Метка5"), QStringLiteral(" X1="), twipsRect(240, 1200, 375, 255));
    x1 = textBox(client, QStringLiteral("x1"), twipsRect(600, 1200, 1250, 285));
    x1->setReadOnly(true);
    Метка6 = label(client, QStringLiteral("Метка6"), QStringLiteral("X2="), twipsRect(2925, 1200, 285, 255));
    x2 = textBox(client, QStringLiteral("x2"), twipsRect(3240, 1200, 1250, 285));
    x2->setReadOnly(true);
    Метка7 = label(client, QStringLiteral("Метка7"), QStringLiteral("Решать при помощи комплексных чисел"),
                   twipsRect(240, 1800, 1575, 375), kMenu);
    setSystemForeground(Метка7, kWindowText);
    Рамка1 = place(new FrameBox(QStringLiteral("Действие"), client), QStringLiteral("Рамка1"),
                   twipsRect(2400, 1800, 2295, 1215));
    Рамка1->setFont(labelFont());
    setSystemBackground(Рамка1, kActiveBorder);
    SkinButton1 = new SkinButton(client, QStringLiteral("SkinButton1"), QStringLiteral(" Р&ешить"),
                                 buttonFont(), twipsRect(2520, 2040, 975, 375));
    SkinButton2 = new SkinButton(client, QStringLiteral("SkinButton2"), QStringLiteral("О&чистить"),
                                 buttonFont(), twipsRect(3600, 2040, 975, 375));
    Проверка1 = checkBox(client, QStringLiteral("Проверка1"), QStringLiteral("Проверка1"),
                         twipsRect(300, 2280, 200, 195), kActiveBorder);
    SkinButton3 = new SkinButton(client, QStringLiteral("SkinButton3"), QStringLiteral("П&одробное решение"),
                                 buttonFont(), twipsRect(2520, 2520, 2055, 375));
    Метка9 = label(client, QStringLiteral("Метка9"), QStringLiteral("Показать системное время"),
                   twipsRect(240, 2520, 2175, 255));
    Проверка2 =
        checkBox(client, QStringLiteral("Проверка2"), QString(), twipsRect(300, 2760, 200, 230), kMenu);
    rectangleShape(client, QStringLiteral("Форма1"), twipsRect(120, 120, 4695, 3015));
    rectangleShape(client, QStringLiteral("Форма2"), twipsRect(350, 240, 700, 225));

    // Each box and check box is explained by the label beside or above it;
    // a screen reader names it by that label.
    const std::pair<QWidget *, QLabel *> explained[] = {
        {Текст1, Метка2}, {Текст2, Метка3},    {Текст3, Метка4},   {x1, Метка5},
        {x2, Метка6},     {Проверка1, Метка7}, {Проверка2, Метка9}};
    for (const auto &[control, caption] : explained) {
        caption->setBuddy(control);
        control->setAccessibleName(caption->text());
    }

    // Keyboard focus order; labels and the frame take no focus.
    QWidget *order[] = {Текст1,    Текст2,      Текст3,      x1,          x2,
                        Проверка1, SkinButton1, SkinButton2, SkinButton3, Проверка2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    Текст1->setFocus();

    Часы1 = new QTimer(window.get());
    Часы1->setObjectName(QStringLiteral("Часы1"));
    Часы1->setSingleShot(true);
    Часы1->setTimerType(Qt::PreciseTimer);

    // The starting blanks are set; from now on every change passes the filter.
    for (QLineEdit *box : {Текст1.data(), Текст2.data(), Текст3.data()})
        QObject::connect(box, &QLineEdit::textChanged, box, [this, box] { Текст_Change(box); });
    QObject::connect(SkinButton1, &QPushButton::clicked, SkinButton1, [this] { SkinButton1_Click(); });
    QObject::connect(SkinButton2, &QPushButton::clicked, SkinButton2, [this] { SkinButton2_Click(); });
    QObject::connect(SkinButton3, &QPushButton::clicked, SkinButton3, [this] { SkinButton3_Click(); });
    QObject::connect(Часы1, &QTimer::timeout, Часы1, [this] { Часы1_Timer(); });
    QObject::connect(Проверка2, &QCheckBox::stateChanged, Часы1, [this] { Часы1->start(0); });
    QObject::connect(а, &QAction::triggered, menuBar, [this] { а_Click(); });
    QObject::connect(ыы, &QAction::triggered, menuBar, [this] { ыы_Click(); });
    QObject::connect(abo, &QAction::triggered, menuBar, [this] { abo_Click(); });

    Часы1->start(kFirstTickMs);
    return window;
}

void for1::Текст_Change(QLineEdit *box)
{
    if (!isNumericText(box->text(), m_separator))
        setBoxText(box, QString());
}

void for1::blank(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes)
        if (box)
            setBoxText(box, QString());
    announceRoots();
}

// A screen reader speaks the new description of the focused button, which
// after Solve is SkinButton1: the roots as the boxes show them, nothing once
// they are blank. Emptied first, so that the same roots again are spoken
// again.
void for1::announceRoots()
{
    if (!SkinButton1)
        return;
    const bool shown = !x1->text().isEmpty() || !x2->text().isEmpty();
    SkinButton1->setAccessibleDescription(QString());
    if (shown)
        SkinButton1->setAccessibleDescription(Метка5->text().trimmed() + x1->text() + u' ' + Метка6->text()
                                              + x2->text());
}

void for1::SkinButton1_Click()
{
    const SolveResult result = solveQuadratic(Текст1->text(), Текст2->text(), Текст3->text(),
                                              Проверка1->checkState() != Qt::Unchecked, m_separator);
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
        announceRoots();
        // A failed append is silent: the roots stay shown.
        m_log.append(
            result.outcome == SolveOutcome::ComplexRoots ? RecordKind::Complex : RecordKind::Real,
            {Текст1->text(), Текст2->text(), Текст3->text(), result.discriminant, x1->text(), x2->text()});
        return;
    }
}

void for1::SkinButton2_Click()
{
    blank({x1, x2, Текст1, Текст2, Текст3});
    m_log.remove(); // a missing log is no failure worth telling
}

void for1::SkinButton3_Click()
{
    // Reading a big log and laying out its text take a while: a busy cursor
    // from the click until b is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    program().detail().Show();
    QApplication::restoreOverrideCursor();
}

// The caption can change only at a second boundary of the clock or when
// Проверка2 changes, so the timer is armed for exactly those moments instead
// of polling: idle with the clock off, the program does not wake at all.
void for1::Часы1_Timer()
{
    if (Проверка2->checkState() != Qt::Unchecked) {
        const QTime now = program().now();
        Метка8->setText(longTimeText(now, m_locale));
        Часы1->start(1000 - now.msec() + kBoundarySlackMs);
    } else {
        Метка8->setText(QString());
        Часы1->stop();
    }
}

void for1::а_Click()
{
    program().formulas().Show();
}

void for1::ыы_Click()
{
    Unload();
}

void for1::abo_Click()
{
    program().about().Show();
}

} // namespace zorkun
