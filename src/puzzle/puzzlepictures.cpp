// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzlepictures.h"

#include "platform/picture.h"
#include "platform/regularfile.h"
#include "state/programstate.h"

#include <algorithm>
#include <QBuffer>
#include <QImageReader>

namespace
{

// A photograph straight from a camera is well under this; a bigger file is no picture for a
// child's puzzle.
constexpr std::size_t MaxPictureFileBytes = 128U * 1024U * 1024U;
// Decoded sizes in MiB: a 12-megapixel photograph takes 46.
constexpr int PictureAllocationLimitMb = 256;

} // namespace

QSize fittedPuzzleSize(QSize naturalSize, float zoom)
{
    if (naturalSize.isEmpty()) {
        return {0, 0};
    }
    const auto width = static_cast<float>(naturalSize.width());
    const auto height = static_cast<float>(naturalSize.height());
    const float scale = std::min(static_cast<float>(PuzzleBox.width()) / width,
                                 static_cast<float>(PuzzleBox.height()) / height);
    return {static_cast<int>(zoom * width * scale), static_cast<int>(zoom * height * scale)};
}

PuzzlePictures loadPuzzlePicture(const std::filesystem::path& path)
{
    PuzzlePictures decoded;
    const std::optional<std::string> bytes = platform::readRegularFile(path, MaxPictureFileBytes);
    if (!bytes) {
        return decoded;
    }
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    // Sizes as stored, before the photograph's own rotation is applied.
    const QSize stored = reader.size();
    const bool turned = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
    const QSize natural = turned ? stored.transposed() : stored;
    const QSize largest = fittedPuzzleSize(natural, zoomSteps.back());
    // A picture so thin that it fits to less than a pixel is decoded whole, to be refused for
    // its shape: asked for an empty size, the reader would fail as on a damaged file.
    if (natural.isValid() && !largest.isEmpty() && largest.width() < natural.width() &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // JPEG decodes straight at a fraction of its size, many times faster than in full.
        reader.setScaledSize(turned ? largest.transposed() : largest);
    }
    const std::optional<platform::OversizedPicture> oversized = platform::oversizedPicture(reader);
    decoded.picture = reader.read();
    if (decoded.picture.isNull()) {
        PuzzlePictures refused;
        refused.oversized = oversized;
        return refused;
    }
    decoded.naturalSize = natural.isValid() ? natural : decoded.picture.size();
    return decoded;
}

void renderPuzzleBitmap(PuzzlePictures& pictures, float puzzleZoom)
{
    const QSize size = fittedPuzzleSize(pictures.naturalSize, puzzleZoom);
    pictures.puzzleBitmap = platform::renderPicture(pictures.picture, size.width(), size.height());
}

void renderModelBitmap(PuzzlePictures& pictures, PuzzleState& puzzle)
{
    const QSize size = fittedPuzzleSize(pictures.naturalSize, puzzle.modelZoom);
    pictures.modelBitmap = platform::renderPicture(pictures.picture, size.width(), size.height());
    puzzle.modelSize = pictures.modelBitmap.isNull() ? QSize(0, 0) : size;
}
