// Zorkun: solves quadratic equations a·x² + b·x + c = 0.
#include "app/data_location.h"
#include "app/main_window_for1.h"
#include "app/program.h"
#include "app/regional_settings.h"
#include "start/command_line.h"
#include "start/start_up.h"

int main(int argc, char *argv[])
{
    const zorkun::CommandLine commandLine = zorkun::answerCommandLine(argc, argv);
    // Tests whether a code is set, not its value, so the 0 of --help ends the run too.
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // Declared before program and so destroyed after it: the QApplication outlives whatever
    // program holds.
    const zorkun::Application application = zorkun::startApplication(argc, argv, commandLine);

    zorkun::Program program(zorkun::solutionLogPath(), zorkun::userLocale());
    program.main().Show();
    return QApplication::exec();
}
