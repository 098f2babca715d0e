// The log read as the detailed-solution window reads it (readAllLines),
// given back as a list of items for the tests to compare.
#pragma once

#include "store/codepage.h"
#include "store/solution_log.h"
#include "support/log_items_reference.h"

namespace zorkun::test {

// For logs whose items hold no line end of their own (itemsOfLines).
inline LogItems readLogItems(SolutionLog &log, LogExtent &consumed)
{
    QByteArray lines;
    LogItems out;
    out.ok = log.readAllLines(lines, consumed);
    out.items = itemsOfLines(decodeAnsi(lines));
    return out;
}

inline LogItems readLogItems(SolutionLog &log)
{
    LogExtent consumed;
    return readLogItems(log, consumed);
}

inline LogItems readLogItems(SolutionLog &&log)
{
    return readLogItems(log);
}

} // namespace zorkun::test
