// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <QImage>
#include <QSize>
#include <string_view>

class QIODevice;
class QImageReader;

// Pictures are decoded once into QImage and rendered into opaque 32-bit bitmaps of the size the
// screen needs; drawing later only copies those bitmaps. A null QImage stands for "no picture".
namespace platform
{

// No picture the program shows comes anywhere near this; a larger file is refused unread.
constexpr std::size_t MaxPictureFileBytes = 128U * 1024U * 1024U;

// Reads the rest of an open file and decodes it with Qt's image readers (BMP, JPEG, GIF, PNG,
// TIFF, ICO ...), whatever its extension says. Null when the data is no picture Qt can read, or
// when it claims more pixels than the decoding allocation limit allows.
QImage decodePicture(QIODevice& file);

// The same, of bytes already read.
QImage decodePictureData(std::string_view bytes);

// Reads and decodes a regular file (a pipe or a device is no picture); null when it cannot be
// read or decoded.
QImage decodePictureFile(const std::filesystem::path& path);

// A picture the decoding allocation limit refuses: the size it was to be decoded at, and the
// most pixels a picture decoded into the same pixel format may have under the limit in force.
struct OversizedPicture {
    QSize size;
    qint64 largestPixelCount = 0;
};

// Whether the picture of `reader` (its header read, nothing decoded yet) needs more memory than
// the allocation limit in force allows when decoded whole. Pictures of many bits per pixel
// (16-bit PNG, 64 bits a pixel) reach it at fewer pixels.
std::optional<OversizedPicture> oversizedPicture(QImageReader& reader);

// The picture's own size in pixels (0 x 0 for a null picture).
QSize pictureNaturalSize(const QImage& picture);

// The whole picture stretched to width x height over white, so transparent parts come out white.
// Scaling averages the source pixels, so letters stay smooth at any zoom. Null when the picture
// is null or the size is empty.
QImage renderPicture(const QImage& picture, int width, int height);

// factor x the natural size, each side truncated.
QImage renderPictureScaled(const QImage& picture, double factor);

// The picture fitted into the box with its aspect kept, then scaled by zoom:
// s = min(boxWidth / w, boxHeight / h) in single precision, size = trunc(zoom * w * s) x
// trunc(zoom * h * s). `lastFittedSize` receives that size (0 x 0 for a null picture).
QImage renderPictureFitted(const QImage& picture, int boxWidth, int boxHeight, float zoom,
                           QSize& lastFittedSize);

} // namespace platform
