// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/picture.h"

#include <array>
#include <filesystem>
#include <optional>
#include <QImage>
#include <QSize>

struct PuzzleState;

// The zoom values of both zoom lists of the puzzle panel; a row of either list is an index.
constexpr std::array<float, 16> zoomSteps = {0.2F, 0.25F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F,  0.8F,
                                             0.9F, 1.0F,  1.1F, 1.2F, 1.3F, 1.5F, 1.75F, 2.0F};

// A picture fits this box (aspect kept, enlarged or reduced) before its zoom applies.
constexpr QSize PuzzleBox{600, 400};

// The puzzle's picture as decoded, and the two bitmaps drawn from it. Everything here is made
// by operations; painting only copies from the bitmaps.
struct PuzzlePictures {
    QImage picture;      // decoded, at most what the largest zoom needs; null when none
    QSize naturalSize;   // the picture file's own size, which the fit is computed from
    QImage puzzleBitmap; // the pieces are cut from it
    QImage modelBitmap;  // the model thumbnail
    // Set, with `picture` null, when the picture was refused for the memory it would take.
    std::optional<platform::OversizedPicture> oversized;
};

// Opens and decodes a picture file the puzzle is to be made from (BMP, JPEG, GIF, PNG, TIFF).
// Only a regular file of a sane size is read, and decoding has an allocation limit: a pipe, a
// device or a picture claiming giant dimensions gives no picture. A large photograph is decoded
// straight at the size the largest zoom needs. `picture` is null on failure, with `oversized`
// set when the decoding limit was the reason.
PuzzlePictures loadPuzzlePicture(const std::filesystem::path& path);

// The size a picture of `naturalSize` takes fitted into PuzzleBox and scaled by `zoom`:
// s = min(600 / w, 400 / h) in single precision, each side trunc(zoom × side × s).
QSize fittedPuzzleSize(QSize naturalSize, float zoom);

// Renders the pieces' bitmap at the puzzle zoom.
void renderPuzzleBitmap(PuzzlePictures& pictures, float puzzleZoom);
// Renders the model thumbnail at the model zoom and records its size.
void renderModelBitmap(PuzzlePictures& pictures, PuzzleState& puzzle);
