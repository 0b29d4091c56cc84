// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform
{

// Hands the memory the allocator keeps after large frees back to the system. Pictures decoded on
// several threads leave megabytes in each thread's own allocation arena, free but still counted
// against the program, long after the threads have ended. Does nothing where the C library keeps
// no such arenas.
void returnFreedMemory();

} // namespace platform
