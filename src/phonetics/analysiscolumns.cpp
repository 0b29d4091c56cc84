// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonetics/analysiscolumns.h"

#include "phonetics/frenchletters.h"

#include <algorithm>

namespace
{

// Empty pieces are kept, so "a||b" gives three and an empty text gives one. Groups and sounds can
// then be paired by index, and parseAnalysis refuses the empty ones itself. The pieces are views
// into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Goes one step past the last character, so that the final piece is closed without a separator
    // after it.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == separator) {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    return pieces;
}

std::string lettersOf(std::u32string_view word, std::size_t first, std::size_t count)
{
    return frenchletters::encodeUtf8(word.substr(first, count));
}

// A syllable runs to the start of the next one, the last to the word's end: starts 0 and 3 in
// "chapeau" give "cha-peau". The starts must rise and lie within the word.
std::string joinedSyllables(std::u32string_view word, const std::vector<std::size_t>& starts)
{
    std::string joined;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : word.size();
        if (i > 0) {
            joined += '-';
        }
        joined += lettersOf(word, starts[i], end - starts[i]);
    }
    return joined;
}

// Changes letter for letter, so positions in the result are also positions in the word.
std::u32string loweredWord(std::u32string_view word)
{
    std::u32string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), frenchletters::lowered);
    return lower;
}

// A hyphen of the word is read as a letter where the word has one next, so "arc--en" is
// "arc-", a cut, then "en".
std::optional<std::vector<std::size_t>> parseSyllables(std::u32string_view word,
                                                       std::string_view column)
{
    const std::optional<std::u32string> decoded = frenchletters::decodeUtf8(column);
    if (!decoded || decoded->empty()) {
        return std::nullopt;
    }
    const std::u32string text = loweredWord(*decoded);
    std::vector<std::size_t> starts{0};
    std::size_t letter = 0;
    for (const char32_t c : text) {
        if (letter < word.size() && c == word[letter]) {
            ++letter;
        } else if (c == U'-' && letter > starts.back() && letter < word.size()) {
            // A cut needs a letter since the last cut and a letter still to come. That refuses
            // "-chapeau", "cha--peau" and "chapeau-".
            starts.push_back(letter);
        } else {
            return std::nullopt;
        }
    }
    if (letter != word.size()) {
        return std::nullopt;
    }
    return starts;
}

} // namespace

AnalysisColumns formatAnalysis(std::string_view word, const WordAnalysis& analysis)
{
    // Group and syllable positions count letters, not UTF-8 bytes, so the word is decoded before
    // it is cut.
    const std::u32string letters = frenchletters::decodeUtf8(word).value_or(U"");
    AnalysisColumns columns;
    for (std::size_t i = 0; i < analysis.groups.size(); ++i) {
        const LetterGroup& group = analysis.groups[i];
        if (i > 0) {
            columns.groups += '|';
            columns.sounds += '|';
        }
        columns.groups += lettersOf(letters, group.first, group.count);
        // The "#" holds the silent group's place: an empty piece would be refused by
        // parseAnalysis.
        columns.sounds += group.silent() ? std::string("#") : group.sound;
    }
    columns.writtenSyllables = joinedSyllables(letters, analysis.writtenSyllableStarts);
    columns.oralSyllables = joinedSyllables(letters, analysis.oralSyllableStarts);
    return columns;
}

std::optional<WordAnalysis> parseAnalysis(std::string_view word, const AnalysisColumns& columns)
{
    const std::optional<std::u32string> decodedWord = frenchletters::decodeUtf8(word);
    if (!decodedWord || decodedWord->empty()) {
        return std::nullopt;
    }
    const std::u32string lower = loweredWord(*decodedWord);
    const std::vector<std::string_view> groupTexts = split(columns.groups, '|');
    const std::vector<std::string_view> soundTexts = split(columns.sounds, '|');
    if (groupTexts.size() != soundTexts.size()) {
        return std::nullopt;
    }
    WordAnalysis analysis;
    std::size_t at = 0;
    for (std::size_t i = 0; i < groupTexts.size(); ++i) {
        const std::optional<std::u32string> letters = frenchletters::decodeUtf8(groupTexts[i]);
        // `at` never passes the word's end, since each accepted group matched that many letters.
        // For a group longer than what is left, substr gives a shorter piece, which then differs.
        if (!letters || letters->empty() || soundTexts[i].empty() ||
            lower.substr(at, letters->size()) != loweredWord(*letters)) {
            return std::nullopt;
        }
        analysis.groups.push_back(
            {at, letters->size(),
             soundTexts[i] == "#" ? std::string() : std::string(soundTexts[i])});
        at += letters->size();
    }
    // Groups that match but stop early, such as "ch|a" for "chapeau", leave letters without a
    // group.
    if (at != lower.size()) {
        return std::nullopt;
    }
    // parseSyllables lowers only the column, so it must be given the lowered word.
    auto written = parseSyllables(lower, columns.writtenSyllables);
    auto oral = parseSyllables(lower, columns.oralSyllables);
    if (!written || !oral) {
        return std::nullopt;
    }
    analysis.writtenSyllableStarts = std::move(*written);
    analysis.oralSyllableStarts = std::move(*oral);
    return analysis;
}
