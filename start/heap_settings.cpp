#include "start/heap_settings.h"

#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorkun {

void fixLargeBlockMapping()
{
#if defined(__GLIBC__)
    // Setting the size also stops glibc from moving it.
    (void)::mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

} // namespace zorkun
