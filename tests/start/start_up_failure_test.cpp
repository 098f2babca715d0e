// The program started where no window can open: each case ends in its own
// plain line on standard error and exit status 1, without an abort and
// without Qt's or libxcb's own lines. The X cases run against an Xvfb that
// demands a cookie.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct Start {
    QStringList environment; // NAME=value, added to a display-free environment
    QStringList arguments;
    QString standardError;
};

class StartUpFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("run")));
        QFile::setPermissions(home_.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment(const QStringList &added) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY",
                                 "XDG_SESSION_TYPE", "QT_QPA_PLATFORMTHEME"})
            environment.remove(QString::fromLatin1(name));
        // No cookie of the user's own can reach the program.
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("run")));
        for (const QString &entry : added)
            environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        return environment;
    }

    void expectPlainEnds(const std::vector<Start> &runs)
    {
        for (const Start &run : runs) {
            const std::string name = (run.environment + run.arguments).join(u' ').toStdString();
            QProcess program;
            program.setProcessEnvironment(environment(run.environment));
            program.start(QStringLiteral(ZORKUN_BINARY), run.arguments);
            if (!program.waitForFinished(30000)) {
                program.kill();
                program.waitForFinished();
                ADD_FAILURE() << name << ": the program went on running";
                continue;
            }
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << name;
            EXPECT_EQ(program.exitCode(), 1) << name;
            EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()).toStdString(),
                      run.standardError.toStdString())
                << name;
            EXPECT_TRUE(program.readAllStandardOutput().isEmpty()) << name;
        }
    }

    QString path(const char *name) const { return home_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir home_;
};

QString onDisplay(const QString &display, const QString &why)
{
    return QStringLiteral("zorkun: не удаётся открыть окно на дисплее «%1»: %2.\n").arg(display, why);
}

// An X display number that nothing serves on this machine.
const QString kNoServer = QStringLiteral(":61234");

TEST_F(StartUpFailureTest, WithoutAnyServer)
{
    ASSERT_FALSE(QFile::exists(QStringLiteral("/tmp/.X11-unix/X61234")));
    const bool waylandPlugin =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland*")})
             .isEmpty();
    const QString framebuffer = QStringLiteral("linuxfb:fb=") + path("no-frame-buffer");
    expectPlainEnds({
        {{}, {}, u"zorkun: нет дисплея для окна (не задан ни DISPLAY, ни WAYLAND_DISPLAY).\n"_s},
        {{"DISPLAY=" + kNoServer}, {}, onDisplay(kNoServer, u"он недоступен"_s)},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + kNoServer}, {}, onDisplay(kNoServer, u"он недоступен"_s)},
        {{}, {"-display", kNoServer}, onDisplay(kNoServer, u"он недоступен"_s)},
        {{"DISPLAY=nonsense"}, {}, onDisplay("nonsense", u"это не имя дисплея X"_s)},
        {{"WAYLAND_DISPLAY=wayland-0"},
         {},
         waylandPlugin
             ? u"zorkun: не удаётся открыть окно на дисплее Wayland «wayland-0»: он недоступен.\n"_s
             : u"zorkun: не удаётся открыть окно на дисплее Wayland «wayland-0»: поддержка Wayland в Qt "
               "(пакет qt6-wayland) не установлена, а DISPLAY не задан.\n"_s},
        {{"QT_QPA_PLATFORM=bogus"},
         {},
         u"zorkun: оконную систему «bogus», заданную в QT_QPA_PLATFORM, не удаётся запустить.\n"_s},
        {{"QT_QPA_PLATFORM=offscreen"},
         {"-platform", "bogus"},
         u"zorkun: оконную систему «bogus», заданную в -platform, не удаётся запустить.\n"_s},
        // Starts without a screen; its first window used to abort the program.
        {{"QT_QPA_PLATFORM=" + framebuffer},
         {},
         u"zorkun: оконную систему «"_s + framebuffer
             + u"», заданную в QT_QPA_PLATFORM, не удаётся запустить.\n"_s},
    });
}

// An Xvfb that lets in only clients with its cookie.
class LockedXServer {
public:
    explicit LockedXServer(const QString &cookieFile)
    {
        // One wild-card entry of the Xauthority format: family, address,
        // display number, protocol name and the 16-byte cookie.
        QByteArray entry;
        const auto field = [&entry](const QByteArray &bytes) {
            entry.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
        };
        entry.append("\xff\xff", 2);
        field({});
        field({});
        field("MIT-MAGIC-COOKIE-1");
        field(QByteArray::fromHex("5a6f726b756e2d746573742d636f6f6b"));
        QFile file(cookieFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size())
            return;
        file.close();

        server_.setStandardErrorFile(QProcess::nullDevice());
        // Xvfb picks a free display number and writes it once it is ready.
        // Without -noreset the server resets whenever its last client leaves,
        // and drops whoever connects meanwhile: the program's own trial
        // connection, just after Qt's attempt, would find nobody there.
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-auth", cookieFile, "-noreset",
                                               "-nolisten", "tcp", "-screen", "0", "64x64x24"});
        while (!server_.canReadLine() && server_.waitForReadyRead(30000)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty())
            display_ = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~LockedXServer()
    {
        server_.terminate();
        server_.waitForFinished();
    }

    QString display() const { return display_; } // empty: the server did not start

