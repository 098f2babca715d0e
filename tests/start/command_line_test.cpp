// The command line: Qt's options pass through to Qt, --help and --version
// answer on the terminal, anything else is refused with status 2; and the
// program itself answers so without any display.
#include "start/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace zorkun {
namespace {

// Only the first line of the help is fixed here, so the option list below it can change without
// touching the tests.
const QString usageStart = QStringLiteral("Использование: zorkun [параметры Qt]\n");

// Builds the complete expected line, so prefix, hint and line end are compared along with the
// reason.
QString refused(const QString &what)
{
    return QStringLiteral("zorkun: ") + what + QStringLiteral("; справка: zorkun --help\n");
}

struct Case {
    QStringList arguments; // after the program's path
    // Empty means the program goes on to start; 0 means it has answered and is done. The two
    // compare as different.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    QString platform;
    QString display;
};

void expectAnswers(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        // The program's own name goes first, as in argv, and must not be taken for an argument.
        const CommandLine answer = readCommandLine(QStringList{"zorkun"} + c.arguments);
        const std::string arguments = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(answer.exitCode, c.exitCode) << arguments;
        EXPECT_EQ(answer.standardOutput, c.standardOutput) << arguments;
        EXPECT_EQ(answer.standardError, c.standardError) << arguments;
        EXPECT_EQ(answer.platform, c.platform) << arguments;
        EXPECT_EQ(answer.display, c.display) << arguments;
    }
}

// One dash and two are accepted alike, and the answer reports just the platform and display
// values, the platform with its suffix, as in xcb:nomitshm. In the last row -qwindowtitle consumes
// -platform=x as its value, so platform stays empty while the following -display is still read.
TEST(CommandLineTest, QtOptionsStartTheProgram)
{
    expectAnswers({
        {{}, {}, "", "", "", ""},
        {{"-style", "fusion", "-reverse", "-qwindowgeometry", "300x200"}, {}, "", "", "", ""},
        {{"-style=fusion", "--stylesheet", "a.qss", "-name", "z"}, {}, "", "", "", ""},
        {{"-platform", "offscreen"}, {}, "", "", "offscreen", ""},
        {{"--platform", "xcb:nomitshm"}, {}, "", "", "xcb:nomitshm", ""},
        {{"-display", ":7", "-nograb"}, {}, "", "", "", ":7"},
        {{"--stylesheet=a.qss", "-qmljsdebugger=port:1234", "--style=fusion"}, {}, "", "", "", ""},
        // A value that looks like an option with '=' is a value.
        {{"-qwindowtitle", "-platform=x", "-display", ":7"}, {}, "", "", "", ":7"},
    });
}

// An answer or refusal leaves platform and display empty, even when -platform offscreen came
// before --version. An unknown option wins over an earlier --help, so the answer can't be settled
// at the first option recognised. The message varies too: -x=1 is named without its value,
// -reverse=1 is quoted whole, and -display=:7 also gets the spelling with a space, since that
// option does take a value.
TEST(CommandLineTest, AnswersAndRefusals)
{
    const QString version = QStringLiteral("zorkun 1.3.0\n");
    expectAnswers({
        {{"--version"}, 0, version, "", "", ""},
        {{"-platform", "offscreen", "--version"}, 0, version, "", "", ""},
        {{"--frobnicate"}, 2, "", refused("неизвестный параметр «--frobnicate»"), "", ""},
        {{"-style", "fusion", "-x=1"}, 2, "", refused("неизвестный параметр «-x»"), "", ""},
        {{"--help", "--bogus"}, 2, "", refused("неизвестный параметр «--bogus»"), "", ""},
        {{"уравнение.txt"}, 2, "", refused("лишний аргумент «уравнение.txt»"), "", ""},
        {{"-style", "fusion", "-platform"}, 2, "", refused("параметру «-platform» нужно значение"), "", ""},
        // Qt reads a value joined by '=' only for -style, -stylesheet and
        // -qmljsdebugger, and reads neither -sync nor -cmap.
        {{"--platform=offscreen"},
         2,
         "",
         refused("неизвестный параметр «--platform=offscreen» (значение пишется через пробел: «--platform "
                 "offscreen»)"),
         "",
         ""},
        {{"-style", "fusion", "-display=:7"},
         2,
         "",
         refused("неизвестный параметр «-display=:7» (значение пишется через пробел: «-display :7»)"),
         "",
         ""},
        {{"-reverse=1"}, 2, "", refused("неизвестный параметр «-reverse=1»"), "", ""},
        {{"--version=2"}, 2, "", refused("неизвестный параметр «--version=2»"), "", ""},
        {{"-sync"}, 2, "", refused("неизвестный параметр «-sync»"), "", ""},
        {{"-cmap"}, 2, "", refused("неизвестный параметр «-cmap»"), "", ""},
    });

    // All three spellings must give the help with status 0 and nothing on standard error.
    for (const char *help : {"--help", "-h", "-help"}) {
        const CommandLine answer = readCommandLine({"zorkun", help});
        EXPECT_EQ(answer.exitCode, 0) << help;
        EXPECT_TRUE(answer.standardOutput.startsWith(usageStart)) << help;
        EXPECT_TRUE(answer.standardOutput.contains(u"--version")) << help;
        EXPECT_TRUE(answer.standardError.isEmpty()) << help;
    }
}

// The installed program, run with no display of any kind.
TEST(CommandLineTest, ProgramAnswersWithoutDisplay)
{
    // The rest of the environment is kept; only the variables that could lead Qt to a display or
    // platform go. Otherwise the run without arguments could open a window and not end by itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Holds what a caller of the process can observe. The help text expected is taken from
    // readCommandLine in this process, so that row checks that the program prints the function's
    // answer unchanged.
    struct Run {
        QStringList arguments;
        int exitCode;
        QString standardOutput;
        QString standardError;
    };
    const Run runs[] = {
        {{"--version"}, 0, "zorkun 1.3.0\n", ""},
        {{"--help"}, 0, readCommandLine({"zorkun", "--help"}).standardOutput, ""},
        {{"--bogus"}, 2, "", refused("неизвестный параметр «--bogus»")},
        {{"--platform=offscreen"},
         2,
         "",
         refused("неизвестный параметр «--platform=offscreen» (значение пишется через пробел: «--platform "
                 "offscreen»)")},
        // No arguments: the program goes on to start, and finds no display.
        {{}, 1, "", "zorkun: нет дисплея для окна (не задан ни DISPLAY, ни WAYLAND_DISPLAY).\n"},
    };
    for (const Run &run : runs) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZORKUN_BINARY), run.arguments);
        // Also fails when the program could not be started, and stops the test there, since the
        // checks below need a finished process.
        ASSERT_TRUE(program.waitForFinished(30000)) << run.arguments.join(u' ').toStdString();
        // The exit code means something only after a normal exit, so a crash is told apart first.
        // Status 1 is the failed start, 2 a refused command line.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), run.exitCode) << run.arguments.join(u' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), run.standardOutput);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), run.standardError);
    }
}

} // namespace
} // namespace zorkun
