/*
 * Turns a window's control table into child widgets of one parent, row by row, so that a later row
 * lies over an earlier one. placeDesign has make build the widget for the row's kind, then sets
 * its font and colours, and last hands it to the row's member. The other functions link, name or
 * order widgets that exist already, so members filled from a table can be passed to them only
 * after placeDesign has run.
 */
#include "ui/design_table.h"

#include "box/long_line_text_box.h"
#include "ui/design.h"
#include "ui/frame_box.h"
#include "ui/push_button.h"
#include "ui/screen_reader.h"
#include "ui/skin_controls.h"
#include "ui/square_check_box.h"
#include "ui/system_colors.h"

#include <QCheckBox>

namespace zorkun::ui {

namespace {

QWidget *make(QWidget *parent, const DesignControl &c, QRect geometry)
{
    switch (c.kind) {
    case DesignControl::Label:
        return plainLabel(parent, c.name, c.text, geometry);
    case DesignControl::SkinLabel:
        return new ui::SkinLabel(parent, c.name, c.text, c.font.value_or(QFont()), geometry);
    case DesignControl::TextBox:
    case DesignControl::LockedTextBox: {
        auto *box = place(new QLineEdit(parent), c.name, geometry);
        setBoxText(box, c.text);
        box->setReadOnly(c.kind == DesignControl::LockedTextBox);
        return box;
    }
    case DesignControl::ReadingBox: {
        auto *box = place(new box::LongLineTextBox(parent), c.name, geometry);
        box->setReadOnly(true);
        // Comes after setReadOnly, which replaces the interaction flags with its own: set earlier,
        // selecting by keyboard would be lost.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // With no horizontal scroll bar, a word wider than the box has to break inside, or its end
        // would be out of view.
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        return box;
    }
    case DesignControl::Frame:
        return place(new FrameBox(c.text, parent), c.name, geometry);
    case DesignControl::SkinButton:
        return new ui::SkinButton(parent, c.name, c.text, c.font.value_or(QFont()), geometry);
    case DesignControl::Button:
        return place(new PushButton(c.text, parent), c.name, geometry);
    case DesignControl::CheckBox:
        return place(new SquareCheckBox(c.text, parent), c.name, geometry);
    case DesignControl::Rule: {
        auto *rule = place(new QFrame(parent), c.name, geometry);
        rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
        rule->setLineWidth(1);
        hideFromScreenReader(rule); // a decoration, no object of its own
        return rule;
    }
    case DesignControl::Shape:
        return rectangleShape(parent, c.name, geometry);
    }
    // Reached only by a value outside the enum: every enumerator returns from the switch.
    return nullptr;
}

} // namespace

void placeDesign(QWidget *parent, std::span<const DesignControl> controls)
{
    for (const DesignControl &c : controls) {
        QWidget *made = make(
            parent, c, twipsRect(c.geometry.x(), c.geometry.y(), c.geometry.width(), c.geometry.height()));
        // The skinned controls take their font as they are made.
        const bool madeWithFont = c.kind == DesignControl::SkinLabel || c.kind == DesignControl::SkinButton;
        if (c.font && !madeWithFont)
            made->setFont(*c.font);
        if (c.background)
            setSystemBackground(made, *c.background);
        if (c.kind == DesignControl::CheckBox)
            setSystemForeground(made, kWindowText);
        // The row refers to its member, so the member must still exist here. The cast is
        // unchecked: the member's widget type has to fit the kind, such as QLineEdit for TextBox.
        // A row built without a member has no function to call.
        if (c.keep)
            c.keep(made);
    }
}

void nameByLabels(std::initializer_list<std::pair<QWidget *, QLabel *>> explained)
{
    for (const auto &[control, caption] : explained) {
        caption->setBuddy(control);
        // A copy of the caption's text as it is now; a caption changed later needs another call.
        control->setAccessibleName(caption->text());
    }
}

void describeByLabels(QWidget *control, std::initializer_list<const QLabel *> labels)
{
    // Labels reading " One " and "Two" give "One", a line end and "Two". No labels give an empty
    // description, which replaces an earlier one.
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text().trimmed());
    control->setAccessibleDescription(texts.join(u'\n'));
}

void setFocusOrder(std::initializer_list<QWidget *> order)
{
    if (order.size() == 0)
        return;
    // For A, B, C this links A to B, then B to C. Each call puts its second control straight after
    // its first, so the links have to be made from front to back.
    for (const auto *next = order.begin() + 1; next != order.end(); ++next)
        QWidget::setTabOrder(next[-1], *next);
    (*order.begin())->setFocus();
}

} // namespace zorkun::ui
