// The push button of every window: a plain button that neither is nor becomes
// the window's default button (Esc and Enter elsewhere in the window do
// nothing to it), and that is clicked by Enter or Return while it has the
// focus, as a push button on Windows and in GTK is; Space clicks it too.
#pragma once

#include <QPushButton>

namespace zorkun::ui {

class PushButton : public QPushButton {
public:
    PushButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zorkun::ui
