// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Channels of a 0x00RRGGBB pixel word, shared by the effects' source files.
namespace pixelchannels
{

inline int red(std::uint32_t pixel)
{
    return static_cast<int>((pixel >> 16) & 0xFFU);
}
inline int green(std::uint32_t pixel)
{
    return static_cast<int>((pixel >> 8) & 0xFFU);
}
inline int blue(std::uint32_t pixel)
{
    return static_cast<int>(pixel & 0xFFU);
}

// Each channel already within 0 … 255.
inline std::uint32_t rgbWord(int r, int g, int b)
{
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

} // namespace pixelchannels
