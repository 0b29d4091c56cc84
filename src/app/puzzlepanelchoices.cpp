// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/puzzlepanelchoices.h"

#include "app/ownfolder.h"
#include "app/puzzlemode.h"
#include "puzzle/puzzlepictures.h"
#include "state/clientarea.h"

#include <algorithm>

// Carries the puzzle panel's choices into the program state and runs the puzzle's open and save
// dialogs. A choice is written to the state first; panelChanged then calls the PuzzleMode method
// that redoes what depends on it. Outside the puzzle module only rebuildPending is set, and
// PuzzleMode::enter later lays the panel's values over those of the kept puzzle.
void PuzzlePanelChoices::panelChanged(void (PuzzleMode::*apply)())
{
    if (state.module != Module::Puzzle) {
        state.puzzle.rebuildPending = 1;
        return;
    }
    if (apply) {
        (puzzle.*apply)();
    }
    // Kept after the rebuild, so that the file holds the new cut rather than the one just
    // replaced.
    saves.reportFailedSave(puzzle.keep());
    frame.repaintChanges();
}

void PuzzlePanelChoices::choosePieceCount(int wantedPieces)
{
    // Out-of-range counts are pulled in: 1 becomes 2 and 5000 becomes 1000.
    state.puzzle.wantedPieces = std::clamp(wantedPieces, 2, 1000);
    panelChanged(&PuzzleMode::rebuildFromPicture);
}

void PuzzlePanelChoices::choosePuzzleZoom(int zoomIndex)
{
    PuzzleState& kept = state.puzzle;
    // The index is clamped before it is used, so -1 picks the first row; this needs zoomSteps to
    // have at least one row.
    kept.puzzleZoomIndex = std::clamp(zoomIndex, 0, static_cast<int>(zoomSteps.size()) - 1);
    kept.puzzleZoom = zoomSteps[static_cast<size_t>(kept.puzzleZoomIndex)];
    panelChanged(&PuzzleMode::rebuildWithZoom);
}

void PuzzlePanelChoices::chooseModelZoom(int zoomIndex)
{
    PuzzleState& kept = state.puzzle;
    kept.modelZoomIndex = std::clamp(zoomIndex, 0, static_cast<int>(zoomSteps.size()) - 1);
    kept.modelZoom = zoomSteps[static_cast<size_t>(kept.modelZoomIndex)];
    // Only the model is drawn again, so the pieces stay where the child left them.
    panelChanged(&PuzzleMode::rebuildModel);
}

void PuzzlePanelChoices::setPuzzleOptions(bool soundEffectsOff, bool doubleClickPlacementOff,
                                          bool solutionHidden, bool visualEffectsOff)
{
    state.display.puzzleEffectsMuted = soundEffectsOff ? 1 : 0;
    state.puzzle.doubleClickPlacementOff = doubleClickPlacementOff ? 1 : 0;
    state.commandBar.hidden.puzzleSolution = solutionHidden ? 1 : 0;
    state.puzzle.visualEffectsOff = visualEffectsOff ? 1 : 0;
    state.damage += state.commandBar.iconRects[static_cast<size_t>(CommandIcon::PuzzleSolution)];
    // Nothing to cut again here, but the options are still kept and the icon's damaged area
    // repainted.
    panelChanged(nullptr);
}

void PuzzlePanelChoices::choosePuzzleToOpen()
{
    if (!puzzleWindow.chooseToOpen) {
        return;
    }
    const std::filesystem::path chosen = puzzleWindow.chooseToOpen(puzzleFolders());
    if (!chosen.empty()) {
        openPuzzle(chosen);
    }
}

void PuzzlePanelChoices::choosePuzzleFileToSave()
{
    if (!puzzleWindow.chooseToSave) {
        return;
    }
    // Beside the pictures, named after the picture, in a folder the user may write to.
    const MaterialFolders folders = puzzleFolders();
    // The suffix follows the picture's whole name: chat.jpg gives chat.jpg.pz, which
    // PuzzleMode::open takes for a puzzle file by its last dot.
    const std::filesystem::path proposed =
        folders.own / (state.paths.puzzleImagePath.filename().string() + ".pz");
    const std::filesystem::path chosen = puzzleWindow.chooseToSave(proposed, folders);
    if (!chosen.empty()) {
        savePuzzle(chosen);
    }
}

void PuzzlePanelChoices::openPuzzle(const std::filesystem::path& file)
{
    if (state.module != Module::Puzzle) {
        return;
    }
    const std::string error = puzzle.open(file);
    if (!error.empty()) {
        messages.showMessage(QString::fromStdString(error));
        return;
    }
    state.damage += wholeClient(state.board);
    if (puzzleWindow.valuesChanged) {
        puzzleWindow.valuesChanged();
    }
}

void PuzzlePanelChoices::savePuzzle(const std::filesystem::path& chosen)
{
    const SaveTarget target =
        ownSaveTarget(chosen, state.school.sharedFolders, puzzleFolders().own);
    const platform::WriteResult saved = puzzle.savePuzzleFile(target.file);
    saves.reportFailedSave(saved);
    // The note waits for a successful write; otherwise it would announce a file that is not there.
    if (saved.ok && target.movedToOwnFolder) {
        messages.showMessage(movedSaveNote(target.file));
    }
}

MaterialFolders PuzzlePanelChoices::puzzleFolders() const
{
    return ownAndSharedFolders(state.paths, Material::Puzzles, state.school.sharedFolders);
}
