// Making the application object, and a start that finds no window system
// told in one plain line on standard error, exit status 1, no core dump.
//
// Qt's own words for such a start are its plugin diagnostics and an abort,
// and libxcb writes an X server's refusal straight to standard error. So the
// X display is tried before Qt connects to it, with standard error held for
// that one trial connection alone, and Qt's lines go through the message
// handler, kept until the application object is made: on success they
// follow at once, on failure they are dropped for the one line that names
// the case. Nothing else is held, and no signal is caught: a crash reports
// as it would without the program.
//
//   нет дисплея для окна             no DISPLAY, no WAYLAND_DISPLAY, no platform named
//   …: он недоступен                 nothing answers on DISPLAY (or -display)
//   …: он отказал в подключении      the server answers and refuses the connection
//   …: это не имя дисплея X          DISPLAY cannot be read as a display name
//   …: у сервера X нет такого экрана DISPLAY names a screen the server lacks
//   …: поддержка Wayland в Qt …      only WAYLAND_DISPLAY set, Qt's Wayland plugin missing
//   … Wayland «…»: он недоступен     only WAYLAND_DISPLAY set, no compositor answers
//   оконную систему «…» … не удаётся запустить
//                                    QT_QPA_PLATFORM (or -platform) names one that fails
#pragma once

#include "start/command_line.h"

#include <QApplication>
#include <memory>

namespace zorkun {

// Makes the application object, or ends the program with the plain line of
// its failure. argc must outlive the application, as for QApplication.
[[nodiscard]] std::unique_ptr<QApplication> makeApplication(int &argc, char **argv,
                                                            const CommandLine &commandLine);

} // namespace zorkun
