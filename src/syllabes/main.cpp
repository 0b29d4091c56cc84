// SPDX-License-Identifier: GPL-3.0-or-later
// lexi-bloc-syllabes [MOT...]: one line per word, tab-separated: the word, its letter groups,
// their sounds, its written syllables, its oral syllables; "?" in the four columns for a word
// that cannot be analysed. Without words, reads one word per line of the standard input.
#include "phonetics/analysiscolumns.h"
#include "phonetics/builtinpronunciations.h"
#include "phonetics/wordanalysis.h"

#include <iostream>
#include <string>
#include <string_view>

namespace
{

constexpr std::string_view Usage =
    "usage : lexi-bloc-syllabes [MOT...] (sans mot, un mot par ligne "
    "de l'entrée standard)\n";

// One word line, however long or broken the input: an unreadable word is shown as it came, so
// the lines still match the input's.
void printAnalysis(std::string_view word, const PronunciationTable& corrections)
{
    const std::optional<WordAnalysis> analysis = analyseWord(word, &corrections);
    // A tab or a line break inside an argument would shift the columns or the lines.
    std::string shown(word);
    for (char& c : shown) {
        c = c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    std::cout << shown << '\t';
    if (!analysis) {
        std::cout << "?\t?\t?\t?\n";
        return;
    }
    const AnalysisColumns columns = formatAnalysis(word, *analysis);
    std::cout << columns.groups << '\t' << columns.sounds << '\t' << columns.writtenSyllables
              << '\t' << columns.oralSyllables << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const PronunciationTable corrections = builtInPronunciations();
    bool optionsEnded = false;
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == "-h" || argument == "--aide" || argument == "--help")) {
            std::cout << Usage;
            return 0;
        } else if (!optionsEnded && argument.starts_with('-')) {
            std::cerr << Usage;
            return 2;
        } else {
            words.push_back(argument);
        }
    }
    std::ios::sync_with_stdio(false);
    if (!words.empty() || optionsEnded) {
        for (const std::string_view word : words) {
            printAnalysis(word, corrections);
        }
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        printAnalysis(line, corrections);
    }
    return 0;
}
