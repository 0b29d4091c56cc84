// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardcells.h"
#include "state/boardgeometry.h"
#include "state/boardreadings.h"
#include "state/celebrationstate.h"
#include "state/chosensettings.h"
#include "state/colour.h"
#include "state/commandbar.h"
#include "state/displaytoggles.h"
#include "state/dragstate.h"
#include "state/exercisestate.h"
#include "state/heardword.h"
#include "state/keyboardgeometry.h"
#include "state/keyboardstate.h"
#include "state/module.h"
#include "state/palette.h"
#include "state/paths.h"
#include "state/pointerstate.h"
#include "state/puzzlestate.h"
#include "state/readingaids.h"
#include "state/schoolsetup.h"
#include "state/speechsettings.h"
#include "state/tile.h"
#include "state/tileset.h"
#include "state/voicetable.h"
#include "state/wordlist.h"
#include "state/wordlistchoices.h"

#include <QRegion>
#include <string_view>

// The program's shared records. Everything here is touched only by the GUI thread; operations
// receive the one ProgramState explicitly, so a test starts from a fresh state in one line.
// Each record has a header of its own, so that code using one or two records includes only
// those.

struct ProgramState {
    Module module = Module::French;
    DisplayToggles display;
    Palette palette;
    BoardGeometry board;
    KeyboardGeometry keyboard;
    TileSet tileSet;
    PuzzleState puzzle;
    CommandBar commandBar;
    Paths paths;
    PointerState pointer;
    CelebrationState celebration;
    BoardCells cells;
    ExerciseState exercise;
    KeyboardState keys;
    PanelChoices panel;
    DragState drag;
    QRegion damage; // client area changed by model operations, still to be repainted
    VoiceTable voices;
    SpeechSettings speech;
    WordListChoices wordList;
    WordList words;
    ReadingAids readingAids;
    HeardWord heardWord;
    BoardReadings readings; // of the board's words, for the reading aids' colours
    SchoolSetup school;
    ChosenSettings chosenSettings;

    bool operator==(const ProgramState&) const = default;
};

// Appends one line to the trace file while tracing is enabled.
void trace(const ProgramState& state, std::string_view line);
