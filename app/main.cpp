// Zorkun: solves quadratic equations a·x² + b·x + c = 0.
#include "app/command_line.h"
#include "app/data_location.h"
#include "app/file_size_signal.h"
#include "app/main_window_for1.h"
#include "app/program.h"
#include "app/qt_translation.h"
#include "app/regional_settings.h"
#include "app/start_up_failure.h"
#include "ui/caret_blink.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const zorkun::CommandLine commandLine = zorkun::answerCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    zorkun::ignoreFileSizeSignal();
    // The windows redraw the same few pixels over and over (the clock each
    // second, the floppy disk ten times a second). Through X shared memory Qt
    // waits for the server to finish reading the last picture before drawing
    // over it: a round trip, two more wakeups for every redraw. Plain image
    // requests need no wait, and for windows this small they cost nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Without a window system: one plain line, exit status 1.
    const auto app = zorkun::makeApplication(argc, argv, commandLine);
    zorkun::installQtTranslation(); // without it Qt's dialogs stay English
    // The X11 window class and the Wayland app id name the desktop entry, so
    // that a desktop ties the window to its launcher.
    QApplication::setApplicationName(QStringLiteral(ZORKUN_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORKUN_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    zorkun::ui::installDesignFonts();
    const zorkun::ui::CaretBlinkTimeout caretBlink; // an idle program does not wake for the caret

    zorkun::Program program(zorkun::solutionLogPath(), zorkun::userLocale());
    program.main().Show();
    return QApplication::exec();
}
