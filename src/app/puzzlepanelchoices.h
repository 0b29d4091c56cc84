// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programservices.h"
#include "app/sharedmaterial.h"
#include "platform/messageboxes.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>

class PuzzleMode;

// The puzzle panel's side of the program, and the puzzle's files. Each choice is kept at once in
// the kept puzzle; outside the puzzle module it is only recorded, and the puzzle is cut again
// when it comes back.
class PuzzlePanelChoices
{
public:
    // What the puzzle's windows do; each may be left empty (no dialog: nothing is chosen).
    struct Window {
        // A puzzle file brought other panel values: the panel shows them again.
        std::function<void()> valuesChanged;
        // "Charger un puzzle", starting in `folders.start` and showing every folder searched:
        // the chosen picture or puzzle file, empty when cancelled.
        std::function<std::filesystem::path(const MaterialFolders& folders)> chooseToOpen;
        // "Sauvegarder  le puzzle", proposing `proposed` and showing every folder searched: the
        // chosen file, empty when cancelled.
        std::function<std::filesystem::path(const std::filesystem::path& proposed,
                                            const MaterialFolders& folders)>
            chooseToSave;
    };

    PuzzlePanelChoices(ProgramState& state, PuzzleMode& puzzle, platform::MessageBoxes& messages,
                       FrameRequests& frame, SaveReports& saves)
        : state(state), puzzle(puzzle), messages(messages), frame(frame), saves(saves)
    {
    }

    void attachWindow(Window window) { puzzleWindow = std::move(window); }
    // What the panel shows: the pieces and zooms, and the boxes kept elsewhere.
    const PuzzleState& values() const { return state.puzzle; }
    bool solutionHidden() const { return state.commandBar.hidden.puzzleSolution != 0; }
    bool soundEffectsOff() const { return state.display.puzzleEffectsMuted != 0; }

    void choosePieceCount(int wantedPieces); // 2..1000
    void choosePuzzleZoom(int zoomIndex);    // a row of the zoom list
    void chooseModelZoom(int zoomIndex);
    void setPuzzleOptions(bool soundEffectsOff, bool doubleClickPlacementOff, bool solutionHidden,
                          bool visualEffectsOff);

    // The puzzle's open and save dialogs, then the file opened or written; a failure is said
    // in French and leaves the puzzle as it was. A save chosen in a shared folder is written in
    // the own folder instead, and the teacher told where.
    void choosePuzzleToOpen();
    void choosePuzzleFileToSave();
    void openPuzzle(const std::filesystem::path& file);
    void savePuzzle(const std::filesystem::path& file);
    // Where the puzzle dialogs start and what they show: the shipped pictures, copied to the
    // data folder when the program folder cannot be written, then the school's puzzles.
    MaterialFolders puzzleFolders() const;

private:
    // After a change: applied at once in the puzzle module and kept.
    void panelChanged(void (PuzzleMode::*apply)());

    ProgramState& state;
    PuzzleMode& puzzle;
    platform::MessageBoxes& messages;
    FrameRequests& frame;
    SaveReports& saves;
    Window puzzleWindow;
};
