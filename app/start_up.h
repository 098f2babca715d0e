// The start of a run, before its first window: the process readied, the
// application object made and set up as the program's own.
#pragma once

#include "app/command_line.h"
#include "ui/caret_blink.h"

#include <QApplication>
#include <memory>

namespace zorkun {

// The application object and what lives beside it for the run; the caret's
// watcher goes first.
struct Application {
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<ui::CaretBlinkTimeout> caretBlink;
};

// After the command line has been answered and did not end the program:
// ignores the file-size signal, makes the application object (or ends the
// program with the plain line of its failure), installs Qt's Russian texts,
// names the application by its id, draws the design's fonts with the faces
// at hand and stops the idle caret blinking. argc must outlive the
// application, as for QApplication.
[[nodiscard]] Application startApplication(int &argc, char **argv, const CommandLine &commandLine);

} // namespace zorkun
