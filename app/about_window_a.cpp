#include "app/about_window_a.h"

namespace zorkun {

std::unique_ptr<QWidget> a::create()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("a"));
    window->setWindowTitle(QStringLiteral("О программе"));
    return window;
}

} // namespace zorkun
