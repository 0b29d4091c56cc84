// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's picture code (filling, blending) can return on an AVX-512 processor with the upper halves
// of the vector registers still marked in use. The effects are compiled for SSE2, and SSE2
// instructions then run about three times slower until the state is cleared: measured on the
// water step, 0.8 ms clean against 2.9 ms after a QImage::fill. Each effect clears the state
// on entry; the instruction only exists with AVX, hence the check.
inline void clearUpperVectorState()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        asm volatile("vzeroupper");
    }
#endif
}
