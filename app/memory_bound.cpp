/*
 * Asks the system for the physical memory and the address-space limit, then leaves the arithmetic
 * to a function that makes no system calls.
 */
#include "app/memory_bound.h"

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace zorkun {

qint64 collectedBound(std::uint64_t physical, std::optional<std::uint64_t> addressSpace)
{
    constexpr std::uint64_t kShare = 12;
    constexpr std::uint64_t kMost = std::uint64_t{1} << 30;
    const std::uint64_t memory = std::min(physical, addressSpace.value_or(physical));
    // 6 GiB gives 512 MiB; from 12 GiB up the result stays at 2^30.
    return static_cast<qint64>(std::min(memory / kShare, kMost));
}

qint64 systemCollectedBound()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; 1 GiB is then assumed.
    const std::uint64_t physical =
        pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
                                  : std::uint64_t{1} << 30;
    rlimit limit{};
    std::optional<std::uint64_t> addressSpace;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        addressSpace = limit.rlim_cur;
    return collectedBound(physical, addressSpace);
}

} // namespace zorkun
