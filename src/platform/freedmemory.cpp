// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/freedmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform
{

void returnFreedMemory()
{
#if defined(__GLIBC__)
    // Every arena, not only the calling thread's.
    malloc_trim(0);
#endif
}

} // namespace platform
