// Zorkun: solves quadratic equations a·x² + b·x + c = 0.
#include "app/data_location.h"
#include "app/main_window_for1.h"
#include "app/regional_settings.h"
#include "ui/fonts.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("zorkun: no display to show the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorkun"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zorkun"));
    QApplication::setQuitOnLastWindowClosed(false);
    zorkun::ui::installFontSubstitutes();
    QApplication::setFont(zorkun::ui::defaultWindowFont());

    zorkun::WindowObject::setLastWindowUnloaded([] { QCoreApplication::quit(); });
    zorkun::for1 mainWindow(zorkun::solutionLogPath(), zorkun::userLocale());
    mainWindow.Show();
    return QApplication::exec();
}
