#include "app/about_window_a.h"

#include "ui/design.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/push_button.h"
#include "ui/screen_reader.h"
#include "ui/skin_controls.h"

namespace zorkun {

namespace {

using namespace zorkun::ui;

constexpr QSize kClientSize = twipsSize(4800, 3000);

// Placed by the window system.
const FixedWindowDesign kWindow = {QStringLiteral("a"), QStringLiteral("О программе"), kClientSize, {}};

const PictureRotationDesign kTiger = {
    QStringLiteral("i"),
    twipsRect(240, 240, 975, 975),
    QStringLiteral("Голова тигра"),
    {QStringLiteral("Рисунок1"), twipsRect(1680, 2520, 975, 495),
     QStringLiteral(":/pictures/tiger_roar.jpg")},
    {QStringLiteral("Рисунок2"), twipsRect(480, 2520, 975, 495), QStringLiteral(":/pictures/tiger_calm.jpg")},
    QStringLiteral("Часы1"),
    a::kAnimationIntervalMs};

} // namespace

std::unique_ptr<QWidget> a::create()
{
    auto window = makeFixedWindow(kWindow);
    // First, where the image lies in the design's order; its holders are
    // hidden.
    m_rotation.emplace(window.get(), kTiger, [this] { Часы1_Timer(); });
    std::tie(i, Рисунок1, Рисунок2, Часы1) = m_rotation->controls();
    SkinLabel1 = new SkinLabel(
        window.get(), QStringLiteral("SkinLabel1"), QStringLiteral("Зоркун уровнений 1.3"),
        designFont(QStringLiteral("Palatino Linotype"), 12, kBold), twipsRect(1440, 240, 2895, 375));
    SkinLabel2 = new SkinLabel(window.get(), QStringLiteral("SkinLabel2"), QStringLiteral("Автор: Тарховин"),
                               designFont(QStringLiteral("MS Sans Serif"), 8.25, kBoldItalic),
                               twipsRect(1680, 720, 2295, 255));
    SkinLabel3 =
        new SkinLabel(window.get(), QStringLiteral("SkinLabel3"),
                      QStringLiteral("Все предложения, отзывы присылать на моё мыло:"),
                      designFont(QStringLiteral("Tahoma"), 8.25, kBold), twipsRect(120, 1560, 4575, 255));
    SkinLabel4 = new SkinLabel(window.get(), QStringLiteral("SkinLabel4"), kContactAddress,
                               designFont(QStringLiteral("MS Sans Serif"), 8.25, kBoldItalic),
                               twipsRect(1560, 1920, 1575, 255));

    // A thin rule across the whole width, in the window's text colour.
    Строка1 = place(new QFrame(window.get()), QStringLiteral("Строка1"),
                    QRect(0, twips(2280), kClientSize.width(), 1));
    Строка1->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Строка1->setLineWidth(1);
    hideFromScreenReader(Строка1);

    // Neither default nor cancel: Esc does not close the window.
    Комманда1 = place(new PushButton(QStringLiteral("Усе ясно!"), window.get()), QStringLiteral("Комманда1"),
                      twipsRect(3480, 2520, 1215, 375));
    Комманда1->setFocus();

    QObject::connect(Комманда1, &QPushButton::clicked, Комманда1, [this] { Комманда1_Click(); });
    return window;
}

void a::Form_Load()
{
    m_rotation->load();
}

void a::Комманда1_Click()
{
    Unload();
}

void a::Часы1_Timer()
{
    m_rotation->step();
}

} // namespace zorkun
