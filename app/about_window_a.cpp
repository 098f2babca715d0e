#include "app/about_window_a.h"

#include "ui/design.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/push_button.h"
#include "ui/screen_reader.h"
#include "ui/skin_controls.h"

#include <QPixmap>

namespace zorkun {

namespace {

using namespace zorkun::ui;

constexpr QSize kClientSize = twipsSize(4800, 3000);

} // namespace

std::unique_ptr<QWidget> a::create()
{
    // No parent: a top-level window of its own, placed by the window system.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("a"));
    window->setWindowIcon(programIcon());
    makeFixedWindow(window.get(), QStringLiteral("О программе"), kClientSize);

    i = pictureImage(window.get(), QStringLiteral("i"), twipsRect(240, 240, 975, 975),
                     QStringLiteral("Голова тигра"));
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

    // Both frames are decoded here, once per window, at the density of the
    // screen the window opens on; the steps only swap them.
    const qreal density = window->devicePixelRatioF();
    Рисунок1 = pictureHolder(window.get(), QStringLiteral("Рисунок1"), twipsRect(1680, 2520, 975, 495),
                             compiledPicture(QStringLiteral(":/pictures/tiger_roar.jpg"), density));
    Рисунок2 = pictureHolder(window.get(), QStringLiteral("Рисунок2"), twipsRect(480, 2520, 975, 495),
                             compiledPicture(QStringLiteral(":/pictures/tiger_calm.jpg"), density));
    m_rotation.emplace(i, Рисунок1, Рисунок2);

    Часы1 = new QTimer(window.get());
    Часы1->setObjectName(QStringLiteral("Часы1"));
    Часы1->setInterval(kAnimationIntervalMs);

    QObject::connect(Комманда1, &QPushButton::clicked, Комманда1, [this] { Комманда1_Click(); });
    QObject::connect(Часы1, &QTimer::timeout, Часы1, [this] { Часы1_Timer(); });
    Часы1->start();
    return window;
}

void a::Form_Load()
{
    if (isLoaded())
        m_rotation->load();
}

void a::Комманда1_Click()
{
    Unload();
}

void a::Часы1_Timer()
{
    if (isLoaded())
        m_rotation->step();
}

} // namespace zorkun
