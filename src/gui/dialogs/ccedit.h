// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/exercisemarking.h"
#include "gui/services/filedialogs.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class ExerciseEditing;
class LetterColourHighlighter;

namespace Ui
{
class CCEdit;
}

// The desktop's own dialogs for exercises, filtered on text files.
platform::FileDialogs desktopExerciseFileDialogs();

// The exercise editor: the board as text. What is typed goes to the board at once, and what
// the board rewrites comes back into the text box; marks hide or link characters; an exercise
// is fixed, opened and saved here. A modeless window of its own that edits the exercise through
// its facet.
class CCEdit : public QDialog
{
public:
    CCEdit(ExerciseEditing& editing, platform::FileDialogs dialogs, QWidget* parent = nullptr);
    ~CCEdit() override;

    // The text box and "Fixer l'exercice" from the program's exercise, not taken as an edit.
    void showExercise();
    // The text box in the letters' typeface.
    void showTypeface();
    // The text's letters coloured after the reading aids' choice and the voice's corrections.
    void showLetterColours();

    void OnTextChanged();
    void OnFix();
    void OnOpen();
    void OnSave();
    void OnClear();

private:
    // Replaces the text box's text and selection by a marking of them; the change then reaches
    // the board like any edit.
    void mark(MarkedText (*marking)(const MarkedText&, Mark), Mark kind);

    ExerciseEditing& editing;
    platform::FileDialogs dialogs;
    std::unique_ptr<Ui::CCEdit> ui;
    LetterColourHighlighter* highlighter = nullptr; // owned by the text's document
};
