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

platform::WriteResult saveBoardFile(const ProgramState& state, const std::filesystem::path& path);

// Whether the module named by the file is entered before its text is applied. A module's own
// saved board is read without following it, so two saved boards naming each other's module
// cannot send the program back and forth.
enum class ModuleMarker { Follow, Ignore };

// Reads a board file and puts it on the board: module, editor text, "Fixer l'exercice", tiles.
// A file that cannot be read leaves the board as it is and returns false.
bool loadBoardFile(ProgramState& state, const std::filesystem::path& path,
                   ModuleMarker marker = ModuleMarker::Follow);
