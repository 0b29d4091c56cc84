// SPDX-License-Identifier: GPL-3.0-or-later
// A word on the board, as the child's tiles spell it, and the teacher's correction for it: the
// input's first line is the word, the rest its pronunciation.
#include "fuzzsupport.h"
#include "phonetics/frenchletters.h"
#include "phonetics/pronunciationtable.h"
#include "phonetics/wordanalysis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{

// Splits a fuzz input at its first newline and checks the shape of the word analysis made from it.
// The word is analysed without corrections, then again with a table holding the rest of the input
// as its pronunciation, if a newline was there. In both passes the letter groups must cover the
// decoded word without gap or overlap, and both lists of syllable starts must index into those
// same letters. A broken rule aborts through require, and a word with no analysis passes.
void checkStarts(const std::vector<std::size_t>& starts, std::size_t letters)
{
    require(!starts.empty() && starts[0] == 0, "the first syllable starts the word");
    for (std::size_t i = 1; i < starts.size(); ++i) {
        require(starts[i] > starts[i - 1] && starts[i] < letters,
                "syllables start on the word's letters, in order");
    }
}

void checkAnalysis(std::string_view word, const PronunciationTable* corrections)
{
    const std::optional<WordAnalysis> analysis = analyseWord(word, corrections);
    if (!analysis) {
        return;
    }
    const std::optional<std::u32string> letters = frenchletters::decodeUtf8(word);
    require(letters.has_value(), "only UTF-8 is analysed");
    // Holds the index the next group must start at. For four letters, groups (0,2), (2,1) and
    // (3,1) move it to 2, 3 and 4, the letter count.
    std::size_t next = 0;
    for (const LetterGroup& group : analysis->groups) {
        require(group.first == next && group.count > 0, "the groups follow one another");
        require(!group.sound.empty() || group.silent(), "a sound or a silence");
        next += group.count;
    }
    require(next == letters->size(), "every letter is in a group");
    checkStarts(analysis->writtenSyllableStarts, letters->size());
    checkStarts(analysis->oralSyllableStarts, letters->size());
    for (const std::size_t start : analysis->oralSyllableStarts) {
        require(std::any_of(analysis->groups.begin(), analysis->groups.end(),
                            [&](const LetterGroup& group) { return group.first == start; }),
                "an oral syllable starts a group");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = bytes.find('\n');
    // Without a newline lineEnd is npos, and substr then takes the whole input as the word.
    const std::string_view word = bytes.substr(0, lineEnd);
    checkAnalysis(word, nullptr);
    if (lineEnd != std::string_view::npos) {
        PronunciationTable corrections;
        corrections.set(word, bytes.substr(lineEnd + 1));
        checkAnalysis(word, &corrections);
    }
    return 0;
}
