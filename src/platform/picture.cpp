// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include "platform/regularfile.h"

#include <algorithm>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace platform
{

namespace
{

// Decoded sizes in MiB: the largest keyboard sheet takes a few.
constexpr int PictureAllocationLimitMb = 256;

// The formats Qt decodes itself, known by their first bytes: the program's own pictures are
// all of these. Named to the reader, they are decoded without the image format plugins, which a
// reader left to guess loads one and all (with their libraries) to ask each about the data, a
// cost paid before the window is shown.
QByteArray builtInFormat(std::string_view bytes)
{
    if (bytes.starts_with("BM")) {
        return QByteArrayLiteral("bmp");
    }
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        return QByteArrayLiteral("png");
    }
    return {};
}

QImage readPicture(std::string_view bytes, const QByteArray& format)
{
    // A view of the bytes, not a copy: a keyboard sheet is most of a megabyte.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoTransform(true);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    return reader.read();
}

} // namespace

QImage decodePicture(QIODevice& file)
{
    const QByteArray bytes = file.readAll();
    return decodePictureData(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage decodePictureData(std::string_view bytes)
{
    const QByteArray format = builtInFormat(bytes);
    if (!format.isEmpty()) {
        QImage picture = readPicture(bytes, format);
        if (!picture.isNull()) {
            return picture;
        }
    }
    // Whatever else it may be, as the plugins see it: a file that only looked like one of ours.
    return readPicture(bytes, {});
}

QImage decodePictureFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = readRegularFile(path, MaxPictureFileBytes);
    if (!bytes) {
        return {};
    }
    return decodePictureData(*bytes);
}

std::optional<OversizedPicture> oversizedPicture(QImageReader& reader)
{
    const qint64 limitBytes = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    // Most readers decode the whole picture before scaling it, so its whole size is what counts.
    const QSize size = reader.size();
    if (limitBytes <= 0 || size.isEmpty()) {
        return std::nullopt;
    }
    QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid) {
        format = QImage::Format_ARGB32; // what most readers decode into
    }
    const qint64 bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    // As the reader allocates it: lines padded to whole 32-bit words.
    const qint64 bytesPerLine = (size.width() * bitsPerPixel + 31) / 32 * 4;
    if (bitsPerPixel <= 0 || bytesPerLine * size.height() <= limitBytes) {
        return std::nullopt;
    }
    return OversizedPicture{size, limitBytes * 8 / bitsPerPixel};
}

QSize pictureNaturalSize(const QImage& picture)
{
    return picture.isNull() ? QSize(0, 0) : picture.size();
}

QImage renderPicture(const QImage& picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    // A picture with an alpha channel takes the long way even at its own size, because it still
    // has to be laid over white.
    if (picture.size() == QSize(width, height) && !picture.hasAlphaChannel()) {
        // Already opaque at its size: at most a format change, usually none (BMP and JPEG
        // decode to 32-bit already).
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    // QImage::scaled with smooth transformation averages every source pixel when reducing;
    // a painter's smooth transform only interpolates and would make thin strokes shimmer.
    const QImage scaled =
        picture.size() == QSize(width, height)
            ? picture
            : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage bitmap(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the white must be there before the picture is
    // blended onto it.
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, scaled);
    return bitmap;
}

// Truncation makes 101 x 51 at factor 0.5 come out as 50 x 25. A side that falls below one pixel
// becomes 0, and renderPicture then returns a null image.
QImage renderPictureScaled(const QImage& picture, double factor)
{
    const QSize natural = pictureNaturalSize(picture);
    return renderPicture(picture, static_cast<int>(factor * natural.width()),
                         static_cast<int>(factor * natural.height()));
}

QImage renderPictureFitted(const QImage& picture, int boxWidth, int boxHeight, float zoom,
                           QSize& lastFittedSize)
{
    const QSize natural = pictureNaturalSize(picture);
    // Leaves before the divisions below, which would otherwise divide by a zero width or height.
    if (natural.isEmpty()) {
        lastFittedSize = QSize(0, 0);
        return {};
    }
    // The tighter side decides: 800 x 600 in a 400 x 400 box gives min(0.5, 0.667) = 0.5. With
    // zoom 1.5 the result is 600 x 450, so a zoom above 1 can exceed the box.
    const float scale =
        std::min(static_cast<float>(boxWidth) / static_cast<float>(natural.width()),
                 static_cast<float>(boxHeight) / static_cast<float>(natural.height()));
    // Set before rendering, so the caller gets the computed size even when a side is 0 and the
    // returned image is null.
    lastFittedSize = QSize(static_cast<int>(zoom * static_cast<float>(natural.width()) * scale),
                           static_cast<int>(zoom * static_cast<float>(natural.height()) * scale));
    return renderPicture(picture, lastFittedSize.width(), lastFittedSize.height());
}

} // namespace platform
