// Zorkun: solves quadratic equations a·x² + b·x + c = 0.
#include "app/command_line.h"
#include "app/data_location.h"
#include "app/file_size_signal.h"
#include "app/main_window_for1.h"
#include "app/qt_translation.h"
#include "app/regional_settings.h"
#include "ui/caret_blink.h"
#include "ui/fonts.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_qtMessages = nullptr;

// A display that is set but cannot be reached makes Qt give up with its own
// plugin diagnostics; say it plainly instead, and end without a core dump.
void plainStartFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platform = qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (platform
        && (message.contains(u"could not connect to display")
            || message.contains(u"Could not load the Qt platform plugin")))
        return; // told below, in one line
    if (type == QtFatalMsg && message.contains(u"platform plugin")) {
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        if (chosen.isEmpty())
            std::fprintf(stderr,
                         "zorkun: cannot open a window on the display \"%s\": it cannot be reached.\n",
                         qgetenv("DISPLAY").constData());
        else
            std::fprintf(stderr,
                         "zorkun: the window system \"%s\" named by QT_QPA_PLATFORM cannot be started.\n",
                         chosen.constData());
        std::_Exit(1);
    }
    if (g_qtMessages)
        g_qtMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char *argv[])
{
    const zorkun::CommandLine commandLine = zorkun::answerCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    if (!commandLine.windowSystemNamed && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("zorkun: no display to show the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n",
                   stderr);
        return 1;
    }
    zorkun::ignoreFileSizeSignal();
    g_qtMessages = qInstallMessageHandler(plainStartFailure);
    // The windows redraw the same few pixels over and over (the clock each
    // second, the floppy disk ten times a second). Through X shared memory Qt
    // waits for the server to finish reading the last picture before drawing
    // over it: a round trip, two more wakeups for every redraw. Plain image
    // requests need no wait, and for windows this small they cost nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    zorkun::installQtTranslation(); // without it Qt's dialogs stay English
    // The X11 window class and the Wayland app id name the desktop entry, so
    // that a desktop ties the window to its launcher.
    QApplication::setApplicationName(QStringLiteral(ZORKUN_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORKUN_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    zorkun::ui::installDesignFonts();
    const zorkun::ui::CaretBlinkTimeout caretBlink; // an idle program does not wake for the caret

    zorkun::WindowObject::setLastWindowUnloaded([] { QCoreApplication::quit(); });
    zorkun::for1 mainWindow(zorkun::solutionLogPath(), zorkun::userLocale());
    mainWindow.Show();
    return QApplication::exec();
}
