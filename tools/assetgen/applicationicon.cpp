// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: three letter tiles stacked like building blocks, as on the board.
#include "assetgen.h"

#include <QPainter>

namespace assetgen {

void writeApplicationIcon(const std::filesystem::path& iconFile)
{
    constexpr int Size = 256;
    QImage icon(Size, Size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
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
    savePicture(icon, iconFile, "PNG");
}

} // namespace assetgen
