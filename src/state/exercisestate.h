// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The board's text form and the exercise flags. `editorText` is what the exercise editor shows
// and edits; the board keeps it current (syncText) so the editor only has to mirror it.
struct ExerciseState {
    std::string editorText;  // Windows-1252; line ends LF or CR LF
    std::string instruction; // the text between the first pair of double quotes
    int fixedExercise = 0;   // "Fixer l'exercice" checked
    int clearPending = 0;    // a clear waits for the last tiles to fly home
    // What this run knows of each file a board was read from or kept in, so that a save neither
    // rewrites what the file holds already nor destroys what was never read from it.
    struct BoardFileRecord {
        std::filesystem::path file;
        // "Fixer l'exercice" and the text (LF line ends) as the file holds them, as read or last
        // written; none while that is not known.
        std::optional<std::string> held;
        bool unreadable = false; // it is there but could not be read: it is never replaced
        bool cut = false;        // it goes on beyond what a board holds: replaced only on request
        // The board that could not be kept there, brought back with its module during this run.
        std::optional<std::string> unsavedText;
        int unsavedFixed = 0;
        bool failureSaid = false; // why it cannot be kept was said; again only once a save worked
        bool operator==(const BoardFileRecord&) const = default;
    };
    std::vector<BoardFileRecord> files;
    // French notices about the board's files, for the program to show at the next input.
    std::vector<std::string> notices;

    bool operator==(const ExerciseState&) const = default;
};
