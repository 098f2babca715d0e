// The program's command line, read before the application object exists so
// that --help and --version answer on the terminal without a display.
//
//   zorkun [Qt options]     starts the program, as with no arguments
//   zorkun --help | -h      prints a short Russian usage text, exit status 0
//   zorkun --version        prints "zorkun 1.3.0", exit status 0
//
// Qt's own options (-platform, -style, -display, ... in one-dash or two-dash
// form) are accepted and left to Qt, each as Qt reads it: the value after the
// option, or joined by '=' for -style, -stylesheet and -qmljsdebugger alone.
// Anything else, --platform=offscreen among it, is named in one line on
// standard error with a hint to --help, exit status 2.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorkun {

struct CommandLine {
    std::optional<int> exitCode; // set: the program ends at once with it
    QString standardOutput;
    QString standardError;
    QString platform; // the value of -platform, empty without it
    QString display;  // the value of -display, empty without it

    bool operator==(const CommandLine &) const = default;
};

// arguments[0] is the program's path, as in argv.
[[nodiscard]] CommandLine readCommandLine(const QStringList &arguments);

// Reads argv, prints what the command line answers and returns the result.
CommandLine answerCommandLine(int argc, char *argv[]);

} // namespace zorkun
