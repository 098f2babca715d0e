// Waiting for another copy of the program without a way to be told: the
// question is asked again every few milliseconds until it is answered or the
// wait runs out.
#pragma once

#include <chrono>
#include <functional>

namespace zorkun {

// Asks at once and then every 2 ms until ask says yes or wait has run out:
// whether it said yes.
[[nodiscard]] bool askAgainFor(std::chrono::milliseconds wait, const std::function<bool()> &ask);

} // namespace zorkun
