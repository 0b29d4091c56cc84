// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/boardcells.h"
#include "state/colour.h"
#include "state/dragstate.h"
#include "state/exercisestate.h"
#include "state/keyboardstate.h"
#include "state/palette.h"
#include "state/readingaids.h"
#include "state/tile.h"
#include "state/wordlist.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The program's shared records. Everything here is touched only by the GUI thread; operations
// receive the one ProgramState explicitly, so a test starts from a fresh state in one line.

// The module on screen. Files that record a module store their own marker ("$1", "$2").
enum class Module { French, Mathematics, List, Puzzle };
constexpr int ModuleCount = 4;

struct DisplayToggles {
    int soundOn = 1;
    int keyboardShown = 1;
    int puzzleModelShown = 0;
    int traceEnabled = 1;
    int effectsMuted = 0;       // "Supprimer les bruitages" (1008) of the configuration panel
    int visualEffectsMuted = 0; // "Supprime les effets visuels" (1060) of the configuration panel
    int puzzleEffectsMuted = 0; // "Supprimer les bruitages" (1003) of the puzzle panel
    int settingsLoading = 0;    // the settings file is being applied: nothing writes it back

    bool operator==(const DisplayToggles&) const = default;
};

// Client pixels.
struct BoardGeometry {
    int cellsPerLine = 20;
    int lineCount = 6;           // the board arrays always hold 8 lines of 40 cells
    QPoint boardOrigin{120, 90}; // x is recomputed on every resize, y stays fixed
    int lineGap = 20;
    int cellGap = 0;
    QSize cellSize{0, 0}; // also a tile's size; in the puzzle module a piece's size
    int cursorCol = 0;
    int cursorLine = 0;
    int cursorPending = 0;       // list module: the first target cell drawn takes the cursor
    QSize clientSize{1200, 850}; // the view's client area the layout was computed for

    bool operator==(const BoardGeometry&) const = default;
};

struct KeyboardGeometry {
    QPoint keyboardOrigin{0, 0};
    QPoint letterKeyboardOrigin{310, 470};
    QPoint mathKeyboardOrigin{430, 470};
    float keyScale = 1.0F; // key pitch is keyScale * 47 + 2 pixels
    float iconScale = 0.5F;

    bool operator==(const KeyboardGeometry&) const = default;
};

constexpr int MaxTiles = 2000;

struct TileSet {
    std::array<Tile, MaxTiles> tiles{};
    int keyColumns = 11;
    int keyRows = 4;
    int keyCount = 41;                     // records 0 .. keyCount-1 are keys (or puzzle pieces)
    int tileCount = 41;                    // keys followed by placed tiles
    std::array<int, MaxTiles> drawOrder{}; // back to front, rebuilt at every paint
    int grabbedTile = -1;
    std::vector<int> dragGroup; // tiles dragged together, in group order

    bool operator==(const TileSet&) const = default;
};

// The picture puzzle. Its pieces are the records of the tile set and its frame is the board
// geometry, one cell per slot, while the puzzle module is on screen.
struct PuzzleState {
    int puzzleColumns = 6;
    int puzzleRows = 6;
    int piecesPlaced = 0;         // snaps and placements since the last scatter or new picture
    int piecesPlacedWithHelp = 0; // placements done by the program (double click, solution)
    float puzzleZoom = 1.0F;      // scale of the pieces' picture, fitted into 600 x 400 first
    float modelZoom = 0.4F;       // scale of the model thumbnail
    int puzzleZoomIndex = 9;      // rows of the panel's zoom lists
    int modelZoomIndex = 3;
    int wantedPieces = 25; // 2..1000
    QSize modelSize{0, 0};
    int doubleClickPlacementOff = 0; // "Placement automatique ... desactivé" of the puzzle panel
    int visualEffectsOff = 0;        // "Supprimer les effets visuels" of the puzzle panel
    // The panel changed the pieces while another module was on screen: the puzzle is cut again
    // when it comes back.
    int rebuildPending = 0;
    QRect dragRect; // the grabbed piece as last drawn

    bool operator==(const PuzzleState&) const = default;
};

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

    bool operator==(const HiddenIcons&) const = default;
};

