// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The board's text form and the exercise flags. `editorText` is what the exercise editor shows
// and edits; the board keeps it current (syncText) so the editor only has to mirror it.
struct ExerciseState {
    std::string editorText;  // Windows-1252; line ends LF or CR LF
    std::string instruction; // the text between the first pair of double quotes
    int fixedExercise = 0;   // "Fixer l'exercice" checked
    int clearPending = 0;    // a clear waits for the last tiles to fly home
    // Set while the board comes unchanged from a file longer than a board holds: that file, and
    // the bytes a save of the board would write. Such a save would drop the file's unread end.
    struct CutBoard {
        std::filesystem::path file;
        std::string asLoaded;
        bool operator==(const CutBoard&) const = default;
    };
    std::optional<CutBoard> cutBoard;

    bool operator==(const ExerciseState&) const = default;
};
