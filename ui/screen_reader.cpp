/*
 * Hiding is a dynamic property set on the control itself and read back through QObject, so no
 * separate list needs upkeep.
 */
#include "ui/screen_reader.h"

namespace zorkun::ui {

namespace {

constexpr char kHidden[] = "zorkunHiddenFromScreenReader";

} // namespace

void hideFromScreenReader(QWidget *control)
{
    control->setProperty(kHidden, true);
}

bool hiddenFromScreenReader(const QObject *control)
{
    return control && control->property(kHidden).toBool();
}

Announcement::Announcement(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setVisible(false);
}

void Announcement::announce(const QString &text)
{
    // show() does nothing on a label already visible, so it is hidden first and reappears with its
    // new text.
    hide();
    setText(text);
    if (!text.isEmpty())
        show();
}

} // namespace zorkun::ui
