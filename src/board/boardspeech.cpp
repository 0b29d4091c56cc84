// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardspeech.h"

#include "board/boardoperations.h"
#include "phonetics/syllablereading.h"
#include "phonetics/wordanalysis.h"
#include "platform/textencoding.h"
#include "speech/speechworker.h"
#include "speech/spokennames.h"
#include "state/programstate.h"

#include <vector>

namespace
{

// In the text being built, a cell that must not be heard.
constexpr char Unheard = '$';

char cellAt(const ProgramState& state, int col, int line)
{
    return state.cells.cellText[static_cast<std::size_t>(line)][static_cast<std::size_t>(col)];
}

// The word from the exercise's point of view: empty while one of its cells lacks its letter.
std::string exerciseWord(const ProgramState& state, const std::vector<int>& columns, int line,
                         bool& foundHiddenWord)
{
    std::string text;
    bool holdsHiddenCell = false;
    for (const int col : columns) {
        const char letter = exerciseCharAt(state.cells, col, line);
        text.push_back(letter == ' ' ? Unheard : letter);
        // A filled cell is visible again, so the cell is judged by how it was when the exercise
        // was fixed.
        holdsHiddenCell =
            holdsHiddenCell || state.cells.exerciseHidden[static_cast<std::size_t>(line)]
                                                         [static_cast<std::size_t>(col)] != 0;
    }
    if (text.find(Unheard) != std::string::npos) {
        return {};
    }
    foundHiddenWord = holdsHiddenCell && exerciseSolved(state.cells) == 0;
    return text;
}

// With the reading aid on, a word of letters the child built is read one oral syllable at a
// time. False when the word is to be read whole: one syllable, a hidden letter, a sign, or a
// word the analysis cannot read.
bool speakBySyllables(const ProgramState& state, SpeechWorker& speechWorker,
                      const std::string& text, const std::vector<QPoint>& letterCells,
                      const HeardCells& heard)
{
    if (!state.readingAids.syllableReading || state.module == Module::Mathematics ||
        text.find(Unheard) != std::string::npos) {
        return false;
    }
    const std::optional<WordAnalysis> word =
        analyseWord(platform::windows1252ToUtf8(text), speechWorker.Pronunciations().get());
    if (!word) {
        return false;
    }
    const std::optional<SyllableReading> reading = syllableReading(*word);
    if (!reading) {
        return false;
    }
    speakSyllables(speechWorker, *word, *reading, letterCells, heard);
    return true;
}

} // namespace

std::optional<SpokenWord> SpeakWordAt(const ProgramState& state, SpeechWorker& speechWorker,
                                      int col, int line, const HeardCells& heard)
{
    if (state.display.soundOn == 0 || !isBoardCell(col, line)) {
        return std::nullopt;
    }
    int start = col;
    while (start >= 0 && cellAt(state, start, line) != ' ') {
        --start;
    }
    ++start;
    std::string text;
    std::vector<int> columns;
    const int end = std::min(state.board.cellsPerLine, BoardColumns);
    for (int at = start; at < end && cellAt(state, at, line) != ' '; ++at) {
        const bool visible =
            state.cells.cellVisible[static_cast<std::size_t>(line)][static_cast<std::size_t>(at)];
        text.push_back(visible ? cellAt(state, at, line) : Unheard);
        columns.push_back(at);
    }
    SpokenWord word{columns, line, false};
    if (state.exercise.fixedExercise) {
        text = exerciseWord(state, columns, line, word.hiddenWordFound);
    }
    const bool mathematics = state.module == Module::Mathematics;
    // The dictation speaks its own sentences.
    const LetterEcho echo =
        state.module == Module::List ? LetterEcho::None : state.readingAids.letterEcho;
    const char landed = cellAt(state, col, line);
    if (echo != LetterEcho::None && landed != ' ' &&
        state.cells.cellVisible[static_cast<std::size_t>(line)][static_cast<std::size_t>(col)]) {
        speakFollowed(
            speechWorker,
            spokenNamesWithSources(std::string(1, landed), SpokenNamesFor::Word, mathematics),
            {{{QPoint(col, line)}, std::nullopt}}, heard); // a name's letters are not the board's
    }
    if (!text.empty() && echo != LetterEcho::NameOnly) {
        std::vector<QPoint> wordCells;
        for (const int at : columns) {
            wordCells.emplace_back(at, line);
        }
        if (!speakBySyllables(state, speechWorker, text, wordCells, heard)) {
            CellsOfCharacters cells;
            for (const QPoint& own : wordCells) {
                cells.push_back({wordCells, own});
            }
            speakFollowed(speechWorker,
                          spokenNamesWithSources(text, SpokenNamesFor::Word, mathematics), cells,
                          heard);
        }
    }
    return word;
}

void SpeakBoard(ProgramState& state, SpeechWorker& speechWorker, const HeardCells& heard)
{
    state.tileSet.grabbedTile = -1;
    if (state.display.soundOn == 0) {
        return;
    }
    // The lines follow one another with no separator: the empty cells at the end of a line part
    // its last word from the next line's first. Each character's cells are its board word's.
    std::string text;
    CellsOfCharacters cells;
    const int lines = std::min(state.board.lineCount, BoardLines);
    const int columns = std::min(state.board.cellsPerLine, BoardColumns);
    for (int line = 0; line < lines; ++line) {
        for (int col = 0; col < columns;) {
            if (cellAt(state, col, line) == ' ') {
                text.push_back(' ');
                cells.emplace_back();
                ++col;
                continue;
            }
            std::vector<QPoint> word;
            for (; col < columns && cellAt(state, col, line) != ' '; ++col) {
                text.push_back(cellAt(state, col, line));
                word.emplace_back(col, line);
            }
            for (const QPoint& own : word) {
                cells.push_back({word, own});
            }
        }
    }
    if (!text.empty()) {
        speakFollowed(speechWorker,
                      spokenNamesWithSources(text, SpokenNamesFor::Board,
                                             state.module == Module::Mathematics),
                      cells, heard);
    }
}
