/*
 * Paints only the style's check indicator, in a square worked out from the control's current size.
 */
#include "ui/square_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zorkun::ui {

SquareCheckBox::SquareCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

QRect SquareCheckBox::squareRect() const
{
    const int side = qMin(width(), height());
    // A 13 by 17 control gives side 13, top 2.
    return QRect(0, (height() - side) / 2, side, side);
}

void SquareCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Set after initStyleOption(), which fills rect with the whole control.
    option.rect = squareRect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

} // namespace zorkun::ui
