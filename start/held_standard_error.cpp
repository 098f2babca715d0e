#include "start/held_standard_error.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iterator>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zorkun {

namespace {

// A sanitizer's runtime calls the callback once its report is written and
// before it ends the process.
using SetDeathCallback = void (*)(void (*callback)());
constexpr char kSetDeathCallback[] = "__sanitizer_set_death_callback";

// The signals that end a process, with or without a core dump.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL, SIGABRT, SIGTRAP,
                                 SIGSYS,  SIGQUIT, SIGTERM, SIGINT, SIGHUP};

std::atomic<HeldStandardError *> g_innermost = nullptr;

// Each sanitizer runtime keeps its own callback: GCC links AddressSanitizer's
// and UndefinedBehaviorSanitizer's as two shared libraries, and a report of
// the latter never reaches the former's. So every loaded runtime is told.
void onEverySanitizerDeath(void (*callback)())
{
    // A runtime linked into the program itself, as clang links it.
    if (auto set = reinterpret_cast<SetDeathCallback>(dlsym(RTLD_DEFAULT, kSetDeathCallback)))
        set(callback);
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "san"))
                return 0;
            if (void *runtime = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
                if (auto set = reinterpret_cast<SetDeathCallback>(dlsym(runtime, kSetDeathCallback)))
                    set(reinterpret_cast<void (*)()>(data));
                dlclose(runtime);
            }
            return 0;
        },
        reinterpret_cast<void *>(callback));
}

struct sigaction g_previous[std::size(kFatalSignals)];

// Copies the held file to fd; only async-signal-safe calls.
void copyHeld(int held, int fd)
{
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = pread(held, buffer, sizeof buffer, at)) > 0; at += n)
        if (!writeAll(fd, QByteArrayView(buffer, n)))
            return;
}

} // namespace

// What an abnormal end writes out: every hold, innermost first, its text
// into the standard error it replaced, which for a nested hold is the outer
// one's file. Standard error is given back on the way, so that whatever is
// written next (a sanitizer's report, the previous handler's) reaches the
// user directly.
struct HoldStack {
    static void writeOut()
    {
        for (HeldStandardError *hold = g_innermost.exchange(nullptr); hold; hold = hold->m_outer) {
            dup2(hold->m_original, STDERR_FILENO);
            copyHeld(hold->m_held, hold->m_original);
        }
    }

    static void onFatalSignal(int signal)
    {
        writeOut();
        // The handler the program had before the hold takes the signal: a
        // sanitizer's report or the default end with its core dump. A fault
        // recurs on return; a sent signal is delivered again on return.
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
            if (kFatalSignals[i] == signal)
                sigaction(signal, &g_previous[i], nullptr);
        raise(signal);
    }

    static void watch(bool on)
    {
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
            if (on) {
                struct sigaction action = {};
                action.sa_handler = onFatalSignal;
                sigemptyset(&action.sa_mask);
                action.sa_flags = SA_RESETHAND;
                // An ignored signal (SIGHUP under nohup) stays ignored.
                sigaction(kFatalSignals[i], nullptr, &g_previous[i]);
                if (g_previous[i].sa_handler != SIG_IGN)
                    sigaction(kFatalSignals[i], &action, nullptr);
            } else {
                // Unless someone else took the signal meanwhile.
                struct sigaction current = {};
                sigaction(kFatalSignals[i], nullptr, &current);
                if (current.sa_handler == onFatalSignal)
                    sigaction(kFatalSignals[i], &g_previous[i], nullptr);
            }
        }
        static bool registered = false;
        if (on && !registered) {
            registered = true;
            std::atexit(writeOut); // exit() called during the hold
            onEverySanitizerDeath(writeOut);
        }
    }
};

HeldStandardError::HeldStandardError()
{
    m_held = memfd_create("zorkun-stderr", MFD_CLOEXEC);
    m_original = m_held < 0 ? -1 : dup(STDERR_FILENO);
    if (m_original < 0 || dup2(m_held, STDERR_FILENO) < 0) {
        if (m_original >= 0)
            close(m_original);
        if (m_held >= 0)
            close(m_held);
        m_original = m_held = -1;
        return;
    }
    m_outer = g_innermost.load();
    if (!m_outer)
        HoldStack::watch(true);
    g_innermost = this;
}

QByteArray HeldStandardError::release()
{
    QByteArray written;
    if (m_held < 0)
        return written;
    dup2(m_original, STDERR_FILENO);
    char buffer[4096];
    ssize_t n;
    for (off_t at = 0; (n = pread(m_held, buffer, sizeof buffer, at)) > 0; at += n)
        written.append(buffer, n);
    // Until here an abnormal end writes out this hold's text; from here on the
    // caller has it.
    g_innermost = m_outer;
    if (!m_outer)
        HoldStack::watch(false);
    close(m_original);
    close(m_held);
    m_original = m_held = -1;
    return written;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, size_t(bytes.size() - at));
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

int HeldStandardError::original() const
{
    return m_original < 0 ? STDERR_FILENO : m_original;
}

} // namespace zorkun
