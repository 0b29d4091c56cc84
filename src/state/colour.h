// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// 0x00BBGGRR, as colours are stored in the settings file.
using ColorRef = std::uint32_t;

constexpr ColorRef rgb(int red, int green, int blue)
{
    return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 |
           static_cast<ColorRef>(blue) << 16;
}
