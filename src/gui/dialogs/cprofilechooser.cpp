// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cprofilechooser.h"

#include "gui/dialogs/profileicon.h"

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace
{

// Builds a dialog with one button per child in a scrolling grid and remembers the profile whose
// button was clicked. All the work is done in the constructor: it takes over the list of profiles,
// derives the number of columns from their count, makes the tiles in list order and sizes the
// window to the resulting rows. A click copies that profile into the choice and then accepts the
// dialog. Closed any other way, the choice stays empty.
constexpr int TilePicture = 150;
constexpr int TileWidth = 220;
constexpr int TileHeight = 230;

// Pale grounds in turn, so that neighbouring tiles stand apart.
const char* const TileGrounds[] = {"#FFF3C4", "#D7F0FF", "#DDF5D9", "#FFE0E6", "#EDE3FF"};

} // namespace

CProfileChooser::CProfileChooser(std::vector<Profile> children,
                                 const std::filesystem::path& assetFolder, QWidget* parent)
    : QDialog(parent), profiles(std::move(children))
{
    setWindowTitle(QStringLiteral("Lexi-Bloc - Qui es-tu ?"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(QStringLiteral("Qui es-tu ?"), this);
    QFont large = question->font();
    large.setPointSize(28);
    large.setBold(true);
    question->setFont(large);
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);

    auto* area = new QScrollArea(this);
    // The page follows the width of the area, and the area scrolls once the tiles need more height
    // than the window has.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(area);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(18);
    // As square as the children make it: 12 children on 4 columns, 30 on 6.
    const int columns =
        std::clamp(std::min(static_cast<int>(profiles.size()),
                            static_cast<int>(
                                std::ceil(std::sqrt(static_cast<double>(profiles.size()) * 1.3)))),
                   1, 6);
    QFont nameFont = font();
    nameFont.setPointSize(18);
    nameFont.setBold(true);
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        const Profile& profile = profiles[index];
        auto* tile = new QToolButton(page);
        tile->setObjectName(QStringLiteral("tile-%1").arg(index));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIcon(profileIcon(assetFolder, profile.pictureId));
        tile->setIconSize(QSize(TilePicture, TilePicture));
        // A long name keeps the tile's width: its end gives way to "…".
        tile->setText(
            QFontMetrics(nameFont).elidedText(profile.name, Qt::ElideRight, TileWidth - 16));
        // The tile's text may be shortened, so the tooltip and the accessible name carry the whole
        // name.
        tile->setToolTip(profile.name);
        tile->setAccessibleName(profile.name);
        tile->setFont(nameFont);
        tile->setFixedSize(TileWidth, TileHeight);
        tile->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: 3px solid "
                           "#B0A890; border-radius: 18px; color: #3A2E28; }"
                           "QToolButton:hover { border-color: #1A4BD6; }")
                .arg(QString::fromLatin1(TileGrounds[index % std::size(TileGrounds)])));
        // The tile keeps its index, not a reference: `profiles` is not changed after construction,
        // so the index stays right. The choice is set before accept(), so it is there once the
        // dialog reports its result.
        connect(tile, &QToolButton::clicked, this, [this, index] {
            choice = profiles[index];
            accept();
        });
        // Rows are filled from the left: with 4 columns, index 5 goes to row 1, column 1.
        // `columns` is at least 1, so an empty list divides by no zero.
        grid->addWidget(tile, static_cast<int>(index) / columns, static_cast<int>(index) % columns);
        tileButtons.push_back(tile);
    }
    area->setWidget(page);
    layout->addWidget(area, 1);
    // Rounded up: 12 children on 4 columns give 15 / 4 = 3 rows, hence a window of 1012 by 864. 30
    // children on 6 columns would need 1488 by 1360 and are held to 1400 by 1000, where the area
    // scrolls.
    const int rows = static_cast<int>((profiles.size() + columns - 1) / columns);
    resize(std::min(1400, columns * (TileWidth + 18) + 60),
           std::min(1000, std::max(1, rows) * (TileHeight + 18) + 120));
}
