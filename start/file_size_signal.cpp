/*
 * Changes one signal's disposition for the process, installing no handler function.
 */
#include "start/file_size_signal.h"

#include <csignal>

namespace zorkun {

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace zorkun
