// Windows system colour numbers, as the designs store them (&H8000000A& is
// number 10), stand for roles of the desktop's palette. A control is given
// the role, not the colour, so a palette or theme change while the program
// runs reaches it too, and its text keeps the colour that goes with its
// background.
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

// Opaque background in a system colour. Unless a foreground is given too,
// the text takes the palette's contrasting colour for that background.
void setSystemBackground(QWidget *widget, std::uint32_t color);
// Text in a system colour.
void setSystemForeground(QWidget *widget, std::uint32_t color);

} // namespace zorkun::ui
