// What is written to standard error while it is held reaches the user when
// the run ends abnormally during the hold: each case crashes a forked child
// that holds standard error, and the text must be on the child's real
// standard error.
#include "start/held_standard_error.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace zorkun {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Ended by the signal; a sanitizer's own handler may turn a fault into its
// report and a failing exit status instead.
std::function<bool(int)> endedBy(int signal)
{
    return [signal](int status) {
        return (WIFSIGNALED(status) && WTERMSIG(status) == signal)
               || (kSanitized && WIFEXITED(status) && WEXITSTATUS(status) != 0);
    };
}

// Held until the child ends, and reachable for the leak check at exit(),
// which runs after the destructors of the program's objects.
HeldStandardError *g_holds[2];
int g_holdCount = 0;

void holdAndWrite(const char *text)
{
    g_holds[g_holdCount++] = new HeldStandardError;
    std::fputs(text, stderr);
}

TEST(HeldStandardErrorDeathTest, AnAbnormalEndWritesOutWhatWasHeld)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            holdAndWrite("held before the fault\n");
            *static_cast<volatile int *>(nullptr) = 1;
        },
        endedBy(SIGSEGV), "held before the fault");
    EXPECT_EXIT(
        {
            holdAndWrite("held before the signal\n");
            std::raise(SIGBUS);
        },
        endedBy(SIGBUS), "held before the signal");
    EXPECT_EXIT(
        {
            holdAndWrite("held before the abort\n");
            std::abort();
        },
        endedBy(SIGABRT), "held before the abort");
    EXPECT_EXIT(
        {
            holdAndWrite("held before exit()\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "held before exit\\(\\)");
    // An X server's refusal is held inside the hold of the application's start.
    EXPECT_EXIT(
        {
            holdAndWrite("outer\n");
            holdAndWrite("inner\n");
            std::abort();
        },
        endedBy(SIGABRT), "outer\ninner");
}

#if defined(__SANITIZE_ADDRESS__)
TEST(HeldStandardErrorDeathTest, ASanitizerReportFollowsWhatWasHeld)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            holdAndWrite("held before the overflow\n");
            volatile char *bytes = new char[4];
            bytes[4] = 1;
        },
        ::testing::ExitedWithCode(1), "held before the overflow\n(.|\n)*heap-buffer-overflow");
}
#endif

TEST(HeldStandardError, ReleaseGivesBackTheTextAndTheStream)
{
    HeldStandardError hold;
    std::fputs("held\n", stderr);
    EXPECT_EQ(hold.release(), QByteArray("held\n"));
    EXPECT_EQ(hold.release(), QByteArray());
}

} // namespace
} // namespace zorkun
