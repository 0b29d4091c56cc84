// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct BoardCells;
struct BoardGeometry;
struct CelebrationState;
struct ProgramState;
struct WordList;

// The dictation of the list module: an item of the word list is laid out as empty target cells
// that the child fills with letter tiles; help and solution give letters away. Texts are
// Windows-1252.

// The item being written; null before the first, for an empty list, and for an index that the
// teacher's shortening of the list left past its end.
const std::string* currentItem(const ProgramState& state);

// Moves to the next item, putting the list in a new order after its last one, and returns it
// (null when the list is empty). The new item has not been celebrated yet.
const std::string* advanceToNextItem(ProgramState& state, std::mt19937& generator);

// Empties the board for a new item: no tile, no target cell, the cursor to be placed on the
// first target cell.
void clearForNextItem(ProgramState& state);

// Lays the item out as target cells: a short item centred on the second line (the first when
// the board has one line), a long one word by word from the first line. Returns the French
// message saying why it does not fit the board; the board then has no target cell.
std::optional<QString> layOutItem(ProgramState& state, std::string_view item);

// Every target cell in play holds a tile of its letter (case aside); false when there is none.
bool dictationComplete(const BoardGeometry& board, const BoardCells& cells);

// The letters on the item's cells that are not the cell's letter (case aside), each as
// (line * BoardColumns + column) * 256 + its byte, in reading order: what a drop added to them
// is a letter dropped wrong.
std::vector<int> misplacedLetters(const BoardGeometry& board, const BoardCells& cells);

// "Aide": each wrong letter is taken away and shown where it belongs, or, with none wrong, the
// first missing letter is given. True when something was given.
bool giveHelp(ProgramState& state);

// "Affiche la solution": every letter of the item on its cell.
void showSolution(ProgramState& state);

// More than one word (separated by blanks or punctuation): the spoken texts say "phrase".
bool isSentence(std::string_view item);

// The item as it is spoken: without its "$" characters.
std::string spokenItem(std::string_view item);

// The celebration guard of the reward timers: false when the current item was celebrated
// already; otherwise it is marked as celebrated now.
bool firstCelebration(CelebrationState& celebration, const WordList& words);
