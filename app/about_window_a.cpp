#include "app/about_window_a.h"

#include "ui/design_table.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"

namespace zorkun {

namespace {

using namespace zorkun::ui;

// Shared by the window's size and the width of Строка1, so the line still reaches both edges if
// this changes.
constexpr int kClientWidth = 4800;

// Placed by the window system.
const FixedWindowDesign kWindow = {
    QStringLiteral("a"), QStringLiteral("О программе"), twipsSize(kClientWidth, 3000), {}};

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
    using enum DesignControl::Kind;
    const DesignControl controls[] = {
        {SkinLabel1,
         SkinLabel,
         QStringLiteral("SkinLabel1"),
         QStringLiteral("Зоркун уровнений 1.3"),
         {1440, 240, 2895, 375},
         {},
         designFont(QStringLiteral("Palatino Linotype"), 12, kBold)},
        {SkinLabel2,
         SkinLabel,
         QStringLiteral("SkinLabel2"),
         QStringLiteral("Автор: Тарховин"),
         {1680, 720, 2295, 255},
         {},
         designFont(QStringLiteral("MS Sans Serif"), 8.25, kBoldItalic)},
        {SkinLabel3,
         SkinLabel,
         QStringLiteral("SkinLabel3"),
         QStringLiteral("Все предложения, отзывы присылать на моё мыло:"),
         {120, 1560, 4575, 255},
         {},
         designFont(QStringLiteral("Tahoma"), 8.25, kBold)},
        {SkinLabel4,
         SkinLabel,
         QStringLiteral("SkinLabel4"),
         kContactAddress,
         {1560, 1920, 1575, 255},
         {},
         designFont(QStringLiteral("MS Sans Serif"), 8.25, kBoldItalic)},
        // A thin rule across the whole width, in the window's text colour.
        {Строка1, Rule, QStringLiteral("Строка1"), QString(), {0, 2280, kClientWidth, kTwipsPerPixel}},
        // Neither default nor cancel: Esc does not close the window.
        {Комманда1,
         Button,
         QStringLiteral("Комманда1"),
         QStringLiteral("Усе ясно!"),
         {3480, 2520, 1215, 375}},
    };
    placeDesign(window.get(), controls);
    setFocusOrder({Комманда1});
    // The one control, focused as the window opens: the window's texts come
    // with it.
    describeByLabels(Комманда1, {SkinLabel1, SkinLabel2, SkinLabel3, SkinLabel4});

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
