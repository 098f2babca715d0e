#include "start/start_up_failure.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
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

// Writes all of bytes to fd with write(2): the failure line goes out just
// before _Exit(), which flushes no stream.
void writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, size_t(bytes.size() - at));
        if (n <= 0)
            return;
        at += n;
    }
}

// Standard error pointed at an anonymous file for the few calls of a trial
// connection, and given back by the destructor. libxcb writes a server's
// refusal straight to the descriptor; this hold is the only place it can
// land unseen.
class TrialStandardError {
public:
    TrialStandardError()
    {
        m_held = memfd_create("zorkun-trial", MFD_CLOEXEC);
        m_original = m_held < 0 ? -1 : dup(STDERR_FILENO);
        if (m_original >= 0 && dup2(m_held, STDERR_FILENO) < 0) {
            close(m_original);
            m_original = -1;
        }
    }
    TrialStandardError(const TrialStandardError &) = delete;
    TrialStandardError &operator=(const TrialStandardError &) = delete;
    ~TrialStandardError()
    {
        if (m_original >= 0) {
            dup2(m_original, STDERR_FILENO);
            close(m_original);
        }
        if (m_held >= 0)
            close(m_held);
    }

    // Whether anything was written during the hold.
    bool written() const
    {
        struct stat held = {};
        return m_original >= 0 && fstat(m_held, &held) == 0 && held.st_size > 0;
    }

private:
    int m_held = -1;
    int m_original = -1;
};

// A trial connection, made before Qt's own. A server that answers and
// refuses makes libxcb (1.15 to 1.17, xcb_conn.c read_setup) write its reason
// to standard error, and that alone tells a refusal from a display where
// nothing answers: both end in XCB_CONN_ERROR.
XDisplayAnswer askXDisplay(const QString &name)
{
    int error = 0;
    bool answered = false;
    {
        const TrialStandardError reason;
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(name.toLocal8Bit().constData(), &screen);
        error = xcb_connection_has_error(connection);
        if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            error = XCB_CONN_CLOSED_INVALID_SCREEN; // libxcb leaves this check to its caller
        xcb_disconnect(connection);
        answered = reason.written();
    }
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

// Whether the display is asked before Qt starts: Qt 6 (QGuiApplication's
// platform order, 6.4 to 6.11) tries Wayland before xcb when WAYLAND_DISPLAY
// is set, and a trial connection there could start an Xwayland that nothing
// else asked for.
bool asksXFirst(const StartUpFacts &facts)
{
    return startsOnX(facts) && (!facts.platform.isEmpty() || facts.waylandDisplay.isEmpty());
}

// Whether xcb is the one platform Qt would try; in a Wayland session Qt tries
// Wayland's default socket first.
bool onlyX(const StartUpFacts &facts)
{
    return !facts.platform.isEmpty() || qEnvironmentVariable("XDG_SESSION_TYPE") != u"wayland";
}

[[noreturn]] void endStart(const StartUpFacts &facts)
{
    writeAll(STDERR_FILENO, startUpFailureMessage(facts).toLocal8Bit());
    std::_Exit(1);
}

// The watch over Qt's start, for the message handler. Qt's lines are kept
// until the application object is made: a failed start drops them for the
// one line that names the case, a successful one writes them out then.
struct StartWatch {
    StartUpFacts facts;
    QtMessageHandler qtMessages = nullptr;
    std::mutex mutex; // Qt may write from another thread
    bool waylandPluginMissing = false;
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<Message> kept;
};
StartWatch *g_watch = nullptr;

void passOn(QtMessageHandler handler, QtMsgType type, const QMessageLogContext &context,
            const QString &message)
{
    if (handler)
        handler(type, context, message);
    else
        writeAll(STDERR_FILENO, (qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit());
}

void watchQtStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    StartWatch &watch = *g_watch;
    if (type == QtFatalMsg) {
        StartUpFacts facts = watch.facts;
        {
            const std::lock_guard lock(watch.mutex);
            facts.waylandPluginMissing = watch.waylandPluginMissing;
        }
        if (startsOnX(facts) && facts.xAnswer == XDisplayAnswer::NotAsked)
            facts.xAnswer = askXDisplay(facts.xDisplay);
        endStart(facts);
    }
    const std::lock_guard lock(watch.mutex);
    // Qt tries each platform in turn and warns of those that fail.
    if (qstrncmp(context.category, "qt.qpa.plugin", 13) == 0
        && message.startsWith(u"Could not find the Qt platform plugin \"wayland\""))
        watch.waylandPluginMissing = true;
    watch.kept.append({type, QByteArray(context.category), message});
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv, const CommandLine &commandLine)
{
    StartWatch watch;
    watch.facts = startUpFacts(commandLine);
    if (watch.facts.platform.isEmpty() && watch.facts.xDisplay.isEmpty()
        && watch.facts.waylandDisplay.isEmpty())
        endStart(watch.facts); // nothing for Qt to try
    // Asked before Qt connects, so that a refusal is known, and libxcb's own
    // line of it never written, before Qt tries the display.
    if (asksXFirst(watch.facts)) {
        watch.facts.xAnswer = askXDisplay(watch.facts.xDisplay);
        if (watch.facts.xAnswer != XDisplayAnswer::Accepted && onlyX(watch.facts))
            endStart(watch.facts);
    }

    g_watch = &watch;
    watch.qtMessages = qInstallMessageHandler(watchQtStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform can start without any screen (linuxfb without a frame
    // buffer); its first window would end the program in an abort.
    if (QGuiApplication::screens().isEmpty())
        endStart(watch.facts);
    qInstallMessageHandler(watch.qtMessages);
    g_watch = nullptr;
    for (const StartWatch::Message &message : std::as_const(watch.kept)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(watch.qtMessages, message.type, context, message.text);
    }
    return application;
}

} // namespace zorkun
