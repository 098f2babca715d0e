/*
 * Polls a condition against the steady clock, so that setting the system time neither cuts short
 * nor stretches the wait.
 */
#include "store/private/ask_again.h"

#include <ctime>

namespace zorkun {

bool askAgainFor(std::chrono::milliseconds wait, const std::function<bool()> &ask)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + wait;
    constexpr timespec kPause{0, 2'000'000};
    for (;;) {
        if (ask())
            return true;
        // Checked after asking, so a wait of 0 still asks once.
        if (Clock::now() >= until)
            return false;
        ::nanosleep(&kPause, nullptr);
    }
}

} // namespace zorkun
