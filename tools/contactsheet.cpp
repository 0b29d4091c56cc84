// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: lexibloc_contactsheet <output.png> <column width> <picture>...
// Lays the pictures out in a grid, each reduced to the column width and captioned with its file
// name, so a person can look at a whole asset set at once.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

// Loads and shrinks all the pictures first, because the sheet's height depends on the tallest
// picture of each row, then paints them row by row, four to a row. Returns 2 for missing
// arguments, 1 if the sheet cannot be saved and 0 otherwise; an unreadable picture gets a note in
// its cell and does not stop the run.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <output.png> <column width> <picture>...\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    // Text that is not a number converts to 0 and so becomes 16.
    const int columnWidth = std::max(16, QString::fromLocal8Bit(argv[2]).toInt());
    constexpr int Columns = 4;
    constexpr int Caption = 18;
    constexpr int Margin = 8;

    struct Entry {
        QImage picture;
        QString name;
    };
    std::vector<Entry> entries;
    for (int index = 3; index < argc; ++index) {
        const QString path = QString::fromLocal8Bit(argv[index]);
        QImageReader reader(path);
        // Goes by the file's bytes, so a picture with a misleading extension still loads.
        reader.setDecideFormatFromContent(true);
        QImage picture = reader.read();
        // Smaller pictures keep their size, as enlarging would misrepresent them.
        if (!picture.isNull() && picture.width() > columnWidth) {
            picture = picture.scaledToWidth(columnWidth, Qt::SmoothTransformation);
        }
        entries.push_back({picture, QFileInfo(path).fileName()});
    }

    std::vector<int> rowHeights;
    for (std::size_t first = 0; first < entries.size(); first += Columns) {
        int height = 0;
        for (std::size_t index = first; index < std::min(entries.size(), first + Columns);
             ++index) {
            // A null picture has height 0, so a row of unreadable ones is 26 pixels high, just
            // caption and margin.
            height = std::max(height, entries[index].picture.height());
        }
        rowHeights.push_back(height + Caption + Margin);
    }
    int totalHeight = Margin;
    for (int height : rowHeights) {
        totalHeight += height;
    }
    // A column width of 200 gives 8 + 4 * 208 = 840 pixels across.
    QImage sheet(Margin + Columns * (columnWidth + Margin), totalHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x58, 0x60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    int y = Margin;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const int column = static_cast<int>(index % Columns);
        const int x = Margin + column * (columnWidth + Margin);
        const Entry& entry = entries[index];
        if (entry.picture.isNull()) {
            painter.drawText(x, y + 14, entry.name + QStringLiteral(" (unreadable)"));
        } else {
            painter.drawImage(x, y, entry.picture);
            painter.drawText(x, y + entry.picture.height() + 14, entry.name);
        }
        if (column == Columns - 1) {
            // Moves down only after the fourth column, by the height of the row just finished.
            y += rowHeights[index / Columns];
        }
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
