/*
 * Builds each control by passing its caption to the base class, then applying name, geometry and
 * font.
 */
#include "ui/skin_controls.h"

#include "ui/design.h"

namespace zorkun::ui {

SkinButton::SkinButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                       QRect geometry)
    : PushButton(caption, parent)
{
    place(this, name, geometry);
    setFont(font);
}

SkinLabel::SkinLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                     QRect geometry)
    : QLabel(caption, parent)
{
    place(this, name, geometry);
    setFont(font);
    // Under QLabel's default, Qt::AutoText, a caption that looks like markup would be rendered as
    // rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace zorkun::ui
