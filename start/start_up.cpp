#include "start/start_up.h"

#include "box/box_accessible.h"
#include "desktop/deferred_icon_style.h"
#include "desktop/modified_keys.h"
#include "desktop/screen_reader_view.h"
#include "start/file_size_signal.h"
#include "start/heap_settings.h"
#include "start/qt_translation.h"
#include "start/start_up_failure.h"
#include "ui/fonts.h"

namespace zorkun {

Application startApplication(int &argc, char **argv, const CommandLine &commandLine)
{
    ignoreFileSizeSignal();
    fixLargeBlockMapping();
    // The windows redraw the same few pixels over and over (the clock each
    // second, the floppy disk ten times a second). Through X shared memory
    // Qt's xcb plugin (Qt 6.4) waits for the server to finish reading the
    // last picture before drawing over it: a round trip, two more wakeups
    // for every redraw. Plain image requests need no wait, and for windows
    // this small they cost nothing; the image they are sent from is given
    // back between frames (imageRelease below).
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    desktop::nameApplicationForScreenReader(QStringLiteral("Зоркун"));
    // Without a window system: one plain line, exit status 1.
    Application application{makeApplication(argc, argv, commandLine), nullptr, nullptr};
    installQtTranslation(); // without it Qt's dialogs stay English
    // The X11 window class and the Wayland app id name the desktop entry, so
    // that a desktop ties the window to its launcher.
    QApplication::setApplicationName(QStringLiteral(ZORKUN_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORKUN_APP_ID));
    // The program ends when its last window unloads (Program), not when Qt
    // sees no window shown.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installDesignFonts();
    // Nothing read before a window draws it.
    desktop::installDeferredIconStyle();
    installProcessWideViews();
    // An idle program does not wake for the caret.
    application.caretBlink = std::make_unique<desktop::CaretBlinkTimeout>();
    // Drawn pixels kept once, in the X server.
    application.imageRelease = desktop::installWindowImageRelease();
    return application;
}

void installProcessWideViews()
{
    // Every window is shown to a screen reader as the program's own view.
    desktop::installScreenReaderView();
    box::installLongLineBoxAccessibility();
    // Alt, Ctrl and Super keys never type into a box; access keys on every
    // keyboard group.
    desktop::installKeyFilters();
}

} // namespace zorkun
