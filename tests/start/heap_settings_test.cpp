// The heap set for the run: a large block is mapped on its own even after a
// bigger one was freed, which left to itself glibc takes as its new bar for
// mapping, handing out the next large blocks from the heap.
#include "start/heap_settings.h"

#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorkun {
namespace {

// Kept from being optimised away with the block it points to.
[[maybe_unused]] void use(void *block)
{
    asm volatile("" : : "r"(block) : "memory");
}

TEST(HeapSettingsTest, ALargeBlockIsMappedAfterABiggerOneWasFreed)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "glibc's own allocator only";
#else
    fixLargeBlockMapping();
    void *bigger = std::malloc(std::size_t{20} << 20);
    use(bigger);
    std::free(bigger);
    const std::size_t mappedBefore = mallinfo2().hblks;
    void *large = std::malloc(std::size_t{4} << 20);
    use(large);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    std::free(large);
#endif
}

} // namespace
} // namespace zorkun
