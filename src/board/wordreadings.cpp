// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordreadings.h"

#include "board/boardoperations.h"
#include "phonetics/frenchletters.h"
#include "phonetics/wordanalysis.h"
#include "platform/textencoding.h"
#include "state/programstate.h"

#include <algorithm>
#include <limits>
#include <QChar>
#include <QString>

namespace
{

// Takes a whole code point and follows Unicode's letter categories, so "é" or "ç" counts as a
// letter while digits, apostrophes and hyphens do not.
bool isLetter(char32_t c)
{
    return QChar::isLetter(c);
}

bool isEditorMark(char32_t c)
{
    return c == U'[' || c == U']' || c == U'(' || c == U')';
}

// The syllable holding letter `position`: the number of starts at or before it, less one.
std::uint8_t syllableOf(const std::vector<std::size_t>& starts, std::size_t position)
{
    // The binary search needs sorted starts, which `wellFormed` has checked. With starts {0, 2,
    // 5}, position 2 has two starts at or before it, hence syllable 1; position 4 gives 1 as well,
    // and position 5 gives 2.
    const auto count = std::upper_bound(starts.begin(), starts.end(), position) - starts.begin();
    const auto syllable = std::max<std::ptrdiff_t>(count - 1, 0);
    // Saturates at 255 rather than wrapping, so a very late syllable never takes the number of an
    // early one.
    return static_cast<std::uint8_t>(
        std::min<std::ptrdiff_t>(syllable, std::numeric_limits<std::uint8_t>::max()));
}

// The analysis is trusted only when it says what its contract says: groups covering every letter
// once and in order, syllables starting at the first letter and in order. Anything else is a
// word coloured wrongly, which is worse than a word left as it was.
bool wellFormed(const WordAnalysis& analysis, std::size_t letters)
{
    // The letter the next group must start at. For three letters, groups {0, 1} and {1, 2} move it
    // from 0 to 1 to 3; a gap, an overlap or an empty group fails.
    std::size_t next = 0;
    for (const LetterGroup& group : analysis.groups) {
        if (group.first != next || group.count == 0) {
            return false;
        }
        next += group.count;
    }
    // Once the starts are sorted, checking the first and the last bounds them all. Equal
    // neighbours pass.
    auto startsFit = [letters](const std::vector<std::size_t>& starts) {
        return !starts.empty() && starts.front() == 0 &&
               std::is_sorted(starts.begin(), starts.end()) && starts.back() < letters;
    };
    // Reaching exactly `letters` also keeps the writes of `readWord` inside the word.
    return next == letters && startsFit(analysis.writtenSyllableStarts) &&
           startsFit(analysis.oralSyllableStarts);
}

// The analyser receives UTF-8, but its positions are checked against the number of code points,
// the unit `readWord` indexes with. A word without an analysis and one with a malformed analysis
// both come back empty.
std::optional<WordAnalysis> analysed(std::u32string_view word,
                                     const PronunciationTable* corrections)
{
    const QString text = QString::fromUcs4(word.data(), static_cast<qsizetype>(word.size()));
    std::optional<WordAnalysis> analysis = analyseWord(text.toStdString(), corrections);
    if (analysis && !wellFormed(*analysis, word.size())) {
        return std::nullopt;
    }
    return analysis;
}

// Writes the readings of `text[first, first + count)` from its analysis; false when it has none.
bool readWord(std::u32string_view text, std::size_t first, std::size_t count,
              const PronunciationTable* corrections, TextReadings& readings)
{
    const std::optional<WordAnalysis> analysis = analysed(text.substr(first, count), corrections);
    if (!analysis) {
        return false;
    }
    // Positions in the analysis count from the start of the word, so `first` is added to each.
    // Silence belongs to the whole group, while the syllables are looked up letter by letter.
    for (const LetterGroup& group : analysis->groups) {
        for (std::size_t k = group.first; k < group.first + group.count; ++k) {
            readings.letters[first + k] =
                LetterReading{group.silent(), syllableOf(analysis->writtenSyllableStarts, k),
                              syllableOf(analysis->oralSyllableStarts, k)};
        }
        if (group.count >= 2) {
            readings.sounds.push_back({first + group.first, group.count});
        }
    }
    return true;
}

// The parts of a joined word, each a run of letters, read one by one.
void readParts(std::u32string_view text, std::size_t first, std::size_t count,
               const PronunciationTable* corrections, TextReadings& readings)
{
    // In "l'arbre" the parts are [0, 1) and [2, 7); the apostrophe keeps no reading. A part that
    // cannot be read stays empty without stopping the following ones.
    const std::size_t end = first + count;
    for (std::size_t at = first; at < end;) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t partEnd = at;
        while (partEnd < end && isLetter(text[partEnd])) {
            ++partEnd;
        }
        readWord(text, at, partEnd - at, corrections, readings);
        at = partEnd;
    }
}

