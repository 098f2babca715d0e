// The formulas window: the discriminant and root formulas, fixed texts only.
// Two plain labels and the button "ОК" at fixed places in a resizable frame;
// no layout logic, no icon of its own, no load step.
#pragma once

#include "app/window_object.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace zorkun {

class форма : public WindowObject {
public:
    using WindowObject::WindowObject;

    // Controls, valid while the window is loaded.
    QPointer<QLabel> Метка1, Метка2;
    QPointer<QPushButton> К1;

    // Handlers.
    void К1_Click(); // closes the window

protected:
    std::unique_ptr<QWidget> create() override;
};

} // namespace zorkun
