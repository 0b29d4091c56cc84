// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct ProgramState;

// Saved boards ("defautabc", "defautm") and exercise files share one text format, Windows-1252,
// CR LF line ends:
//   "$1" (French) or "$2" (mathematics)
//   "$X" + selection index of "Nombre de cases/lignes"
//   "$Y" + selection index of "Nombre de lignes"
//   "#1" when the exercise is fixed, else "#0"
//   the board text (see boardtext.h)
// Only the first 32601 characters of a file are read. The header lines are optional: a plain
// text file is all board text.
constexpr size_t BoardFileCharacterLimit = 32601;

struct BoardFileContent {
    int module = 0;        // 1 French, 2 mathematics, 0 when the file does not say
    int fixedExercise = 0; // "#1"
    std::string boardText; // line ends LF
    bool cut = false;      // the file went on beyond what was read
};

struct BoardFileRead {
    std::optional<BoardFileContent> content;
    std::string error;   // French, when there is no content
    bool absent = false; // nothing at all is there (no file, no link, no folder)
};

// Splits file bytes into header and text. Any bytes are accepted; a UTF-8 file (written by a
// Linux editor) is turned into Windows-1252 first.
BoardFileContent parseBoardFile(std::string_view bytes);

// The file bytes for the board of the active module and the current editor text.
std::string formatBoardFile(const ProgramState& state);

// Characters (Windows-1252, LF line ends) of board text that a file of the active module can
// hold and give back whole: the reader's limit less the header lines.
size_t boardTextRoom(const ProgramState& state);

// The file's first 32601 characters. A file that cannot be read gets a French message saying
// why; one that is not there at all is also marked `absent`.
BoardFileRead readBoardFile(const std::filesystem::path& path);

// Whether saving the board to `path` would replace a file it was read from only in part, and
// so drop the end of that file that was never read.
bool savingWouldCut(const ProgramState& state, const std::filesystem::path& path);

// Writes the board to a file the user chose. Refused, with a French message, when its text is
// longer than a board file gives back, or when it would drop the unread end of a file the board
// was read from in part (unless `replaceCutFile`).
[[nodiscard]] platform::WriteResult
saveBoardFile(ProgramState& state, const std::filesystem::path& path, bool replaceCutFile = false);

// Keeps the active module's board in its own file ("defautabc", "defautm"). Nothing is written
// when the file holds that board already; a file that could not be read, or was read only in
// part (unless `replaceCutFile`), is never replaced. A board that cannot be kept stays in memory
// and comes back with its module (loadBoardFile) until a save works; why it failed is said once
// (the message is empty after that).
[[nodiscard]] platform::WriteResult
keepBoardFile(ProgramState& state, const std::filesystem::path& path, bool replaceCutFile = false);

// Whether a board that could not be kept in its file is held only in memory.
bool unsavedBoardHeld(const ProgramState& state);

// Puts read content on the board of the active module: editor text, "Fixer l'exercice", tiles.
// The module marker is the caller's to follow (switch first) or ignore.
void putBoardOnScreen(ProgramState& state, const BoardFileContent& content);

// Puts what was read from a file the user chose on the board and remembers what that file holds
// (a file read only in part is said once in `state.exercise.notices`). Returns the module
// marker, or nothing when there was no content.
std::optional<int> openBoardFile(ProgramState& state, const std::filesystem::path& path,
                                 const BoardFileRead& read);

// Reads a board file and puts it on the board, or the board that could not be kept there if
// there is one. Returns the file's module marker (1 French, 2 mathematics, 0 none), or nothing
// when the file cannot be read; the board is then left as it is, and a file that is there but
// unreadable, or read only in part, is said once in `state.exercise.notices`.
std::optional<int> loadBoardFile(ProgramState& state, const std::filesystem::path& path);

// The file that keeps the active module's board between runs; the list and puzzle modules
// keep none here.
const std::filesystem::path* moduleBoardFile(const ProgramState& state);