// The end of the word starting with the letter at `first`.
std::size_t wordEnd(std::u32string_view text, std::size_t first)
{
    // A joiner counts only with a letter right after it, and both are taken in one step: "l'arbre"
    // goes 1, 3, then letter by letter to 7, while "arc-" ends at 3 and "a--b" at 1.
    std::size_t end = first;
    while (end < text.size()) {
        if (isLetter(text[end])) {
            ++end;
        } else if (frenchletters::isJoiner(text[end]) && end + 1 < text.size() &&
                   isLetter(text[end + 1])) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

// For indexing only: `value` must not be negative, or it would become a huge index.
size_t at(int value)
{
    return static_cast<size_t>(value);
}

// A line of the board as the colours read it: empty cells and the cells of a word holding a
// hidden letter are blanks.
std::u32string readableLine(const ProgramState& state, int line, int columns)
{
    const BoardCells& cells = state.cells;
    std::u32string text;
    for (int col = 0; col < columns; ++col) {
        const char ch = cells.cellText[at(line)][at(col)];
        const QString decoded =
            QString::fromStdString(platform::windows1252ToUtf8(std::string_view(&ch, 1)));
        // Exactly one character is pushed per cell, so an index in the text is also a column
        // number.
        text.push_back(decoded.size() == 1 ? decoded.at(0).unicode() : U' ');
    }
    // Runs here are bounded by blanks alone, not by `wordEnd`, so one hidden letter also blanks
    // whatever touches its word, punctuation included. Overwriting instead of erasing keeps the
    // columns aligned.
    for (int start = 0; start < columns;) {
        if (text[at(start)] == U' ') {
            ++start;
            continue;
        }
        int end = start;
        bool hidden = false;
        for (; end < columns && text[at(end)] != U' '; ++end) {
            hidden = hidden || cells.cellVisible[at(line)][at(end)] == 0;
        }
        if (hidden) {
            std::fill(text.begin() + start, text.begin() + end, U' ');
        }
        start = end;
    }
    return text;
}

// The copies in `readText` and `readVisible` may stay stale, since clearing `current` makes the
// next pass read every line whatever they hold.
void forgetReadings(BoardReadings& readings)
{
    for (auto& row : readings.letters) {
        row.fill(std::nullopt);
    }
    readings.arcs.clear();
    readings.current = false;
}

// The cells of a line and the gap under it, where its arcs are drawn.
QRect lineArea(const BoardGeometry& board, int line)
{
    // Spans all `BoardColumns`, not just the columns in use.
    const QRect first = cellRect(board, 0, line);
    const QRect last = cellRect(board, BoardColumns - 1, line);
    return QRect(first.topLeft(), QPoint(last.right(), last.bottom() + board.lineGap));
}

} // namespace

TextReadings readWords(std::u32string_view text, const PronunciationTable* corrections)
{
    TextReadings readings;
    readings.letters.resize(text.size());
    for (std::size_t first = 0; first < text.size();) {
        if (!isLetter(text[first])) {
            ++first;
            continue;
        }
        const std::size_t end = wordEnd(text, first);
        if (!readWord(text, first, end - first, corrections, readings)) {
            readParts(text, first, end - first, corrections, readings);
        }
        // Moves on even when nothing could be read; the letters then keep the empty entries made
        // by the resize.
        first = end;
    }
    return readings;
}

TextReadings readEditorLine(std::u32string_view line, const PronunciationTable* corrections)
{
    std::u32string letters;
    std::vector<std::size_t> positions; // of each kept character in `line`
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (!isEditorMark(line[k])) {
            letters.push_back(line[k]);
            positions.push_back(k);
        }
    }
    // Words are read with the marks taken out, then mapped back. For "a[i]" the kept text is "ai"
    // with positions {0, 2}: a sound {0, 2} there becomes {0, 3} in the line, spanning the mark,
    // whose own entry stays empty.
    const TextReadings kept = readWords(letters, corrections);
    TextReadings readings;
    readings.letters.resize(line.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        readings.letters[positions[k]] = kept.letters[k];
    }
    for (const SoundSpan& sound : kept.sounds) {
        const std::size_t first = positions[sound.first];
        const std::size_t last = positions[sound.first + sound.count - 1];
        readings.sounds.push_back({first, last - first + 1});
    }
    return readings;
}

void followBoardReadings(ProgramState& state)
{
    BoardReadings& readings = state.readings;
    if (state.readingAids.colours == LetterColours::None) {
        if (readings.current || !readings.arcs.empty()) {
            forgetReadings(readings);
        }
        return;
    }
    const int columns = std::clamp(state.board.cellsPerLine, 0, BoardColumns);
    for (int line = 0; line < BoardLines; ++line) {
        // Only text and visibility are compared. A change of line width, line count or corrections
        // alone goes unnoticed while `current` is set, so it needs `current` cleared.
        const bool changed = !readings.current ||
                             readings.readText[at(line)] != state.cells.cellText[at(line)] ||
                             readings.readVisible[at(line)] != state.cells.cellVisible[at(line)];
        if (!changed) {
            continue;
        }
        readings.readText[at(line)] = state.cells.cellText[at(line)];
        readings.readVisible[at(line)] = state.cells.cellVisible[at(line)];
        // The line's old arcs go before new ones are added, or each change would pile up
        // duplicates.
        std::erase_if(readings.arcs, [line](const SoundArc& arc) { return arc.line == line; });
        readings.letters[at(line)].fill(std::nullopt);
        // Lines past `lineCount` are still visited, so that their former readings and arcs are
        // cleared.
        if (line < state.board.lineCount) {
            const TextReadings read =
                readWords(readableLine(state, line, columns), readings.corrections.get());
            for (int col = 0; col < columns; ++col) {
                readings.letters[at(line)][at(col)] = read.letters[at(col)];
            }
            // Arcs store their last column inclusively: a sound {2, 3} becomes columns 2 to 4.
            for (const SoundSpan& sound : read.sounds) {
                readings.arcs.push_back({line, static_cast<int>(sound.first),
                                         static_cast<int>(sound.first + sound.count - 1)});
            }
        }
        // Repainted even when no word was read, because earlier colours or arcs may have to
        // disappear.
        state.damage += lineArea(state.board, line);
    }
    readings.current = true;
}
