// The formulas window: the discriminant and root formulas, fixed texts only.
#pragma once

#include "app/window_object.h"

namespace zorkun {

class форма : public WindowObject {
protected:
    std::unique_ptr<QWidget> create() override;
};

} // namespace zorkun
