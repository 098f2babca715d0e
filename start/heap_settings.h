// How the C library's heap hands out large blocks, set once for the run.
#pragma once

namespace zorkun {

// Blocks of 1 MiB and more are always mapped from the system on their own, and
// handed back whole when freed. Left to itself, glibc (2.36) raises that size
// to the largest block freed so far (up to 32 MiB): once window b has read a
// log, its later big blocks then come from the heap, and what they leave there
// when freed stays resident (docs/performance.md gives the figures). Nothing
// without glibc.
void fixLargeBlockMapping();

} // namespace zorkun
