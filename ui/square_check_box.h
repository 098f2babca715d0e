// The check box of the windows: only as wide as its square, which a style
// draws at its own size from the control's corner (Qt 6.4's Fusion: 14 pixels
// cut off by a 13-pixel control). This one draws the square whole, as large as
// fits the control, at its left edge and centred from top to bottom, and no
// caption, which would not show beside it anyway; it is clicked, focused and
// read out as any check box.
#pragma once

#include <QCheckBox>

namespace zorkun::ui {

class SquareCheckBox : public QCheckBox {
public:
    SquareCheckBox(const QString &caption, QWidget *parent);

    // Where the square is drawn in the control.
    [[nodiscard]] QRect squareRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zorkun::ui
