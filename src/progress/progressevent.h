// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the progress record keeps of a child's work: one event per dictation item ended, fixed
// exercise solved or puzzle finished.
enum class ProgressKind { DictationItem, ExerciseSolved, PuzzleFinished };

struct ProgressEvent {
    ProgressKind kind = ProgressKind::DictationItem;
    // Local date and time, "yyyy-MM-ddTHH:mm:ss": sorted as texts, they are sorted in time.
    QString date;
    // When the program run that made the event started, in the same form: a session is a run.
    QString session;
    QString list; // the dictation's list, by its file's name; empty otherwise
    // The dictation's word or sentence, the exercise's instruction, the puzzle's picture.
    QString item;
    int wrongLetters = 0; // letters dropped on a cell that wants another one
    int helps = 0;        // "Aide" used
    bool solutionShown = false;
    int seconds = 0; // from the item's first instruction to its end
    // Written by the child alone: every letter right as it was dropped, no help, no solution.
    bool rightFirstTime = false;

    bool operator==(const ProgressEvent&) const = default;
};
