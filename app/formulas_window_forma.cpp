#include "app/formulas_window_forma.h"

#include "ui/design.h"
#include "ui/fonts.h"
#include "ui/push_button.h"

namespace zorkun {

namespace {

using namespace zorkun::ui;

constexpr QSize kClientSize = twipsSize(4680, 2130);

// "b2" is b squared, written on the line; D, b, a and c are Latin letters.
// The blanks push "Дискриминант:" to the right on the first line.
const QString kDiscriminant = QString(27, u' ') + QStringLiteral("Дискриминант: D=b2-4*a*c");
// X and b are Latin; the last letter is the Cyrillic а.
const QString kRoots = QStringLiteral("Формула вычисления корней: X(1,2)=-b+-(корень из дискиримината)/2*а");

} // namespace

std::unique_ptr<QWidget> форма::create()
{
    // No parent: a top-level window of its own, placed by the window system.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("форма"));
    window->setWindowTitle(QStringLiteral("Формулы"));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->resize(kClientSize);
    window->setFont(windowDefaultFont()); // the OK's

    // Back to front: the button lies over the lower right corner of Метка2.
    Метка1 =
        plainLabel(window.get(), QStringLiteral("Метка1"), kDiscriminant, twipsRect(600, 240, 3015, 495));
    Метка1->setFont(designFont(QStringLiteral("Tahoma"), 8.25, kBoldItalic));
    // The vertical-writing face name goes to font selection as it stands;
    // the text is still laid out in horizontal lines.
    Метка2 = plainLabel(window.get(), QStringLiteral("Метка2"), kRoots, twipsRect(600, 960, 3255, 735));
    Метка2->setFont(designFont(QStringLiteral("@Arial Unicode MS"), 8.25, kBoldItalic));
    // Neither default nor cancel: Esc does not close the window.
    К1 = place(new PushButton(QStringLiteral("ОК"), window.get()), QStringLiteral("К1"),
               twipsRect(3360, 1560, 1095, 375));
    К1->setFocus();

    QObject::connect(К1, &QPushButton::clicked, К1, [this] { К1_Click(); });
    return window;
}

void форма::К1_Click()
{
    Unload();
}

} // namespace zorkun
