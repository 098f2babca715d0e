// How much text window b may collect: a share of the memory the system has
// (the physical memory, or the address space a limit leaves the process,
// whichever is less), so that b shows any log the machine can hold.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace zorkun {

// The most bytes of collected text for a machine of physical bytes of memory
// and, where a limit is set, addressSpace bytes of address space: a
// twelfth, since b's box holds the text as characters of two bytes and lays
// it out (about three bytes in memory for each), and takes a quarter of the
// memory at most. Never more than a text box can hold (2^30 characters).
[[nodiscard]] qint64 collectedBound(std::uint64_t physical, std::optional<std::uint64_t> addressSpace);

// The same for this machine and process.
[[nodiscard]] qint64 systemCollectedBound();

} // namespace zorkun
