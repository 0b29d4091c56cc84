// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform
{

// Hands the memory the allocator keeps after large frees back to the system. The full-size pictures
// freed once they are scaled leave megabytes in the allocator's arenas, free but still counted
// against the program for the rest of the run. Does nothing where the C library has no such call.
void returnFreedMemory();

} // namespace platform
