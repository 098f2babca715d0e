// The About window: the program's name, its author, a contact address and
// the animated tiger.
#pragma once

#include "app/window_object.h"

namespace zorkun {

class a : public WindowObject {
protected:
    std::unique_ptr<QWidget> create() override;
};

} // namespace zorkun
