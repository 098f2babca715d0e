// The application's style, unchanged but for one icon: a menu bar (Qt 6.4's
// QMenuBar) asks the style for the icon of its overflow button (the button
// that shows the menus that do not fit) as soon as it is made, and reading
// that icon loads every image plugin there is (and the SVG library with them)
// to guess its files' format, though the button shows only on a window too
// narrow for its menus. Here the icon is read only when first drawn.
#pragma once

#include <QProxyStyle>

namespace zorkun::desktop {

class DeferredIconStyle : public QProxyStyle {
public:
    // Takes base over.
    explicit DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes it the application's style, over one of the kind Qt chose (the
// desktop's, or that of -style). Once, after the QApplication, before any
// widget.
void installDeferredIconStyle();

} // namespace zorkun::desktop
