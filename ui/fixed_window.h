// A top-level window of a design: a client area of the design's size, opened
// where the design puts it, and the design's default font for the controls
// that name none. A fixed window has the program icon and a title bar with
// system menu and close box but no minimise or maximise box, and the user
// cannot resize it; a resizable one has minimise and maximise boxes too.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace zorkun::ui {

struct FixedWindowDesign {
    QString name; // the window's objectName
    QString title;
    QSize clientSize;
    // Where the client area's top-left corner opens on the screen; none: where
    // the window system places the window.
    std::optional<QPoint> clientOnScreen;
    bool resizable = false;
    bool programIcon = true; // false: no icon of its own
};

// The frame of a fixed window: title bar, system menu and close box, no
// minimise or maximise box.
void setFixedFrame(QWidget *window, const QString &title);

// A new window of the design, not yet shown.
[[nodiscard]] std::unique_ptr<QWidget> makeFixedWindow(const FixedWindowDesign &design);

} // namespace zorkun::ui
