// The start of a run, before its first window: the process readied, the
// application object made and set up as the program's own.
//
// The rule of this folder: what holds for the whole process (signal
// dispositions, the environment, the message handler, the heap's handling
// of large blocks, the application's name, style, font and translators,
// accessibility factories, filters on the application object) is set here
// and nowhere else. The windows and
// controls only use it. (What lasts no longer than a step of the run stays
// with that step: the wait cursor over a click, the heap handed back after
// window b, the quit when the last window unloads.)
#pragma once

#include "desktop/caret_blink.h"
#include "desktop/window_image_release.h"
#include "start/command_line.h"

#include <QApplication>
#include <memory>

namespace zorkun {

// The application object and what lives beside it for the run; the caret's
// watcher goes first.
struct Application {
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<desktop::CaretBlinkTimeout> caretBlink;
    std::unique_ptr<desktop::WindowImageRelease> imageRelease; // X11 only
};

// After the command line has been answered and did not end the program:
// ignores the file-size signal, fixes how the heap maps large blocks, makes
// the application object (or ends the program with the plain line of its
// failure), installs Qt's Russian texts, names the application by its id,
// draws the design's fonts with the faces at hand, installs the
// process-wide views and stops the idle caret blinking. argc must outlive the application, as for
// QApplication.
[[nodiscard]] Application startApplication(int &argc, char **argv, const CommandLine &commandLine);

// What every window is seen and typed through, once the application object
// exists: the screen reader's view of the windows and of the long-line text
// box, and the filter that keeps Alt, Ctrl and Super keys from typing and
// finds access keys on every keyboard group. Part of startApplication();
// the window tests, which make no Application, call it on its own. Later
// calls do nothing.
void installProcessWideViews();

} // namespace zorkun
