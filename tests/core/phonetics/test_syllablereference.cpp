// SPDX-License-Identifier: GPL-3.0-or-later
// The word analysis measured against the hand-checked reference: every disagreement is listed,
// and the test fails under the figures the colours must reach.
#include "phonetics/analysiscolumns.h"
#include "phonetics/builtinpronunciations.h"
#include "phonetics/wordanalysis.h"
#include "phonetics/wordexceptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace
{

// Scores analyseWord against a tab-separated reference file. readReference turns the data lines
// into ReferenceLine entries, parseAnalysis turns their columns into the expected analysis, and
// groupOf then lets the two analyses be compared letter by letter. The first test holds the
// reference itself to account: lines that parse, no repeated word, no exceptional word left out.
// The second skips lines that do not parse, so it leans on the first to report them. It tolerates
// a small share of ordinary errors but none on exceptional words.
struct ReferenceLine {
    // Counted from 1 over the whole file, comments and blank lines included, so a failure message
    // names the line an editor shows.
    int number = 0;
    std::string word;
    AnalysisColumns columns;
};

// Two tabs in a row give an empty field between them, but a tab at the end adds none: "a\t\tb"
// gives three parts, "a\t" only one.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> parts;
    std::stringstream stream(line);
    std::string part;
    while (std::getline(stream, part, '\t')) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<ReferenceLine> readReference()
{
    // A file that cannot be opened gives an empty list, not an error; the size check in the first
    // test is what notices.
    std::ifstream file(LEXIBLOC_TEST_DATA_DIR "/syllables/reference.tsv");
    std::vector<ReferenceLine> lines;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> parts = fields(line);
        // A line with fewer than five fields is kept with empty columns instead of being dropped,
        // so that the first test still examines it.
        ReferenceLine entry{number, parts.empty() ? "" : parts[0], {}};
        if (parts.size() >= 5) {
            entry.columns = {parts[1], parts[2], parts[3], parts[4]};
        }
        lines.push_back(std::move(entry));
    }
    return lines;
}

// The group a letter is in, and its sound: what the colour of that letter shows.
const LetterGroup* groupOf(const WordAnalysis& analysis, std::size_t letter)
{
    // Half-open ranges: in "chapeau" the group {4, 3} holds letters 4, 5 and 6. The pointer
    // returned points into the analysis, which must outlive it.
    for (const LetterGroup& group : analysis.groups) {
        if (letter >= group.first && letter < group.first + group.count) {
            return &group;
        }
    }
    return nullptr;
}

// The end of the last group, {4, 3} giving 7 for "chapeau". This holds only if the groups follow
// one another from letter 0, and there must be at least one, since back() on an empty vector is
// undefined.
std::size_t letterCount(const WordAnalysis& analysis)
{
    const LetterGroup& last = analysis.groups.back();
    return last.first + last.count;
}

// Keeps the field order of a reference line, so the "want" and "got" lines can be compared column
// by column.
std::string shown(const std::string& word, const AnalysisColumns& columns)
{
    return word + "\t" + columns.groups + "\t" + columns.sounds + "\t" + columns.writtenSyllables +
           "\t" + columns.oralSyllables;
}

double percent(std::size_t part, std::size_t whole)
{
    // With nothing counted the result is 0, so an empty reference misses the thresholds instead of
    // dividing by zero.
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

TEST(SyllableReference, EveryLineDescribesItsWord)
{
    const std::vector<ReferenceLine> lines = readReference();
    ASSERT_GE(lines.size(), 500u);
    std::map<std::string, int> seen;
    for (const ReferenceLine& line : lines) {
        EXPECT_TRUE(parseAnalysis(line.word, line.columns))
            << "reference.tsv:" << line.number << " does not spell " << line.word;
        // emplace leaves an existing key alone and returns false in second, which exposes a
        // repeat. A repeated word would weigh twice in the percentages.
        EXPECT_TRUE(seen.emplace(line.word, line.number).second)
            << "reference.tsv:" << line.number << " repeats " << line.word;
    }
    // The second test counts only the exceptional words it meets in the reference, so one left out
    // there would go unmeasured without this loop.
    for (const std::string_view word : exceptionalWords()) {
        EXPECT_TRUE(seen.contains(std::string(word)))
            << word << ", of the exception table, is not in the reference";
    }
}

TEST(SyllableReference, AnalysisReachesTheReference)
{
    const PronunciationTable corrections = builtInPronunciations();
    const std::vector<std::string_view> exceptionList = exceptionalWords();
    std::size_t letters = 0;
    std::size_t lettersRight = 0;
    std::size_t words = 0;
    std::size_t writtenRight = 0;
    std::size_t oralRight = 0;
    std::size_t exceptions = 0;
    std::size_t exceptionsRight = 0;
    std::ostringstream disagreements;
    for (const ReferenceLine& line : readReference()) {
        const std::optional<WordAnalysis> expected = parseAnalysis(line.word, line.columns);
        if (!expected) {
            continue; // reported by the test above
        }
        const std::optional<WordAnalysis> actual = analyseWord(line.word, &corrections);
        ++words;
        // Taken from the expected analysis, so a word that analyseWord gives up on still adds its
        // letters to the total, with none of them right.
        const std::size_t count = letterCount(*expected);
        letters += count;
        bool allRight = actual.has_value();
        if (actual) {
            for (std::size_t letter = 0; letter < count; ++letter) {
                const LetterGroup* want = groupOf(*expected, letter);
                const LetterGroup* got = groupOf(*actual, letter);
                // The whole group must match, so one wrong boundary costs several letters: "eau"
                // cut as "e|au" loses all three.
                const bool right = got != nullptr && *got == *want;
                lettersRight += right ? 1 : 0;
                allRight = allRight && right;
            }
            const bool written = actual->writtenSyllableStarts == expected->writtenSyllableStarts;
            const bool oral = actual->oralSyllableStarts == expected->oralSyllableStarts;
            writtenRight += written ? 1 : 0;
            oralRight += oral ? 1 : 0;
            allRight = allRight && written && oral;
        }
        const bool isException =
            std::find(exceptionList.begin(), exceptionList.end(), line.word) != exceptionList.end();
        exceptions += isException ? 1 : 0;
        exceptionsRight += isException && allRight ? 1 : 0;
        if (!allRight) {
            disagreements << "  reference.tsv:" << line.number << "\n    want "
                          << shown(line.word, line.columns) << "\n    got  "
                          << (actual ? shown(line.word, formatAnalysis(line.word, *actual))
                                     : line.word + "\t?")
                          << "\n";
        }
    }
    std::cout << "Letters in the right group with the right sound: " << lettersRight << " of "
              << letters << " (" << percent(lettersRight, letters) << " %)\n"
              << "Words with the right written syllables: " << writtenRight << " of " << words
              << " (" << percent(writtenRight, words) << " %)\n"
              << "Words with the right oral syllables: " << oralRight << " of " << words << " ("
              << percent(oralRight, words) << " %)\n"
              << "Exception table words right: " << exceptionsRight << " of " << exceptions << "\n";
    if (!disagreements.str().empty()) {
        std::cout << "Disagreements:\n" << disagreements.str();
    }
    // EXPECT rather than ASSERT, so one run reports every figure that falls short.
    EXPECT_GE(percent(lettersRight, letters), 99.5);
    EXPECT_GE(percent(writtenRight, words), 98.0);
    EXPECT_GE(percent(oralRight, words), 98.0);
    EXPECT_EQ(exceptionsRight, exceptions);
}

} // namespace
