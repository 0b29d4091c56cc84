// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// The values a stored choice may take, both bounds included.
struct SettingRange {
    int low = 0;
    int high = 0;

    constexpr bool contains(int value) const { return value >= low && value <= high; }
    constexpr int clamp(int value) const { return std::clamp(value, low, high); }

    bool operator==(const SettingRange&) const = default;
};
