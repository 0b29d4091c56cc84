// SPDX-License-Identifier: GPL-3.0-or-later
// Builds and measures the pronunciation list: what espeak-ng says of each entry, against the
// list and against Wiktionary. With --draft, reads texts from the standard input and prints a
// list line for each, espeak-ng's phonemes and Wiktionary's IPA side by side, to check by hand.
#include "boardphonemes.h"
#include "pronunciationlist.h"
#include "wiktionaryipa.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iostream>

namespace
{

int usage()
{
    std::cerr << "usage: lexibloc_pronunciation [--draft] LIST WORDLISTS_FOLDER DICT.dict.dz...\n";
    return 2;
}

// QString does the lowering because the text is UTF-8: it turns "É" into "é", which a byte-by-byte
// tolower would not. addDictionary lowers its keys the same way, so lookups by this result match;
// change both together.
std::string lowered(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

// Puts the slashes back that addDictionary strips: the two entries i.jɛʁ and jɛʁ come out as
// "/i.jɛʁ/ /jɛʁ/". An empty vector gives an empty string.
std::string joined(const std::vector<std::string>& ipas)
{
    std::string out;
    for (const std::string& ipa : ipas) {
        out += (out.empty() ? "/" : " /") + ipa + "/";
    }
    return out;
}

// Running tally for one set of texts: call add once per text, then print. The percentages are
// taken over found, not count, so texts that Wiktionary lacks neither help nor hurt the score.
struct WiktionaryScore {
    int found = 0;
    int loose = 0;
    int strict = 0;
    std::vector<std::string> differences;
    std::vector<std::string> looseOnly; // agreeing only through the merged pairs
    std::vector<std::string> switches;
    int count = 0;

    // Set this before the first add; changing it midway would mix two ways of speaking in one
    // tally.
    BoardPhonemes::Corrections corrections = BoardPhonemes::Corrections::Program;

    void add(const std::string& text, const BoardPhonemes& voice, const WiktionaryIpa& wiktionary)
    {
        ++count;
        // Done before the Wiktionary lookup so that a language switch is reported even for a text
        // Wiktionary lacks. It needs the mnemonics, since switchesLanguage looks for the bracketed
        // language name there.
        if (switchesLanguage(voice.of(text, BoardPhonemes::Notation::Mnemonics, corrections))) {
            switches.push_back(text);
        }
        const auto known = wiktionary.find(lowered(text));
        if (known == wiktionary.end()) {
            return;
        }
        ++found;
        const std::string ipa = voice.of(text, BoardPhonemes::Notation::Ipa, corrections);
        // One matching pronunciation is enough: with /i.jɛʁ/ and /jɛʁ/ known for a word, a voice
        // saying either of them agrees.
        const auto agrees = [&](IpaComparison comparison) {
            return std::any_of(known->second.begin(), known->second.end(),
                               [&](const std::string& w) { return ipaAgrees(ipa, w, comparison); });
        };
        const bool strictly = agrees(IpaComparison::Strict);
        strict += strictly ? 1 : 0;
        if (agrees(IpaComparison::Loose)) {
            ++loose;
            // Kept apart from the real differences, so that a reader can see which agreements rest
            // on merged vowels alone, for example a spoken "o" against a written "ɔ".
            if (!strictly) {
                looseOnly.push_back(text + "\tespeak-ng /" + ipa + "/\tWiktionary " +
                                    joined(known->second));
            }
        } else {
            differences.push_back(text + "\tespeak-ng /" + ipa + "/\tWiktionary " +
                                  joined(known->second));
        }
    }

    void print(const std::string& title) const
    {
        std::cout << "\n== " << title << ": " << count << " texts, " << found << " in Wiktionary\n";
        // Guards the divisions below: with no text found there is no percentage to give.
        if (found > 0) {
            std::cout << "agreement with Wiktionary: loose " << loose << "/" << found << " ("
                      << 100.0 * loose / found << " %), strict " << strict << "/" << found << " ("
                      << 100.0 * strict / found << " %)\n";
        }
        std::cout << "switches to another language's rules: " << switches.size() << "\n";
        for (const std::string& text : switches) {
            std::cout << "  switch\t" << text << "\n";
        }
        for (const std::string& line : differences) {
            std::cout << "  differs\t" << line << "\n";
        }
        for (const std::string& line : looseOnly) {
            std::cout << "  loosely\t" << line << "\n";
        }
    }
};

// Answers each non-empty input line with one line in the list's own format: text, mnemonics, mode,
// note. The note holds the verdict ("absent", "ok" or "DIFF") with both IPA forms, so it must stay
// free of tabs or parsePronunciationList would count a fifth field.
int draft(const BoardPhonemes& voice, const WiktionaryIpa& wiktionary)
{
    for (std::string text; std::getline(std::cin, text);) {
        if (text.empty()) {
            continue;
        }
        const auto known = wiktionary.find(lowered(text));
        const std::string ipa = voice.of(text, BoardPhonemes::Notation::Ipa);
        std::string verdict = "absent";
        if (known != wiktionary.end()) {
            const bool loose =
                std::any_of(known->second.begin(), known->second.end(), [&](const std::string& w) {
                    return ipaAgrees(ipa, w, IpaComparison::Loose);
                });
            verdict = (loose ? "ok " : "DIFF ") + joined(known->second);
        }
        // The mode is written as "strict" whatever the verdict, even where "ok" came from the
        // loose comparison; choosing "loose" is left to the person checking the line.
        std::cout << text << "\t" << voice.of(text) << "\tstrict\t" << verdict << " /" << ipa
                  << "/\n";
    }
    return 0;
}

} // namespace

// Loads the dictionaries, sets up the voice, then either drafts from the standard input or prints
// the measurements: the whole list spoken twice, then the words of the shipped lists. Exit status
// is 2 for wrong arguments and 1 for a dictionary, voice or list problem.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool drafting = !arguments.isEmpty() && arguments.front() == QStringLiteral("--draft");
    // Dropping the option leaves the same positions in both modes: 0 is the list, 1 the word
    // lists' folder, 2 and up the dictionaries.
    if (drafting) {
        arguments.pop_front();
    }
    if (arguments.size() < 3) {
        return usage();
    }
    WiktionaryIpa wiktionary;
    // All dictionaries feed one map, so a word found in several of them gathers the pronunciations
    // of each. The first unreadable one ends the run rather than giving scores from partial data.
    for (const QString& path : arguments.mid(2)) {
        if (!addDictionary(path.toStdString(), wiktionary)) {
            std::cerr << "cannot read " << path.toStdString() << "\n";
            return 1;
        }
    }
    const auto voice = BoardPhonemes::create();
    if (!voice) {
        std::cerr << "espeak-ng's French voice cannot be set up\n";
        return 1;
    }
    if (drafting) {
        return draft(*voice, wiktionary);
    }
    const PronunciationList list = readPronunciationList(arguments[0].toStdString());
    // Bad lines are reported but do not stop the measuring; the valid entries are still used, and
    // the errors come back in the exit status.
    for (const std::string& error : list.errors) {
        std::cerr << error << "\n";
    }
    const auto count = static_cast<double>(list.entries.size());
    // The same entries are spoken without and then with the corrections, so the two reports can be
    // compared to see what the corrections change.
    for (const auto corrections :
         {BoardPhonemes::Corrections::None, BoardPhonemes::Corrections::Program}) {
        const std::string how = corrections == BoardPhonemes::Corrections::None
                                    ? "espeak-ng alone"
                                    : "with the program's corrections";
        int asListed = 0;
        std::vector<std::string> unlike;
        WiktionaryScore onList;
        onList.corrections = corrections;
        for (const PronunciationEntry& entry : list.entries) {
            const std::string spoken =
                voice->of(entry.text, BoardPhonemes::Notation::Mnemonics, corrections);
            if (phonemesAgree(entry.phonemes, spoken, entry.comparison)) {
                ++asListed;
            } else {
                unlike.push_back(entry.text + "\tlisted " + entry.phonemes + "\tspoken " + spoken);
            }
            onList.add(entry.text, *voice, wiktionary);
        }
        std::cout << "== list, " << how << ": " << list.entries.size()
                  << " entries\nspoken as listed: " << asListed << "/" << list.entries.size()
                  << " (" << 100.0 * asListed / count << " %)\n";
        for (const std::string& line : unlike) {
            std::cout << "  unlike\t" << line << "\n";
        }
        onList.print("list, " + how + ", against Wiktionary");
    }
    // Keeps the default corrections setting, as does the voice->of(word) call below, so both
    // figures for the shipped words describe the program as it speaks.
    WiktionaryScore shipped;
    int shippedAsListed = 0;
    for (const std::string& word : wordsOfWordLists(arguments[1].toStdString())) {
        shipped.add(word, *voice, wiktionary);
        // The words come already in lower case, so only the entry's text needs lowering. If two
        // entries differ only in case, the first in the list is the one compared.
        const auto entry =
            std::find_if(list.entries.begin(), list.entries.end(),
                         [&](const PronunciationEntry& e) { return lowered(e.text) == word; });
        if (entry == list.entries.end()) {
            std::cout << "  not on the list\t" << word << "\n";
        } else if (phonemesAgree(entry->phonemes, voice->of(word), entry->comparison)) {
            ++shippedAsListed;
        }
    }
    shipped.print("words of the shipped lists, espeak-ng against Wiktionary");
    std::cout << "shipped lists' words spoken as listed: " << shippedAsListed << "/"
              << shipped.count << "\n";
    // Disagreements in pronunciation are results, not failures: only errors from reading the list
    // make the status 1 here.
    return list.errors.empty() ? 0 : 1;
}
