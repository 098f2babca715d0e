#include "ui/system_colors.h"

#include <QGuiApplication>
#include <QWidget>

namespace zorkun::ui {

QPalette::ColorRole systemColorRole(std::uint32_t color)
{
    switch (color & 0xFF) {
    case 4: // menus are drawn on the window colour
        return QPalette::Window;
    case 8:
        return QPalette::WindowText;
    case 10: // the border of a classic window is drawn in the 3-D face colour
    case 15:
        return QPalette::Button;
    default:
        return QPalette::Window;
    }
}

QColor systemColor(std::uint32_t color)
{
    return QGuiApplication::palette().color(QPalette::Active, systemColorRole(color));
}

void setSystemBackground(QWidget *widget, std::uint32_t color)
{
    widget->setBackgroundRole(systemColorRole(color));
    widget->setAutoFillBackground(true);
}

void setSystemForeground(QWidget *widget, std::uint32_t color)
{
    widget->setForegroundRole(systemColorRole(color));
}

} // namespace zorkun::ui
