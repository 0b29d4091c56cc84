// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <QRect>
#include <vector>

// The command icons of the top bar and of the module column on the left.
enum class CommandIcon {
    Quit,
    Manual,
    Background,
    Config,
    Sound,
    ModuleFrench,
    ModuleMath,
    ModuleList,
    ModulePuzzle,
    ClearAll,
    Editor,
    Keyboard,
    ReadAloud,
    StopReading,
    RepeatInstruction,
    ListManager,
    NextWord,
    ListRepeat,
    ListHelp,
    ListSolution,
    PuzzleLoad,
    PuzzleSave,
    PuzzleScatter,
    PuzzleSolution,
    PuzzleModel,
};
constexpr int CommandIconCount = 25;

// Check boxes of the list manager and of the puzzle panel that hide an icon: the icon is then
// neither drawn nor pressed, but it keeps its hover text.
struct HiddenIcons {
    int listHelp = 0;       // "Cacher le bouton aide"
    int listSolution = 0;   // "Cacher le bouton Solution"
    int puzzleSolution = 0; // "Cache le bouton solution"
    // The school's kiosk: the quit and configuration icons, without their hover texts either,
    // so that nothing points the child to them.
    int kiosk = 0;

    bool operator==(const HiddenIcons&) const = default;
};

struct CommandBar {
    int iconSize = 0;                                // 72 * iconScale, truncated
    std::array<QRect, CommandIconCount> iconRects{}; // client pixels, iconSize square
    HiddenIcons hidden;
    // Icons drawn pressed (one pixel in) until the feedback ends.
    std::vector<CommandIcon> pressedIcons;
    int feedbackTicksLeft = 0; // ticks of the 50 ms animation timer

    bool operator==(const CommandBar&) const = default;
};
