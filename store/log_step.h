// The points of the log's operations where a test can step in, to make one
// copy of the program stop exactly there while another goes on (the rules
// for the lock: solution_log.h). The program sets no hook.
#pragma once

#include <functional>

namespace zorkun {

enum class LogStep {
    Opened,      // a reading or an append has opened the log
    BeforeWrite, // an append is about to write its bytes
    Written,     // an append's bytes are in the log
    WriteFailed, // an append's write failed, before its bytes are cut back
    Staged,      // a new generation or log is written beside, not yet renamed over
    Replaced,    // the log has been replaced or deleted, its new generation in place
};

using LogHook = std::function<void(LogStep)>;

} // namespace zorkun
