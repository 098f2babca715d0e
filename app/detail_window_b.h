// The detailed-solution window: shows what the solution log holds and asks
// whether to save it.
#pragma once

#include "app/window_object.h"
#include "solver/solution_log.h"

namespace zorkun {

class b : public WindowObject {
public:
    b(WindowObject &mainWindow, SolutionLog &log);

protected:
    std::unique_ptr<QWidget> create() override;

private:
    WindowObject &m_main;
    SolutionLog &m_log;
};

} // namespace zorkun
