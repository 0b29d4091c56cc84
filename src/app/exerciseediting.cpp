// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exerciseediting.h"

#include "app/ownfolder.h"

#include "board/boardfile.h"
#include "board/boardlayout.h"
#include "board/boardoperations.h"
#include "board/boardtext.h"
#include "board/moduleswitch.h"
#include "platform/atomicfile.h"
#include "state/clientarea.h"

// Carries the exercise between the editor's text, the board and its file. `mirroredText` and
// `mirroredFixed` hold what the editor was last told or already shows: its own edits update them,
// so mirrorBoardChanges() stays quiet about these, while clearing or opening an exercise leaves
// them alone and the difference is reported. Methods that alter the board have the frame repaint
// it.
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

void ExerciseEditing::readingsChanged()
{
    if (editorWindow.readingsChanged) {
        editorWindow.readingsChanged();
    }
}

size_t ExerciseEditing::textRoom() const
{
    return boardTextRoom(state);
}

void ExerciseEditing::textTooLong()
{
    messages.showNotice(
        QStringLiteral("Un exercice compte au plus %1 caractères : ce qui dépassait n'a pas été "
                       "ajouté.")
            .arg(textRoom()));
}

void ExerciseEditing::editExerciseText(const std::string& text)
{
    // Writer and reader agree on one limit: a longer text would be saved whole and read back cut.
    const size_t room = textRoom();
    if (text.size() > room) {
        state.exercise.editorText = text.substr(0, room);
        // The emptied copy differs from the shortened text, so the next mirrorBoardChanges() sends
        // that text back to the editor.
        mirroredText.clear(); // the editor is shown the text it holds
    } else {
        state.exercise.editorText = text;
        mirroredText = text; // the editor already shows it
    }
    if (state.module == Module::Puzzle) {
        return; // no board to show it on: the records are pieces
    }
    if (state.exercise.fixedExercise) {
        // This applies the text to the board itself before fixing it, hence the return ahead of
        // applyText() below.
        fixExerciseFromEditor(true);
        return;
    }
    applyText(state, state.exercise.editorText);
    frame.repaintChanges();
}

void ExerciseEditing::fixExerciseFromEditor(bool on)
{
    if (state.module == Module::List || state.module == Module::Puzzle) {
        return;
    }
    state.exercise.fixedExercise = on ? 1 : 0;
    // The editor made this change itself and need not hear of it; `mirroredText` is left alone, so
    // a text rewritten by the steps below is still reported.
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
        // The switch may leave the puzzle in place; the file is then not opened.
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
    // The layout comes after the file is read, since the file may change the module, and before
    // the exercise is fixed on the board.
    applyLayout(state, computeLayout(state), true);
    if (state.exercise.fixedExercise) {
        fixExercise(state, true);
    }
    state.damage += wholeClient(state.board);
    frame.repaintChanges();
    frame.fitFrame();
}

void ExerciseEditing::saveExercise(const std::filesystem::path& chosen)
{
    // The target may differ from the chosen path, so the check for a cut file, the question and
    // the write below all use the target's path.
    const SaveTarget target =
        ownSaveTarget(chosen, state.school.sharedFolders, exerciseFolders().own);
    const std::filesystem::path& file = target.file;
    // Stays false unless the user agrees to lose the unread end, and saveBoardFile() is told which
    // it is.
    bool replaceCutFile = false;
    if (savingWouldCut(state, file)) {
        replaceCutFile = messages.askYesNo(
            QStringLiteral("Le fichier %1 est plus long que ce que Lexi-Bloc peut lire : "
                           "l'enregistrer effacera sa fin, qui n'a pas été lue. Voulez-vous "
                           "l'enregistrer quand même ?")
                .arg(QString::fromStdString(file.string())),
            QStringLiteral("Enregistrement"));
        if (!replaceCutFile) {
            return;
        }
    }
    const platform::WriteResult saved = saveBoardFile(state, file, replaceCutFile);
    saves.reportFailedSave(saved);
    // The note about the other folder is shown only once the file is really there; a failed save
    // has its own report.
    if (saved.ok && target.movedToOwnFolder) {
        messages.showMessage(movedSaveNote(file));
    }
}

MaterialFolders ExerciseEditing::exerciseFolders() const
{
    return ownAndSharedFolders(state.paths, Material::Exercises, state.school.sharedFolders);
}
