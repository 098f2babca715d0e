// The kernel ends a process that writes past its file-size limit (ulimit -f)
// with SIGXFSZ, in the middle of the write. Ignored, the write fails with
// EFBIG instead, and the log's cut-back and the save's cancel run as for a
// full disk.
#pragma once

namespace zorkun {

// For the whole process; called once at start-up.
void ignoreFileSizeSignal();

} // namespace zorkun
