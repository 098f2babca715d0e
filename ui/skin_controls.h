// The skinned push button and label of the windows' designs: a plain push
// button and a plain label that show a caption in a given font, named and
// placed like every control of a design. An "&" in a button caption makes the
// next character its access key (Alt+character).
#pragma once

#include "ui/push_button.h"

#include <QLabel>

namespace zorkun::ui {

class SkinButton : public PushButton {
public:
    SkinButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
               QRect geometry);
};

class SkinLabel : public QLabel {
public:
    SkinLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
              QRect geometry);
};

} // namespace zorkun::ui
