#include "app/formulas_window_forma.h"

namespace zorkun {

std::unique_ptr<QWidget> форма::create()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("форма"));
    window->setWindowTitle(QStringLiteral("Формулы"));
    return window;
}

} // namespace zorkun
