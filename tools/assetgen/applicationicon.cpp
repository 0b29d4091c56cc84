// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: three letter tiles stacked like building blocks, as on the board.
#include "assetgen.h"

#include <QPainter>
#include <string>

namespace assetgen
{

namespace
{

// The tiles are laid out on a 256-unit square; smaller icons are drawn from the same shapes
// rather than scaled down from the large picture, so their edges stay sharp.
constexpr int DesignSize = 256;

QImage drawApplicationIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = static_cast<qreal>(size) / DesignSize;
    painter.scale(scale, scale);
    struct Block {
        QRectF rect;
        QColor face;
        const char16_t* letter;
        QColor ink;
    };
    const Block blocks[] = {
        {{20, 132, 104, 104}, QColor(0xFF, 0xD5, 0x4F), u"a", QColor(0xD3, 0x1F, 0x26)},
        {{132, 132, 104, 104}, QColor(0x81, 0xD4, 0xFA), u"b", QColor(0x1A, 0x4B, 0xD6)},
        {{76, 20, 104, 104}, QColor(0xA5, 0xD6, 0xA7), u"c", QColor(0x1A, 0x4B, 0xD6)},
    };
    for (const Block& block : blocks) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(block.face.darker(140));
        painter.drawRoundedRect(block.rect.translated(4, 6), 18, 18);
        painter.setBrush(block.face);
        painter.setPen(QPen(block.face.darker(160), 3));
        painter.drawRoundedRect(block.rect, 18, 18);
        painter.setBrush(block.face.lighter(125));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(block.rect.adjusted(10, 8, -10, -64), 10, 10);
        painter.setFont(letterFont(80));
        painter.setPen(block.ink);
        painter.drawText(block.rect.adjusted(0, -6, 0, 0), Qt::AlignCenter,
                         QString::fromUtf16(block.letter));
    }
    painter.end();
    return icon;
}

} // namespace

// The program's own window icon is iconFile, at the design size. Desktop menus look for the
// icon by name in the hicolor theme, one file per size, so that set is written beside it under
// icons/hicolor/<size>x<size>/apps/, with the same file name.
void writeApplicationIcon(const std::filesystem::path& iconFile)
{
    savePicture(drawApplicationIcon(DesignSize), iconFile, "PNG");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string sizeFolder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder =
            iconFile.parent_path() / "icons" / "hicolor" / sizeFolder / "apps";
        std::filesystem::create_directories(folder);
        savePicture(drawApplicationIcon(size), folder / iconFile.filename(), "PNG");
    }
}

} // namespace assetgen