private:
    QProcess server_;
    QString display_;
};

TEST_F(StartUpFailureTest, OnAnXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    const QString cookie = path("cookie");
    const LockedXServer server(cookie);
    const QString display = server.display();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    expectPlainEnds({
        // No cookie: libxcb wrote the server's refusal to standard error.
        {{"DISPLAY=" + display}, {}, onDisplay(display, u"он отказал в подключении (нет допуска)"_s)},
        {{"DISPLAY=" + display, "XAUTHORITY=" + path("none")},
         {},
         onDisplay(display, u"он отказал в подключении (нет допуска)"_s)},
        {{"DISPLAY=" + display + ".3", "XAUTHORITY=" + cookie},
         {},
         onDisplay(display + ".3", u"у сервера X нет такого экрана"_s)},
    });
}

// A crash while the window system starts reports as it would without the
// program: no fatal signal is caught for it meanwhile. The program is held
// at its connection to an X display that accepts and never answers.
// An X socket that takes connections and never answers them.
class SilentXServer {
public:
    SilentXServer()
    {
        for (int number = 61235; number < 61300 && display_.isEmpty(); ++number) {
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", number);
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && listen(fd, 4) == 0) {
                listening_ = fd;
                path_ = QString::fromLatin1(address.sun_path);
                display_ = QStringLiteral(":%1").arg(number);
            } else {
                close(fd);
            }
        }
    }
    ~SilentXServer()
    {
        if (client_ >= 0)
            close(client_);
        if (listening_ >= 0) {
            close(listening_);
            QFile::remove(path_);
        }
    }

    QString display() const { return display_; } // empty: no socket could be made

    // Waits until a client has sent its setup request.
    bool waitForSetupRequest()
    {
        pollfd wait = {listening_, POLLIN, 0};
        if (poll(&wait, 1, 30000) != 1 || (client_ = accept(listening_, nullptr, nullptr)) < 0)
            return false;
        wait = {client_, POLLIN, 0};
        return poll(&wait, 1, 30000) == 1;
    }

private:
    int listening_ = -1;
    int client_ = -1;
    QString path_;
    QString display_;
};

// A crash while the window system starts reports as it would without the
// program: no fatal signal is caught for it meanwhile. The program is held
// at its connection to an X display that never answers.
TEST_F(StartUpFailureTest, StartCatchesNoSignal)
{
    SilentXServer server;
    if (server.display().isEmpty())
        GTEST_SKIP() << "no X socket can be made in /tmp/.X11-unix";
    QProcess program;
    program.setProcessEnvironment(environment({"DISPLAY=" + server.display()}));
    program.start(QStringLiteral(ZORKUN_BINARY), {});
    ASSERT_TRUE(program.waitForStarted());
    const bool held = server.waitForSetupRequest();
    QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
    quint64 caught = 0;
    if (held && status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:"))
                caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(held) << "the program made no connection";
    // A sanitizer's runtime catches the faults (SIGSEGV, SIGBUS, SIGFPE) for
    // its report; these no one in the program should.
    for (int signal : {SIGABRT, SIGILL, SIGTRAP, SIGQUIT, SIGTERM, SIGINT, SIGHUP})
        EXPECT_FALSE(caught & (quint64(1) << (signal - 1))) << "signal " << signal << " is caught";
}

// What Qt writes during a start that succeeds is held back only until the
// application is made.
TEST_F(StartUpFailureTest, SuccessfulStartKeepsQtsLines)
{
    QProcess program;
    program.setProcessEnvironment(environment({"QT_QPA_PLATFORM=zorkun-none;offscreen"}));
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(ZORKUN_BINARY), {});
    // Qt may write other lines first (Qt 6.8 warns of a C locale), not
    // necessarily in one piece.
    const QByteArray expected = "Could not find the Qt platform plugin \"zorkun-none\"";
    QByteArray standardError;
    while (!standardError.contains(expected) && program.waitForReadyRead(30000))
        standardError += program.readAllStandardError();
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(standardError.contains(expected)) << standardError.toStdString();
}

} // namespace
