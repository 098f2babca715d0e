// How long an operation on the solution log waits for another copy of the
// program to let the log's lock go, and how the program hears of the wait
// (the lock itself is the store's own: private/folder_lock.h; what each
// operation does when the wait runs out: solution_log.h).
#pragma once

#include <chrono>
#include <functional>

namespace zorkun {

// The longest an operation waits for another copy to let the lock go.
inline constexpr std::chrono::milliseconds kLockWait{300};

// Told true when the lock is found taken and the wait begins, false when it
// ends (taken or given up): the program shows a busy cursor meanwhile.
using LockWaitNotice = std::function<void(bool waiting)>;

} // namespace zorkun
