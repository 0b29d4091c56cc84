// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/puzzledialogs.h"

namespace
{

// The description as the puzzle always showed it; PNG pictures open too.
const QString PicturesAndPuzzles =
    QStringLiteral("Images ( *.bmp, *.jpg, *.jpeg,*.gif,*.tif )    Puzzles ( *.pz ) "
                   "(*.bmp *.jpg *.jpeg *.gif *.tif *.png *.pz)");
const QString Puzzles = QStringLiteral("Puzzle (*.pz)");

} // namespace

platform::FileDialogs desktopPuzzleFileDialogs()
{
    return {
        [](QWidget* parent, const QString& start) {
            return platform::askFileToOpen(parent, {}, start, PicturesAndPuzzles);
        },
        [](QWidget* parent, const QString& start) {
            return platform::askFileToSave(parent, {}, start, Puzzles);
        },
    };
}
