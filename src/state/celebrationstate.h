// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Bounds are min x, max x, min y, max y; empty while max < min.
struct PlacedBounds {
    int minX = 10000;
    int maxX = -10000;
    int minY = 10000;
    int maxY = -10000;

    bool operator==(const PlacedBounds&) const = default;
};

struct EffectArea {
    int left = 10000;
    int right = -10000;
    int top = 10000;
    int bottom = -10000;

    bool operator==(const EffectArea&) const = default;
};

struct CelebrationState {
    int currentWordIndex = -1; // the word list's item being written, -1 before the first
    int celebratedWordIndex = -1;
    std::string celebratedWord;
    int effectCycle = 0; // 0..5
    PlacedBounds placedBounds;
    EffectArea effectArea;
    // The automatic passage to the next item waits until this speech mark has been heard (0:
    // it waits for nothing).
    int advanceAfterMark = 0;

    bool operator==(const CelebrationState&) const = default;
};
