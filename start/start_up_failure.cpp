#include "start/start_up_failure.h"

#include "start/held_standard_error.h"

#include <QByteArray>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zorkun {

namespace {

// What an X server said to a trial connection.
enum class XDisplayAnswer { NotAsked, Accepted, Unreachable, Refused, BadName, NoSuchScreen };

// What the start-up knew when the window system could not be started.
struct StartUpFacts {
    QString platform; // -platform, else QT_QPA_PLATFORM; empty: Qt's own choice
    bool platformFromCommandLine = false;
    QString xDisplay;       // -display, else DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    bool waylandPluginMissing = false;
    XDisplayAnswer xAnswer = XDisplayAnswer::NotAsked;
};

// A trial connection. A server that answers and refuses makes libxcb write
// its reason to standard error, and that alone tells a refusal from a
// display where nothing answers: both end in XCB_CONN_ERROR.
XDisplayAnswer askXDisplay(const QString &name)
{
    HeldStandardError reason;
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(name.toLocal8Bit().constData(), &screen);
    int error = xcb_connection_has_error(connection);
    if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
        error = XCB_CONN_CLOSED_INVALID_SCREEN; // libxcb leaves this check to its caller
    xcb_disconnect(connection);
    const bool answered = !reason.release().isEmpty();
    switch (error) {
    case 0:
        return XDisplayAnswer::Accepted;
    case XCB_CONN_CLOSED_PARSE_ERR:
        return XDisplayAnswer::BadName;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return XDisplayAnswer::NoSuchScreen;
    default:
        return answered ? XDisplayAnswer::Refused : XDisplayAnswer::Unreachable;
    }
}

bool platformIs(const QString &platform, QStringView name)
{
    return platform.section(u':', 0, 0) == name;
}

StartUpFacts startUpFacts(const CommandLine &commandLine)
{
    StartUpFacts facts;
    facts.platformFromCommandLine = !commandLine.platform.isEmpty();
    facts.platform =
        facts.platformFromCommandLine ? commandLine.platform : qEnvironmentVariable("QT_QPA_PLATFORM");
    facts.xDisplay = !commandLine.display.isEmpty() ? commandLine.display : qEnvironmentVariable("DISPLAY");
    facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return facts;
}

// Whether a failed start went through an X display: the platform is Qt's
// own choice or xcb, and an X display is named.
bool startsOnX(const StartUpFacts &facts)
{
    return (facts.platform.isEmpty() || platformIs(facts.platform, u"xcb")) && !facts.xDisplay.isEmpty();
}

// The one line, ending in a line break, that tells why no window can open.
QString startUpFailureMessage(const StartUpFacts &facts)
{
    const auto onDisplay = [](const QString &display, const QString &why) {
        return QStringLiteral("zorkun: не удаётся открыть окно на дисплее «%1»: %2.\n").arg(display, why);
    };
    if (startsOnX(facts)) {
        switch (facts.xAnswer) {
        case XDisplayAnswer::Refused:
            return onDisplay(facts.xDisplay, QStringLiteral("он отказал в подключении (нет допуска)"));
        case XDisplayAnswer::BadName:
            return onDisplay(facts.xDisplay, QStringLiteral("это не имя дисплея X"));
        case XDisplayAnswer::NoSuchScreen:
            return onDisplay(facts.xDisplay, QStringLiteral("у сервера X нет такого экрана"));
        case XDisplayAnswer::Accepted:
            return onDisplay(facts.xDisplay, QStringLiteral("Qt не может на нём запуститься"));
        case XDisplayAnswer::NotAsked:
        case XDisplayAnswer::Unreachable:
            break;
        }
        return onDisplay(facts.xDisplay, QStringLiteral("он недоступен"));
    }
    if (facts.platform.isEmpty() && !facts.waylandDisplay.isEmpty()) {
        if (facts.waylandPluginMissing)
            return QStringLiteral(
                       "zorkun: не удаётся открыть окно на дисплее Wayland «%1»: поддержка Wayland "
                       "в Qt (пакет qt6-wayland) не установлена, а DISPLAY не задан.\n")
                .arg(facts.waylandDisplay);
        return QStringLiteral("zorkun: не удаётся открыть окно на дисплее Wayland «%1»: он недоступен.\n")
            .arg(facts.waylandDisplay);
    }
    if (facts.platform.isEmpty())
        return QStringLiteral("zorkun: нет дисплея для окна (не задан ни DISPLAY, ни WAYLAND_DISPLAY).\n");
    return QStringLiteral("zorkun: оконную систему «%1», заданную в %2, не удаётся запустить.\n")
        .arg(facts.platform,
             facts.platformFromCommandLine ? QStringLiteral("-platform") : QStringLiteral("QT_QPA_PLATFORM"));
}

// The watch over Qt's start, for the message handler.
struct StartWatch {
    StartUpFacts facts;
    QtMessageHandler qtMessages = nullptr;
    HeldStandardError *standardError = nullptr;
    std::atomic<bool> waylandPluginMissing = false;
};
StartWatch *g_watch = nullptr;

[[noreturn]] void endStart(const StartUpFacts &facts, int standardError)
{
    writeAll(standardError, startUpFailureMessage(facts).toLocal8Bit());
    std::_Exit(1);
}

void watchQtStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    StartWatch &watch = *g_watch;
    // Qt tries each platform in turn and warns of those that fail; on a
    // failed start only the outcome is told, and the warnings are dropped
    // with the rest of what was held back.
    if (qstrncmp(context.category, "qt.qpa.plugin", 13) == 0
        && message.startsWith(u"Could not find the Qt platform plugin \"wayland\""))
        watch.waylandPluginMissing = true;
    if (type == QtFatalMsg) {
        StartUpFacts facts = watch.facts;
        facts.waylandPluginMissing = watch.waylandPluginMissing;
        if (startsOnX(facts))
            facts.xAnswer = askXDisplay(facts.xDisplay);
        endStart(facts, watch.standardError->original());
    }
    if (watch.qtMessages)
        watch.qtMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv, const CommandLine &commandLine)
{
    StartWatch watch;
    watch.facts = startUpFacts(commandLine);
    if (watch.facts.platform.isEmpty() && watch.facts.xDisplay.isEmpty()
        && watch.facts.waylandDisplay.isEmpty())
        endStart(watch.facts, STDERR_FILENO); // nothing for Qt to try

    HeldStandardError standardError;
    watch.standardError = &standardError;
    g_watch = &watch;
    watch.qtMessages = qInstallMessageHandler(watchQtStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform can start without any screen (linuxfb without a frame
    // buffer); its first window would end the program in an abort.
    if (QGuiApplication::screens().isEmpty())
        endStart(watch.facts, standardError.original());
    qInstallMessageHandler(watch.qtMessages);
    g_watch = nullptr;
    writeAll(STDERR_FILENO, standardError.release());
    return application;
}

} // namespace zorkun
