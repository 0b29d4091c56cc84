// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programservices.h"
#include "app/sharedmaterial.h"
#include "platform/messageboxes.h"
#include "state/programstate.h"

#include <filesystem>
#include <functional>
#include <string>

// The exercise editor's side of the program: the board as text, fixed exercises, their files.
// Texts are Windows-1252.
class ExerciseEditing
{
public:
    // What the editor's window is told; each may be left empty.
    struct Window {
        // The board rewrote the exercise text or its "Fixer l'exercice" state.
        std::function<void()> exerciseChanged;
        // The letters' typeface changed: the editor's text follows it.
        std::function<void()> typefaceChanged;
        // The colours of the letters or the corrections they follow changed: the text is coloured
        // again.
        std::function<void()> readingsChanged;
    };

    ExerciseEditing(ProgramState& state, platform::MessageBoxes& messages, FrameRequests& frame,
                    SaveReports& saves, ModuleSwitching& modules)
        : state(state), messages(messages), frame(frame), saves(saves), modules(modules)
    {
    }

    void attachWindow(Window window) { editorWindow = std::move(window); }
    const ExerciseState& exercise() const { return state.exercise; }
    LetterTypeface typeface() const { return state.readingAids.typeface; }
    LetterColours letterColours() const { return state.readingAids.colours; }
    // The corrections the voice reads with, which the colours follow; null before the first.
    const PronunciationTable* corrections() const { return state.readings.corrections.get(); }

    // The text box changed: the board follows it, and while the exercise is fixed it is fixed
    // again on the new text. A text longer than textRoom() keeps its beginning.
    void editExerciseText(const std::string& text);
    // Characters the exercise text may count (Windows-1252, LF line ends): what a board file
    // gives back whole.
    size_t textRoom() const;
    // The editor refused part of a paste or of what was typed: said in a notice.
    void textTooLong();
    // "Fixer l'exercice", in the French and mathematics modules.
    void fixExerciseFromEditor(bool on);
    // The editor's "Effacer tout": board and text emptied at once, the exercise no longer fixed.
    void clearExercise();
    // "Ouvrir": the file onto the board (following its module), laid out for the panel's board
    // size. A file that cannot be read leaves the board as it is and says so in French.
    void openExercise(const std::filesystem::path& file);
    // "Enregistrer" and Ctrl+S; a failed save says so in French and leaves the old file whole.
    // Over a file that was opened only in part, the user is asked first. A file chosen in a
    // shared folder is written in the own folder instead, and the teacher told where.
    void saveExercise(const std::filesystem::path& file);
    // Where the open and save dialogs start and what they show: the data folder (the program
    // folder only where that may be written, never a system folder), then the school's
    // exercises.
    MaterialFolders exerciseFolders() const;

    // After every input: the editor hears of the changes to the text it did not make.
    void mirrorBoardChanges();
    void typefaceChanged();
    void readingsChanged();

private:
    ProgramState& state;
    platform::MessageBoxes& messages;
    FrameRequests& frame;
    SaveReports& saves;
    ModuleSwitching& modules;
    Window editorWindow;
    // What the editor was last told, so that it hears only of changes it did not make.
    std::string mirroredText;
    int mirroredFixed = 0;
};
