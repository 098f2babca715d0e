// Where the program keeps its per-user files: the one place that knows the
// platform's folders.
#pragma once

#include <QString>

namespace zorkun {

// The solution log: tempa.dat in the program's per-user data folder,
// $XDG_DATA_HOME/zorkun/tempa.dat (by default ~/.local/share/zorkun/tempa.dat).
// Never a shared folder such as /tmp, where another user could plant a link.
[[nodiscard]] QString solutionLogPath();

} // namespace zorkun
