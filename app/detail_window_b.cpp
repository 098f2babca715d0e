#include "app/detail_window_b.h"

namespace zorkun {

b::b(WindowObject &mainWindow, SolutionLog &log) : m_main(mainWindow), m_log(log) {}

std::unique_ptr<QWidget> b::create()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("b"));
    window->setWindowTitle(QStringLiteral("Подробное решение"));
    return window;
}

} // namespace zorkun
