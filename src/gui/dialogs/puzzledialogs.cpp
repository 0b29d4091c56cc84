// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/puzzledialogs.h"

namespace
{

// The dialog shows the patterns after the words, so they are not listed twice.
const QString PicturesAndPuzzles =
    QStringLiteral("Images et puzzles (*.bmp *.jpg *.jpeg *.gif *.tif *.png *.pz)");
const QString Puzzles = QStringLiteral("Puzzle (*.pz)");

} // namespace

platform::FileDialogs desktopPuzzleFileDialogs()
{
    return {
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToOpen(parent, {}, start, PicturesAndPuzzles, places);
        },
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToSave(parent, {}, start, Puzzles, places);
        },
    };
}
