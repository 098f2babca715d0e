#include "app/formulas_window_forma.h"

#include "ui/design_table.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"

namespace zorkun {

namespace {

using namespace zorkun::ui;

// Resizable, with no icon of its own, placed by the window system; the OK
// takes the window's default font.
const FixedWindowDesign kWindow = {
    QStringLiteral("форма"), QStringLiteral("Формулы"), twipsSize(4680, 2130), {}, true, false};

// "b2" is b squared, written on the line; D, b, a and c are Latin letters.
// The blanks push "Дискриминант:" to the right on the first line.
const QString kDiscriminant = QString(27, u' ') + QStringLiteral("Дискриминант: D=b2-4*a*c");
// X and b are Latin; the last letter is the Cyrillic а.
const QString kRoots = QStringLiteral("Формула вычисления корней: X(1,2)=-b+-(корень из дискиримината)/2*а");

} // namespace

std::unique_ptr<QWidget> форма::create()
{
    auto window = makeFixedWindow(kWindow);

    using enum DesignControl::Kind;
    // Back to front: the button lies over the lower right corner of Метка2.
    const DesignControl controls[] = {
        {Метка1,
         Label,
         QStringLiteral("Метка1"),
         kDiscriminant,
         {600, 240, 3015, 495},
         {},
         designFont(QStringLiteral("Tahoma"), 8.25, kBoldItalic)},
        // The vertical-writing face name goes to font selection as it stands;
        // the text is still laid out in horizontal lines.
        {Метка2,
         Label,
         QStringLiteral("Метка2"),
         kRoots,
         {600, 960, 3255, 735},
         {},
         designFont(QStringLiteral("@Arial Unicode MS"), 8.25, kBoldItalic)},
        // Neither default nor cancel: Esc does not close the window.
        {К1, Button, QStringLiteral("К1"), QStringLiteral("ОК"), {3360, 1560, 1095, 375}},
    };
    placeDesign(window.get(), controls);
    setFocusOrder({К1});
    // The one control, focused as the window opens: the formulas come with it.
    describeByLabels(К1, {Метка1, Метка2});

    QObject::connect(К1, &QPushButton::clicked, К1, [this] { К1_Click(); });
    return window;
}

void форма::К1_Click()
{
    Unload();
}

} // namespace zorkun
