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
    std::string error; // French, when there is no content
};

// Splits file bytes into header and text. Any bytes are accepted; a UTF-8 file (written by a
// Linux editor) is turned into Windows-1252 first.
BoardFileContent parseBoardFile(std::string_view bytes);

// The file bytes for the board of the active module and the current editor text.
std::string formatBoardFile(const ProgramState& state);

BoardFileRead readBoardFile(const std::filesystem::path& path);

// A board that came unchanged from a cut file is not written back over that file.
[[nodiscard]] platform::WriteResult saveBoardFile(ProgramState& state,
                                                  const std::filesystem::path& path);

// Puts read content on the board of the active module: editor text, "Fixer l'exercice", tiles.
// The module marker is the caller's to follow (switch first) or ignore.
void putBoardOnScreen(ProgramState& state, const BoardFileContent& content);

// Reads a board file and puts it on the board. Returns the file's module marker (1 French,
// 2 mathematics, 0 none), or nothing when the file cannot be read; the board is then left as
// it is.
std::optional<int> loadBoardFile(ProgramState& state, const std::filesystem::path& path);

// The file that keeps the active module's board between runs; the list and puzzle modules
// keep none here.
const std::filesystem::path* moduleBoardFile(const ProgramState& state);
