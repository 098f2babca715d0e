#include "ui/skin_controls.h"

namespace zorkun::ui {

SkinButton::SkinButton(const QString &name, const QString &caption, const QFont &font,
                       QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setFont(font);
    setAutoDefault(false);
}

SkinLabel::SkinLabel(const QString &name, const QString &caption, const QFont &font,
                     QWidget *parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace zorkun::ui
