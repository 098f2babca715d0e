// The skinned push button and label of the windows' designs: a plain push
// button and a plain label that show a caption in a given font. An "&" in a
// button caption makes the next character its access key (Alt+character).
#pragma once

#include <QLabel>
#include <QPushButton>

namespace zorkun::ui {

class SkinButton : public QPushButton {
public:
    SkinButton(const QString &name, const QString &caption, const QFont &font, QWidget *parent);
};

class SkinLabel : public QLabel {
public:
    SkinLabel(const QString &name, const QString &caption, const QFont &font, QWidget *parent);
};

} // namespace zorkun::ui
