// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <QImage>

struct CommandBar;

// One picture per command icon, already scaled to the icon size. A null image draws nothing; the
// icon still reacts at its place.
enum class IconPicture {
    Manual,
    StopReading,
    ReadAloud,
    PuzzleLoad,
    PuzzleSave,
    PuzzleScatter,
    PuzzleModule, // also the puzzle's solution icon
    Configuration,
    PuzzleModel,
    ClearAll,
    FrenchModule,
    MathModule,
    Quit,
    Editor,
    SoundOn,
    SoundOff,
    BackgroundColour,
    KeyboardShown,
    KeyboardHidden,
    RepeatInstruction,
    ListModule,
    ListManager,
    NextWord,
    ListRepeat,
    ListHelp,
    ListSolution,
};
constexpr int IconPictureCount = 26;

class IconPictures
{
public:
    const QImage& operator[](IconPicture icon) const
    {
        return pictures[static_cast<std::size_t>(icon)];
    }
    QImage& operator[](IconPicture icon) { return pictures[static_cast<std::size_t>(icon)]; }

    // The file in "resb" that holds the icon's picture, drawn at 72 x 72.
    static const char* fileName(IconPicture icon);

private:
    std::array<QImage, IconPictureCount> pictures;
};

// Sets `iconSize` = trunc(72 x iconScale) and scales every icon picture of `assetFolder`/resb
// by `iconScale`. A file that cannot be opened keeps the picture loaded before; one that opens
// but does not decode leaves the icon empty. Nothing is reported.
void loadCommandIcons(IconPictures& icons, CommandBar& commandBar,
                      const std::filesystem::path& assetFolder, float iconScale);
