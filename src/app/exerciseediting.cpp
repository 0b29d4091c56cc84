// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exerciseediting.h"

#include "board/boardfile.h"
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/moduleswitch.h"
#include "platform/atomicfile.h"
#include "platform/programfolders.h"
#include "state/clientarea.h"

void ExerciseEditing::mirrorBoardChanges()
{
    const ExerciseState& exercise = state.exercise;
    if (exercise.editorText != mirroredText || exercise.fixedExercise != mirroredFixed) {
        mirroredText = exercise.editorText;
        mirroredFixed = exercise.fixedExercise;
        if (editorWindow.exerciseChanged) {
            editorWindow.exerciseChanged();
        }
    }
}

void ExerciseEditing::typefaceChanged()
{
    if (editorWindow.typefaceChanged) {
        editorWindow.typefaceChanged();
    }
}

void ExerciseEditing::editExerciseText(const std::string& text)
{
    state.exercise.editorText = text;
    mirroredText = text; // the editor already shows it
    if (state.module == Module::Puzzle) {
        return; // no board to show it on: the records are pieces
    }
    if (state.exercise.fixedExercise) {
        fixExerciseFromEditor(true);
        return;
    }
    applyText(state, text);
    frame.repaintChanges();
}

void ExerciseEditing::fixExerciseFromEditor(bool on)
{
    if (state.module == Module::List || state.module == Module::Puzzle) {
        return;
    }
    state.exercise.fixedExercise = on ? 1 : 0;
    mirroredFixed = state.exercise.fixedExercise;
    applyText(state, state.exercise.editorText);
    fixExercise(state, on);
    state.damage += wholeClient(state.board);
    frame.repaintChanges();
}

void ExerciseEditing::clearExercise()
{
    resetBoardWithoutAnimation(state);
    invalidateChangedCells(state, true);
    state.damage += wholeClient(state.board);
    frame.repaintChanges();
}

void ExerciseEditing::openExercise(const std::filesystem::path& file)
{
    if (state.module == Module::Puzzle) {
        modules.switchTo(Module::French); // an exercise needs a board; the puzzle is kept first
        if (state.module == Module::Puzzle) {
            return;
        }
    }
    // A save of this file that was killed left its temporary beside it.
    platform::removeSaveLeftoversBeside(file);
    const std::string error = openExerciseFile(state, file);
    if (!error.empty()) {
        messages.showMessage(QString::fromStdString(error));
        return;
    }
    applyLayout(state, computeLayout(state), true);
    if (state.exercise.fixedExercise) {
        fixExercise(state, true);
    }
    state.damage += wholeClient(state.board);
    frame.repaintChanges();
    frame.fitFrame();
}

void ExerciseEditing::saveExercise(const std::filesystem::path& file)
{
    saves.reportFailedSave(saveBoardFile(state, file));
}

std::filesystem::path ExerciseEditing::exerciseFolder() const
{
    const Paths& paths = state.paths;
    return platform::isWritableFolder(paths.programFolder) ? paths.programFolder : paths.dataFolder;
}
