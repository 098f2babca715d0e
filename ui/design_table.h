// A window's design as a table: one row a control, placed in the table's
// order (back to front) with one call. A row names the control's kind, its
// design name (objectName), caption or starting text, place in twips,
// background and font, and the member that holds it. There is no layout
// logic: the controls keep their place whatever the window's size.
#pragma once

#include "ui/twips.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace zorkun::ui {

struct DesignControl {
    enum Kind {
        Label,         // plain label (QLabel), broken into lines at blanks
        SkinLabel,     // skinned label (QLabel)
        TextBox,       // one-line text box (QLineEdit)
        LockedTextBox, // the same, read-only
        ReadingBox,    // read-only long-line box (LongLineTextBox): wrapped, no scroll bars, Tab moves on
        Frame,         // titled frame (QGroupBox)
        SkinButton,    // skinned push button (QPushButton)
        Button,        // plain push button (QPushButton)
        CheckBox,      // check box (SquareCheckBox), text in the window's text colour
        Rule,          // a thin line across its place (QFrame)
        Shape,         // outline of a rectangle (QFrame), no member
    };

    template <typename W>
    DesignControl(QPointer<W> &member, Kind kind, const QString &name, const QString &text,
                  QRect twipsGeometry, std::optional<std::uint32_t> background = {},
                  std::optional<QFont> font = {})
        : kind(kind), name(name), text(text), geometry(twipsGeometry), background(background),
          font(std::move(font)), keep([&member](QWidget *made) { member = static_cast<W *>(made); })
    {
    }
    // A shape: no member holds it.
    DesignControl(const QString &name, QRect twipsGeometry) : name(name), geometry(twipsGeometry) {}

    Kind kind = Shape;
    QString name;
    QString text;
    QRect geometry;                          // in twips
    std::optional<std::uint32_t> background; // a system colour; none: the parent's
    std::optional<QFont> font;               // none: the window's default font
    std::function<void(QWidget *)> keep;
};

// Makes each control of the table in parent, in the table's order, and hands
// it to its member.
void placeDesign(QWidget *parent, std::span<const DesignControl> controls);

// Each control explained by a label: the label is its buddy, and a screen
// reader names the control by the label's text.
void nameByLabels(std::initializer_list<std::pair<QWidget *, QLabel *>> explained);

// A control described by the texts of a window's labels, in their order and
// a line each (without the blanks a text starts or ends with): a screen
// reader reads them out with it when it takes the focus, as when its window
// opens.
void describeByLabels(QWidget *control, std::initializer_list<const QLabel *> labels);

// The keyboard focus order of a window's focusable controls; the first one
// has the focus.
void setFocusOrder(std::initializer_list<QWidget *> order);

} // namespace zorkun::ui