struct CommandBar {
    int iconSize = 0; // 72 * iconScale, truncated
    std::array<QRect, CommandIconCount> iconRects{}; // client pixels, iconSize square
    HiddenIcons hidden;
    // Icons drawn pressed (one pixel in) until the feedback ends.
    std::vector<CommandIcon> pressedIcons;
    int feedbackTicksLeft = 0; // ticks of the 50 ms animation timer

    bool operator==(const CommandBar&) const = default;
};

// File names keep the program's historical names. Assets are read from `programFolder`; the
// program's own files are written in `dataFolder` (the same folder unless it is read-only).
struct Paths {
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path traceFilePath;
    std::filesystem::path settingsFilePath;
    std::filesystem::path letterBoardFilePath;
    std::filesystem::path mathBoardFilePath;
    std::filesystem::path puzzleStateFilePath;
    std::filesystem::path puzzleImagePath;
    // While this file exists, a missing French voice is not announced at start.
    std::filesystem::path voicePromptMarkerPath;
    std::filesystem::path readingAidsFilePath;

    bool operator==(const Paths&) const = default;
};

struct PointerState {
    int buttonDown = 0;
    int buttons = 0; // Qt::MouseButtons held now
    QPoint mousePosition{0, 0};
    std::string hoverText;
    std::string lastHoverText; // the hover text seen at the previous 500 ms tick
    std::string bubbleText;

    bool operator==(const PointerState&) const = default;
};

// Bounds are min x, max x, min y, max y; empty while max < min.
struct PlacedBounds {
    int minX = 10000;
    int maxX = -10000;
    int minY = 10000;
    int maxY = -10000;

    bool operator==(const PlacedBounds&) const = default;
};

struct EffectArea {
    int left = 10000;
    int right = -10000;
    int top = 10000;
    int bottom = -10000;

    bool operator==(const EffectArea&) const = default;
};

struct CelebrationState {
    int currentWordIndex = -1; // the word list's item being written, -1 before the first
    int celebratedWordIndex = -1;
    std::string celebratedWord;
    int effectCycle = 0; // 0..5
    PlacedBounds placedBounds;
    EffectArea effectArea;
    // The automatic passage to the next item waits until this speech mark has been heard (0:
    // it waits for nothing).
    int advanceAfterMark = 0;

    bool operator==(const CelebrationState&) const = default;
};

constexpr int MaxVoices = 100;

// The installed voices, read once at start-up; an index is also a row of the panel's voice list.
struct VoiceTable {
    std::vector<std::string> voiceNames;      // for people: "French (France)"
    std::vector<std::string> voiceTokenPaths; // the engine's identifiers: "roa/fr"
    std::vector<std::string> voiceLanguages;  // lower case: "fr-fr"
    int frenchVoiceFound = 0;
    int selectedVoiceIndex = -1; // the row the panel's voice list shows
    int appliedVoiceIndex = -1;  // the row last applied from the panel
    int rateBoostVoice = 1;      // the current voice speaks 2 steps faster than asked

    int voiceCount() const { return static_cast<int>(voiceNames.size()); }

    bool operator==(const VoiceTable&) const = default;
};

// The list manager's choices that the dictation reads (its icons' check boxes are HiddenIcons).
struct WordListChoices {
    int randomDraw = 0;       // "Tirage aléatoire dans la liste"
    std::string listPath;     // the list last opened, in the file system's bytes; empty for none
    int autoAdvanceDelay = 0; // seconds before the next word comes by itself; 0 never
    int autoAdvanceIndex = 0; // its row in the list manager's list

    bool operator==(const WordListChoices&) const = default;
};

// The speaking rate (-10..10) and volume (0..100) as the configuration panel holds them.
struct SpeechSettings {
    int panelRate = -2;
    int panelVolume = 60;

    bool operator==(const SpeechSettings&) const = default;
};

// The cells of the word being heard while the board or a word is read aloud, drawn outlined until
// the voice moves on; empty when nothing is being read.
struct HeardWord {
    std::vector<QPoint> cells; // (column, line)

    bool operator==(const HeardWord&) const = default;
};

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

    bool operator==(const ProgramState&) const = default;
};

// Builds every path from the resolved folders.
Paths makePaths(const std::filesystem::path& programFolder,
                const std::filesystem::path& dataFolder);

// Appends one line to the trace file while tracing is enabled.
void trace(const ProgramState& state, std::string_view line);
