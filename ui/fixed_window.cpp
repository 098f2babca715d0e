/*
 * Builds a top-level window from a design record, with either a resizable or a locked client area.
 * The flags and size depend on that choice, while font and opening place are set the same way for
 * both.
 */
#include "ui/fixed_window.h"

#include "ui/fonts.h"
#include "ui/pictures.h"

namespace zorkun::ui {

void setFixedFrame(QWidget *window, const QString &title)
{
    // CustomizeWindowHint drops Qt's default title bar hints, so just the ones listed count.
    // Setting flags hides a window already on screen, so this belongs before it is shown.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(title);
}

std::unique_ptr<QWidget> makeFixedWindow(const FixedWindowDesign &design)
{
    // No parent: a top-level window of its own.
    auto window = std::make_unique<QWidget>();
    window->setObjectName(design.name);
    if (design.programIcon)
        window->setWindowIcon(programIcon());
    if (design.resizable) {
        window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window->setWindowTitle(design.title);
        window->resize(design.clientSize);
    } else {
        setFixedFrame(window.get(), design.title);
        // Minimum and maximum size both become the client size.
        window->setFixedSize(design.clientSize);
    }
    window->setFont(windowDefaultFont());
    // setGeometry places the client area, without the frame.
    if (design.clientOnScreen)
        window->setGeometry(QRect(*design.clientOnScreen, design.clientSize));
    return window;
}

} // namespace zorkun::ui
