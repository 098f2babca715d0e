#include "ui/push_button.h"

#include <QKeyEvent>

namespace zorkun::ui {

PushButton::PushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // QPushButton clicks on Enter only as an auto-default button, and an
    // auto-default button is drawn with room for the default frame.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zorkun::ui
