// Windows system colour numbers, as the designs store them (&H8000000A& is
// number 10), looked up in the desktop's palette so they follow its scheme.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace zorkun::ui {

enum SystemColor : std::uint32_t {
    kMenu = 0x80000004,         // 4, menu background
    kWindowText = 0x80000008,   // 8, window text
    kActiveBorder = 0x8000000A, // 10, active window border
    kButtonFace = 0x8000000F,   // 15, the default background of labels
};

// The palette role that stands in for a system colour on this desktop.
[[nodiscard]] QPalette::ColorRole systemColorRole(std::uint32_t color);
[[nodiscard]] QColor systemColor(std::uint32_t color);

// Opaque background in a system colour.
void setSystemBackground(QWidget *widget, std::uint32_t color);
// Text in a system colour.
void setSystemForeground(QWidget *widget, std::uint32_t color);

} // namespace zorkun::ui
