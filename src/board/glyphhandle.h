// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// A tile's `glyph` names one key image of the glyph table by (zoom, colour scheme, French
// variant, key) and how many quarter turns a spinning tile has made since. Turning a tile is
// then a new number, not a new picture: nothing is left to free when a tile stops or goes away,
// and the shared key images are never touched. 0 means no glyph.
constexpr int GlyphZooms = 5;
constexpr int GlyphSchemes = 3;
constexpr int GlyphVariants = 4;
constexpr int GlyphKeys = 44;
constexpr int GlyphTableSize = GlyphZooms * GlyphSchemes * GlyphVariants * GlyphKeys;

struct GlyphRef {
    int zoomIndex = 0;
    int colourScheme = 0;
    int variant = 0;
    int key = 0;
    int quarterTurns = 0; // counter-clockwise, 0..3
};

// 0 when any index is out of range (mathematics tiles have no glyph).
constexpr int glyphHandle(int zoomIndex, int colourScheme, int variant, int key)
{
    if (zoomIndex < 0 || zoomIndex >= GlyphZooms || colourScheme < 0 ||
        colourScheme >= GlyphSchemes || variant < 0 || variant >= GlyphVariants || key < 0 ||
        key >= GlyphKeys) {
        return 0;
    }
    return 1 + ((zoomIndex * GlyphSchemes + colourScheme) * GlyphVariants + variant) * GlyphKeys +
           key;
}

constexpr std::optional<GlyphRef> decodeGlyph(int handle)
{
    if (handle < 1 || handle > 4 * GlyphTableSize) {
        return std::nullopt;
    }
    const int index = (handle - 1) % GlyphTableSize;
    GlyphRef ref;
    ref.quarterTurns = (handle - 1) / GlyphTableSize;
    ref.key = index % GlyphKeys;
    ref.variant = index / GlyphKeys % GlyphVariants;
    ref.colourScheme = index / (GlyphKeys * GlyphVariants) % GlyphSchemes;
    ref.zoomIndex = index / (GlyphKeys * GlyphVariants * GlyphSchemes);
    return ref;
}

// The same image turned one more quarter counter-clockwise; 0 stays 0.
constexpr int turnedGlyph(int handle)
{
    if (!decodeGlyph(handle)) {
        return 0;
    }
    const int index = (handle - 1) % GlyphTableSize;
    const int turns = ((handle - 1) / GlyphTableSize + 1) % 4;
    return 1 + index + turns * GlyphTableSize;
}
