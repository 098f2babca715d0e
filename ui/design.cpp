#include "ui/design.h"

namespace zorkun::ui {

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = place(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QFrame *rectangleShape(QWidget *parent, const QString &name, QRect geometry)
{
    auto *shape = place(new QFrame(parent), name, geometry);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

void makeFixedWindow(QWidget *window, const QString &title, QSize clientSize)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(title);
    window->setFixedSize(clientSize);
}

} // namespace zorkun::ui
