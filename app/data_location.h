// Where the program keeps its per-user files: the one place that knows the
// platform's folders.
#pragma once

#include <QString>
#include <functional>

namespace zorkun {

// The solution log: tempa.dat in the program's per-user data folder,
// $XDG_DATA_HOME/zorkun/tempa.dat (by default ~/.local/share/zorkun/tempa.dat).
// Never a shared folder such as /tmp, where another user could plant a link.
[[nodiscard]] QString solutionLogPath();

// The XDG Base Directory rules for the data folder,
// with the environment given: XDG_DATA_HOME when it is an absolute path
// (a relative or empty one is ignored), else <home>/.local/share, the home
// being HOME when it is not empty, else the home folder of the user's
// password-database entry (asked only then). Empty when there is no home.
[[nodiscard]] QString dataHome(const QString &xdgDataHome, const QString &home,
                               const std::function<QString()> &passwordHome);

} // namespace zorkun
